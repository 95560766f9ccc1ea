#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/core/config/rewarded_ad_type.h"

namespace qs {

class Button;
class ExclamationMark;
class Image;

/// Keeps the button on its node in line with the videos left today. What a click does is its owner's business.
class RewardedAdButtonBehaviour : public Component {
public:
    RewardedAdType rewardedAdType{};
    Ref<Image> rewardedIconImage;
    Ref<ExclamationMark> exclamationMark;
    /// Whether the badge counts the videos left.
    bool hasDailyLimit = true;
    bool disableIfDailyLimitReached = true;
    /// Keeps the button off for good, once its feature has nothing more to give.
    bool isInteractableLocked = false;

    /// Call it after changing the type.
    void HandleButton();

private:
    void Start() override;
    void MakeButtonActive(Button& button);

    // The icon as it first was, since features borrow it for a spinner.
    Sprite reawardedAdSprite;
    Vec3 rewardedIconInitialRotation;
};

/// Gives a button the video icon on its top left corner, the badge on its top right, and the behaviour.
RewardedAdButtonBehaviour& MakeRewardedAdButton(Button& button, RewardedAdType type);

}  // namespace qs
