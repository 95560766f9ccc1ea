#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/ui/currency/currency_bar_state.h"

namespace qs {

class CurrencyCountLabel;

/// The currency bar in the top corner, and the icons that fly to it.
class UICollectable : public MonoSingleton<UICollectable> {
public:
    void Init();

    /// Shows exactly these currencies, in this order.
    void SetCurrencyLabels(std::vector<CurrencyType> currencyTypes, LayoutAxisType layoutAxisType);
    std::vector<CurrencyType> GetDisplayedCurrencyLabels() const { return shown_.currencies; }
    /// Nothing in the game asks yet: panels put back what they found with the one above.
    LayoutAxisType GetCurrentLayoutAxisType() const { return shown_.layout; }
    CurrencyBarState GetState() const { return shown_; }
    void Restore(const CurrencyBarState& state) { SetCurrencyLabels(state.currencies, state.layout); }

    /// Race coins in a race, else money.
    static CurrencyType GetPrimaryProgressCurrencyType();

    /// Keeps these amounts out of what the bar shows, for rewards that are paid before they are revealed: until
    /// `RevealHeldBack`, a label shows its balance less what is held back of it.
    void HoldBack(const std::vector<std::pair<CurrencyType, int>>& amounts);
    /// Shows every balance whole again.
    void RevealHeldBack();
    /// The balance less what is held back of it.
    int DisplayedCount(CurrencyType type) const;

    // For a currency that is not on show, these do nothing and give none or zero.
    void UpdateCurrencyText(CurrencyType type);
    Ref<CurrencyCountLabel> GetLabel(CurrencyType type) const;
    Ref<Node> GetUIRectTransform(CurrencyType type) const;
    /// The point in the world, just before the camera, that is seen behind the label.
    Vec3 GetUITargetPosition(CurrencyType type) const;

    // One icon flies for each unit. They pay nothing.
    /// Nothing in the game calls this form yet; tests do.
    void Launch(CurrencyType type, Vec3 worldPos, int collectedAmount);
    /// `screenPos` is measured from the centre of the screen.
    void LaunchAnimatonScreenPos(CurrencyType type, Vec2 screenPos, int collectedAmount);

    /// Shows the currencies of a run.
    void ToogleCoinsLabel();
    void DeactivateButtons();
    void RearrangeLabels();

private:
    void LaunchFrom(CurrencyType type, Vec2 screenPoint, int count);

    BasicPool<CurrencyCountLabel> currencyCountLabelPool;
    std::map<CurrencyType, Ref<CurrencyCountLabel>> currencyLabelMap;
    CurrencyBarState shown_;
    std::map<CurrencyType, int> heldBack_;
};

}  // namespace qs
