#pragma once

#include "engine/ui/sprite.h"
#include "game/core/mono_singleton.h"

namespace qs {

class CanvasGroup;
class Image;
class Text;

/// Counts up the level's money, and then what the income upgrade makes of it. It does nothing before `Init`.
/// Nothing in the game uses it yet; it is kept for a finish panel that shows it.
class UISuccessPanelCurrencyCount : public MonoSingleton<UISuccessPanelCurrencyCount> {
public:
    Ref<Image> currencyCountImage;
    Ref<Text> currencyCountText;
    Ref<Text> multiplierText;
    Ref<CanvasGroup> multiplierCanvasGroup;
    Ref<Image> multiplierRingBlastImage;

    void Init();
    void AssignCurrencyAmountToDisplay();
    void AssignCurrencyCount();
    void UpdateCurrencyCount(float newCurrencyCount);
    void AssignCurrencyCountTexture(Sprite picture) const;

private:
    void ShowAmount(float amount);
    Task StampMultiplier();

    float currencyAmountToDisplay_ = 0;
};

}  // namespace qs
