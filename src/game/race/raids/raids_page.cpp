/*
 * Builds the raids tab and fits its labels to the screen. BuildRaidsPage puts a locked and an
 * unlocked section into one panel; the unlocked one holds two scroll lists, and each configured
 * raid gets a label in the list that IsChallenge picks. The labels are only built here: their
 * numbers and lock state are filled in by RaidLabel::Init. ShowSection switches between the two
 * lists and resizes the labels each time.
 */
#include "game/race/raids/raids_page.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/core/game_config.h"
#include "game/race/raids/raid_banner.h"
#include "game/race/raids/raid_label.h"
#include "game/shop/cards/monthly_card_button.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {
namespace {

constexpr float SubTabsRoom = 250;
constexpr float LabelHeight = 250;
/// On a tall screen the labels share the room up to this height, and what is left is shared above and below them
/// rather than left as a band at the bottom.
constexpr float TallestLabel = 340;
constexpr float LabelGap = 20;
/// From a label's left edge to its texts.
constexpr float TextLeft = 236;

// Needs label.raidData, which the label's constructor has already set. The description, level and
// tickets share one section, so Init can hide them together while the raid is locked.
void BuildFigures(RaidLabel& label) {
    label.unlockedSection = kit::Area(label, "Figures", At::Fill(TextLeft, 24, 0, 0));
    kit::Label(label.unlockedSection, label.raidData.raidDescription, Theme::SmallSize + 2, At::TopStrip(68, 82),
               TextAnchor::UpperLeft)
        .wrap = true;

    Image& difficulty = kit::Pill(label.unlockedSection, At::BottomLeft(230, 58, 0, 30));
    kit::Label(difficulty, IsChallenge(label.raidData) ? "Floor" : "Difficulty", 28, At::Fill(22, 80, 0, 0),
               Align::Left);
    label.raidDifficultyText = kit::Label(difficulty, "", 38, At::Right(64, 54, 20), Align::Right);
    label.raidDifficultyText->color = Theme::Yellow;
    Image& tickets = kit::Pill(label.unlockedSection, At::BottomRight(146, 58, 0, 30));
    label.remainingTicketsText = kit::Label(tickets, "", 40, At::Fill(12, 12, 0, 0));
}

void BuildLock(RaidLabel& label) {
    // Covers the whole label as a dark layer. Init shows either this section or the figures, never
    // both.
    label.lockedSection = kit::Box(label, Theme::Ink.WithAlpha(0.66f), At::Fill(), 28).node();
    kit::Icon(label.lockedSection, "lock", At::Left(104, 104, 128, -52));
    label.lockedText = kit::Label(label.lockedSection, "", 34, At::Fill(TextLeft + 12, 24, 100, 40), Align::Left);
}

RaidLabel& BuildRaidLabel(Node& list, const RaidData& raid) {
    const RaidBanner banner = BuildRaidBanner(list, At::Strip(LabelHeight), At::Left(164, 164, 38, 4));
    banner.Show(raid);
    // The component sits on the banner's own tile, so the tile is the label and the local banner
    // can go once its content is shown.
    auto& label = banner.ramp->node().Add<RaidLabel>(raid);
    label.node().name = fmt::format("{}Label", EnumName(raid.raidType));
    BuildFigures(label);
    BuildLock(label);
    // Hangs on the label itself rather than in a section, so the name stays while the raid is
    // locked.
    kit::Label(label, raid.raidName, 48, At::TopStrip(60, 18, TextLeft, 30), Align::Left);
    label.exclamationMark = kit::Badge(label, At::TopRight(42, 42, -2, -6));
    kit::Tappable(label).onClickBound.Add(label, &RaidLabel::HandleOnButtonClick);
    return label;
}

Node& BuildLockedSection(Node& body) {
    Node& section = kit::Area(body, "Locked");
    LockedPage::AddEmblem(section, "🏰", 120);
    // Without a configured unlock for gear the section shows its emblem alone.
    if (const FeaureUnlockData* gear = Config().FindFeatureUnlock(FeatureType::Gear)) {
        kit::Label(section, UnlockText(gear->unlockedEraIndex), Theme::HeadingSize, At::Strip(110, -120));
    }
    return section;
}

// Shares the list's height among its labels. For 3 labels in a list 1000 high, room is 1000 - 120
// = 880 and each gets about 293. At 1300 the share of 393 is cut to 340, and half of the 160 left
// over becomes padding on top. For 5 labels at 1000 the share of 160 is raised to 250, the padding
// is 0 and the list scrolls.
void FitLabels(ScrollView& list) {
    Node& content = *list.content;
    const int count = content.ChildCount();
    // An empty list would otherwise lead to a division by zero below.
    if (count == 0) return;
    // Each gap, and as much again under the last label, whose edge would otherwise meet the list's.
    const float room = list.node().Size().y - 2 * LabelGap * static_cast<float>(count);
    const float height = std::clamp(room / static_cast<float>(count), LabelHeight, TallestLabel);
    for (int i = 0; i < count; ++i) {
        Node& label = content.Child(i);
        label.SetSizeDelta({label.SizeDelta().x, height});
    }
    // Set on every call, also to 0, so that padding from an earlier, taller fit does not linger.
    if (auto* column = content.Get<StackLayout>())
        column->padding.top = std::max(0.f, (room - height * static_cast<float>(count)) / 2);
}

}  // namespace

void RaidsPage::ShowSection(bool challenges) const {
    panel.title->SetText(challenges ? "Challenges" : "Raids");
    raidsSection->node().SetActive(!challenges);
    challengesSection->node().SetActive(challenges);
    // Both lists are fitted and rewound, the hidden one too, so either starts from its top when it
    // is shown.
    for (const auto& list : {raidsSection, challengesSection}) {
        FitLabels(*list);
        // Stopped first, so that a list still gliding from a swipe does not drift away from the
        // top again.
        list->StopMovement();
        list->ScrollToTop();
    }
}

RaidsPage& BuildRaidsPage(Node& layer) {
    const kit::PanelView panel = kit::TabPage(layer, "Raids", Theme::Indigo, SubTabsRoom);
    auto& page = panel.root->Add<RaidsPage>();
    page.panel = panel;
    page.lockedSection = BuildLockedSection(*panel.body);
    page.unlockedSection = kit::Area(panel.body, "Unlocked");
    page.fundButton = kit::Named(
        "RaidFund", kit::SideButton(page.unlockedSection, "raid_badge", "Fund", At::TopRight(100, 100, 8, -130)));
    page.cardShortcut =
        BuildMonthlyCardButton(*page.unlockedSection, PreviligeCardType::Raid, At::TopLeft(200, 80, -8, -120));
    page.raidsSection = kit::Named("Raids", kit::ScrollList(page.unlockedSection, LabelGap));
    page.challengesSection = kit::Named("Challenges", kit::ScrollList(page.unlockedSection, LabelGap));
    for (const RaidData& raid : Config().raidDatas) {
        // Each raid lands in exactly one list, but raidLabels collects the labels of both in the
        // order of the configuration, so one pass over it reaches them all.
        const ScrollView& list = *(IsChallenge(raid) ? page.challengesSection : page.raidsSection);
        page.raidLabels.push_back(BuildRaidLabel(*list.content, raid));
    }
    return page;
}

}  // namespace qs
