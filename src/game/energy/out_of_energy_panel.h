#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/kit/panels.h"

namespace qs {

class Button;
class PreviligeCardOffer;
class Text;

/// The parts of the out-of-energy panel that change.
struct OutOfEnergyView {
    kit::PanelView popup;
    Ref<Text> balanceText{};
    Ref<Button> rewardedEnergyButton{};
    Ref<Node> remainingTimeUntilRefreshTextBackground{};
    Ref<Text> remainingTimeUntilRefreshText{};
    /// Under the ad button.
    Ref<PreviligeCardOffer> energyCardOffer{};
};

/// Offers some energy for an ad, or tells when such ads return, and the Energy card.
class OutOfEnergyPanel : public MonoSingleton<OutOfEnergyPanel> {
public:
    static constexpr int RewardedEnergy = 2;

    void OpenPanel();
    void ClosePanel();
    void WatchRewardedForEnergyClaim();

private:
    void ClaimFreeEnergyWithRewarded();
    void Refresh();

    OutOfEnergyView view_;
};

OutOfEnergyView BuildOutOfEnergyView(OutOfEnergyPanel& panel);

}  // namespace qs
