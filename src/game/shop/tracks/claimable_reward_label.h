#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/currency/inventory_item.h"
#include "game/shop/tracks/reward_data.h"

namespace qs {

class ExclamationMark;
class Image;
class InventoryItemBox;

enum class RewardState { Locked, Claimable, Claimed };
/// The owner of a track.
enum class RewardLabelType { BattlePass, Fund, TimedEvent };

/// One cell of a reward track. A tap on a claimable cell claims all of the track's; on any other it describes the item.
class ClaimableRewardLabel final : public Component {
public:
    Ref<Image> lockImage;
    Ref<ExclamationMark> exclamationMark;
    Ref<Image> backShine;
    Ref<InventoryItemBox> rewardItemBox;
    RewardLabelType rewardLabelType = RewardLabelType::BattlePass;

    RewardState rewardState = RewardState::Locked;
    int quantity = 0;
    /// A row of this scene's configuration.
    std::optional<InventoryItem> inventoryItem;

    void SetReward(const InventoryItem* item, int amount);
    void SetState(RewardState state);
    void HandleOnButtonClick();

    /// Null for a value that is no reward type.
    static const InventoryItem* GetInventoryItemByRewardType(RewardType rewardType);
};

ClaimableRewardLabel& BuildClaimableRewardLabel(Node& parent, RewardLabelType owner);

}  // namespace qs
