#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "game/shop/funds/fund_type.h"
#include "game/shop/tracks/claimable_reward_label.h"

namespace qs {

class Image;
class Text;

/// One row of a reward track: a free cell, paid cells and exclusive cells, beside a line with the row's goal on it.
/// Its owner places it and sets the states of the row and its cells.
class RewardsRow final : public Component {
public:
    static constexpr float Height = 124;

    RowRewardsData rowRewardsData;
    Ref<ClaimableRewardLabel> freeRewardLabel;
    /// These grow to the longest row shown; the cells beyond the current row's rewards are inactive.
    std::vector<Ref<ClaimableRewardLabel>> paidRewardLabels;
    std::vector<Ref<ClaimableRewardLabel>> exclusiveRewardLabels;
    RewardLabelType rewardLabelType = RewardLabelType::BattlePass;

    Ref<Image> lockedShadow;
    Ref<Image> middleLine;
    /// The row's number, written by the owner. A fund's goal takes its place.
    Ref<Text> levelText;
    Ref<Node> levelBadge;
    Ref<Node> progressIndicator;
    Ref<Image> progressIcon;
    Ref<Text> progressText;

    Ref<Node> freeSectionTransform;
    Ref<Node> paidSectionTransform;
    Ref<Node> exclusiveSectionTransform;
    Ref<Node> lineSection;
    float minFreeLabelWidth = 200;
    bool isUnlocked = false;

    /// Paid and exclusive cells start locked. The season pass gives no fund type.
    void SetRewardsData(const RowRewardsData& data, std::optional<FundType> fundType = {});
    void SetState(bool unlocked);
    /// Adds the exclusive column, dividing `area` anew when the frame ends.
    /// For a track with an exclusive column; none of the tracks has one yet, so nothing calls it.
    void EnableExclusiveSection(Ref<Node> area);
    /// Shares a width between the active sections.
    void ResizeRows(float totalWidth);

private:
    void FillCells(std::vector<Ref<ClaimableRewardLabel>>& cells, Node& section,
                   const std::vector<RewardData>& rewards);
    void ShowGoal(FundType fundType);
};

/// A row with a free and a paid section, hanging from the top of `parent`.
RewardsRow& BuildRewardsRow(Node& parent, RewardLabelType owner, float width = 660);

/// As a track's page opens: its top drops in from above to `topRest`, and its track rises from below to `trackRest`.
void MoveTrackSectionsIn(Node& top, Vec2 topRest, Node& track, Vec2 trackRest);

}  // namespace qs
