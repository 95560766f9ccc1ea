#pragma once

#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_layout.h"

namespace qs {

/// The event's button on the main screen, from the Heroes era on: locked until Mounts, then with the token balance
/// and the event's badge. Outside a window a tap tells when the next one opens.
class AgeGachaButton final : public MonoSingleton<AgeGachaButton> {
public:
    explicit AgeGachaButton(const GachaButtonView& view) : view_(view) {}

    void HandleOnButtonClick();
    void UpdateGachaTokenText();
    void HandleExclamationMark();

private:
    void Start() override;
    void HandleOnCurrencyCountChanged();
    void SetDisabledLook();

    GachaButtonView view_;
};

/// The loaded panel: the draw panel and the chance panel over it. Returns its root.
Node& BuildGachaPanel(Node& layer);
void BuildAgeGachaButton(Node& stack);

}  // namespace qs
