/*
 * Builds the nodes of a reward row and plays the opening motion of a track's page. Sections and
 * line start with no width, and the closing ResizeRows call sizes the sections and places the
 * line, so it has to come after both. Later nodes are drawn over earlier ones, which makes the
 * order of building matter.
 */
#include "game/shop/tracks/rewards_row.h"

#include "engine/tween/tween.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// The line lies a little inside the free section, which has room to spare for the badges on it.
constexpr float LineShift = -22;

Node& Section(Node& row, std::string name, Color color) {
    Node& section = kit::Area(row, std::move(name), At::Size(0, RewardsRow::Height));
    kit::Box(section, Lerp(color, Theme::White, 0.62f), At::Fill(3, 3, 4, 4), 18);
    return section;
}

void BuildLine(RewardsRow& row) {
    row.lineSection = kit::Area(row, "Line", At::Size(0, RewardsRow::Height));
    // The 20 wide ink box shows 4 on either side of the 12 wide line above it. Only the inner box
    // is kept, since RewardsRow::SetState recolours it.
    kit::Box(row.lineSection, Theme::Ink, At::Center(20, RewardsRow::Height + 1, LineShift));
    row.middleLine = kit::Box(row.lineSection, Theme::Track, At::Center(12, RewardsRow::Height + 2, LineShift));

    Image& badge = kit::Tile(row.lineSection, Theme::Indigo, At::Center(64, 64, LineShift));
    badge.box.radius = Image::Round;
    badge.box.lip = 5;
    row.levelBadge = badge.node();
    row.levelText = kit::Label(badge, "", Theme::BodySize, At::Fill(6, 6, 0, 4));

    row.progressIndicator = kit::Tile(row.lineSection, Theme::Indigo, At::Center(84, 88, LineShift)).node();
    // It shares the badge's place, so it stays hidden until ShowGoal swaps the two.
    row.progressIndicator->SetActive(false);
    row.progressIcon = kit::Icon(row.progressIndicator, {}, At::Top(40, 40, 0, 7));
    row.progressText = kit::Label(row.progressIndicator, "", Theme::SmallSize, At::BottomStrip(30, 10, 4, 4));
}

}  // namespace

RewardsRow& BuildRewardsRow(Node& parent, RewardLabelType owner, float width) {
    Node& node = kit::Area(parent, "RewardsRow", At::Top(width, RewardsRow::Height));
    auto& row = node.Add<RewardsRow>();
    row.rewardLabelType = owner;
    row.freeSectionTransform = Section(node, "Free", Theme::Blue);
    row.paidSectionTransform = Section(node, "Paid", Theme::Gold);
    row.exclusiveSectionTransform = Section(node, "Exclusive", Theme::Purple);
    // Switched off before the widths are shared, so that a 660 wide row gives 330 each to the free
    // and paid sections.
    row.exclusiveSectionTransform->SetActive(false);
    row.freeRewardLabel = BuildClaimableRewardLabel(*row.freeSectionTransform, owner);
    // The same shift as the line's, which keeps the cell's centre half a section away from it.
    row.freeRewardLabel->node().SetAnchoredPosition({LineShift, 0});
    // Added after the sections and before the line, so it dims the cells but not the line and its
    // badge.
    row.lockedShadow = kit::Box(node, Theme::Ink.WithAlpha(0.34f), At::Fill(3, 3, 4, 4), 18);
    BuildLine(row);
    row.ResizeRows(width);
    return row;
}

void MoveTrackSectionsIn(Node& top, Vec2 topRest, Node& track, Vec2 trackRest) {
    constexpr float Travel = 200;
    const auto moveIn = [](Node& section, Vec2 rest, float from, float seconds) {
        // A motion still running from an earlier opening would fight the new one. Starting from
        // the rest position keeps repeated openings from drifting.
        Tween::KillAll(section);
        section.SetAnchoredPosition(rest + Vec2(0, from));
        Tween::AnchoredMoveY(section, rest.y, seconds).SetEase(Ease::OutBack);
    };
    moveIn(top, topRest, Travel, 0.45f);
    moveIn(track, trackRest, -Travel, 0.55f);
}

}  // namespace qs
