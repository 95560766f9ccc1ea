#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/kit/controls.h"

namespace qs {

class Image;
class RewardedAdButtonBehaviour;
class Text;
class UiParticles;

/// Doubles what the level collected, for a video or, once the day's videos are used up, for gems.
class RewardsMultiplierButton : public MonoSingleton<RewardsMultiplierButton> {
public:
    int gemPrice = 100;
    /// Grey while neither a video nor the gems can pay, when a tap offers gems instead.
    Ref<kit::TileButton> rewardedButton;
    /// Has the video icon and the badge.
    Ref<RewardedAdButtonBehaviour> adBehaviour;
    Ref<Button> noThanksButton;
    /// Shown with the price in place of the video icon.
    Ref<Node> gemTag;
    Ref<Text> gemPriceText;
    Ref<Image> checkMarkImage;
    // Both lie on the rewards area.
    Ref<Image> blastImage;
    Ref<UiParticles> blastParticle;

    void HandleButton();
    void HandleOnButtonClick();
    void RevealNoThanksButton() const;
    void WatchRewardedForMoneyMultiplication();
    void RewardUserWithMultipliedMoney();

private:
    void Start() override;
    void ShowCheckMark() const;
    Task ThrowIconAtRewards();
};

}  // namespace qs
