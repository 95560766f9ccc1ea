#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Button;

/// The pre-run button of the no-ads offer, which it also offers once by itself when the interstitials are about to
/// begin.
class NoAdsManager final : public MonoSingleton<NoAdsManager> {
public:
    /// The stored level number at which the offer is introduced: that of the first interstitial.
    static constexpr int noAdsIntruduceLevel = 20;

    Ref<Button> noAdsButton;

    /// After start-up: the button shows from the level of the introduction on, and that level queues the offer.
    void Init();
    /// Queues the no-ads popup.
    void OpenPanel();

private:
    void HideButton();
};

void BuildNoAdsButton(Node& owner, Node& stack);

}  // namespace qs
