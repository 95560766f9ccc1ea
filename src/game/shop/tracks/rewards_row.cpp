/*
 * Fills one row of a reward track and lays out its sections. SetRewardsData hands the rewards to
 * cells, adding paid and exclusive cells when there are too few, and for a fund it shows the goal
 * in place of the number. ResizeRows splits the width among the active sections, so it has to run
 * again after a section is switched on or off.
 */
#include "game/shop/tracks/rewards_row.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_kinds.h"
#include "game/shop/tracks/progression_indicator.h"
#include "game/ui/kit/theme.h"

namespace qs {

constexpr std::string_view ProgressionIndicatorsPath = "data/progression_indicators.json";
const AssetKind AssetKinds[] = {AssetKind::List<ProgressionIndicator>(ProgressionIndicatorsPath)};

namespace {

// The distance between the centres of neighbouring cells: cells 88 wide are left 12 apart.
constexpr float CellPitch = 100;

void Fill(ClaimableRewardLabel& cell, const RewardData& reward) {
    const InventoryItem* item = ClaimableRewardLabel::GetInventoryItemByRewardType(reward.rewardType);
    // The cell keeps its earlier content when the type has no item.
    if (!item) return Log::Error("[RewardsRow] Reward type {} has no item.", static_cast<int>(reward.rewardType));
    cell.SetReward(item, reward.quantity);
}

void SetX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

}  // namespace

void RewardsRow::SetRewardsData(const RowRewardsData& data, std::optional<FundType> fundType) {
    // Stored first, because ShowGoal reads the unlock value from this copy.
    rowRewardsData = data;
    if (freeRewardLabel) Fill(*freeRewardLabel, data.freeReward);
    FillCells(paidRewardLabels, *paidSectionTransform, data.paidRewards);
    FillCells(exclusiveRewardLabels, *exclusiveSectionTransform, data.exclusivePaidRewards);
    if (fundType) ShowGoal(*fundType);
}

void RewardsRow::FillCells(std::vector<Ref<ClaimableRewardLabel>>& cells, Node& section,
                           const std::vector<RewardData>& rewards) {
    while (cells.size() < rewards.size())
        cells.push_back(Instantiate(BuildClaimableRewardLabel, section, rewardLabelType));
    // Runs over the cells and not the rewards, so that cells left from a longer row are hidden.
    for (int i = 0; i < Count(cells); ++i) {
        cells[i]->node().SetActive(HasIndex(rewards, i));
        if (!HasIndex(rewards, i)) continue;
        Fill(*cells[i], rewards[i]);
        // A reused cell may still look claimed from its last row, so the owner has to set states
        // after the rewards.
        cells[i]->SetState(RewardState::Locked);
        // Centres the row on the section: three rewards stand at -100, 0 and 100, two at -50 and
        // 50.
        SetX(cells[i]->node(), (i - (Count(rewards) - 1) / 2.f) * CellPitch);
    }
}

void RewardsRow::ShowGoal(FundType fundType) {
    const auto& indicators = LoadAsset<std::vector<ProgressionIndicator>>(ProgressionIndicatorsPath);
    const auto found = std::ranges::find(indicators, fundType, &ProgressionIndicator::fundType);
    // The goal and the number badge exclude each other; a fund without an indicator row keeps its
    // number.
    progressIndicator->SetActive(found != indicators.end());
    levelBadge->SetActive(found == indicators.end());
    if (found == indicators.end()) return;
    progressIcon->sprite = found->icon;
    progressText->SetText(fmt::format("{}{}{}", found->progressionValuePrefix, rowRewardsData.rowUnlockValue,
                                      found->progressionValueSuffix));
}

void RewardsRow::SetState(bool unlocked) {
    isUnlocked = unlocked;
    lockedShadow->node().SetActive(!unlocked);
    middleLine->color = unlocked ? Theme::Gold : Theme::Track;
}

void RewardsRow::EnableExclusiveSection(Ref<Node> area) {
    StartTask(this, AsTask([this, area]() -> Task {
                  co_await EndOfFrame();
                  // The area's width is read after the wait, not at the call. Without an area the
                  // section appears but the widths stay as they were.
                  exclusiveSectionTransform->SetActive(true);
                  if (area) ResizeRows(area->Size().x);
              }));
}

void RewardsRow::ResizeRows(float totalWidth) {
    std::vector<Ref<Node>> sections{freeSectionTransform, paidSectionTransform, exclusiveSectionTransform};
    std::erase_if(sections, [](const Ref<Node>& section) { return !section || !section->IsActiveSelf(); });
    if (sections.empty()) return;

    const bool freeShares = Count(sections) > 1 && sections.front() == freeSectionTransform;
    float firstWidth = totalWidth / Count(sections);
    // The free section gets an equal share but at least its minimum, and the others split the
    // rest. At 540 with three sections the share of 180 becomes 200, leaving 170 for each of the
    // others.
    if (freeShares) firstWidth = std::max(firstWidth, std::min(minFreeLabelWidth, totalWidth));

    float left = -totalWidth / 2;
    for (const auto& section : sections) {
        // A lone section takes the first branch, so the division by zero is not reached.
        const float width =
            section == sections.front() ? firstWidth : (totalWidth - firstWidth) / (Count(sections) - 1);
        section->SetSize({width, section->Size().y});
        SetX(*section, left + width / 2);
        left += width;
    }
    // Puts the line on the free section's right edge: at 660 with two sections that is 330 - 330 =
    // 0.
    if (freeShares) SetX(*lineSection, firstWidth - totalWidth / 2);
}

}  // namespace qs
