/*
 * Builds the talents tab and keeps it current. The builder lays out a locked and an unlocked
 * section, two queues and a scrolling tree with a label for each row of the talent table; Open
 * then decides which section is seen. Refresh pairs labels and table rows by index, so both have
 * to keep the same order. The countdowns follow the seconds tick from Open to Close, and a tap on
 * a label opens the confirmation panel for its talent.
 */
#include "game/progression/talents/talents_page.h"

#include <fmt/format.h>

#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/progression/talents/talent_label.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/talents/talent_queue.h"
#include "game/progression/talents/talent_research_confirmation_panel.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float SubTabRoom = 250;
constexpr float QueueHeight = 132;
constexpr float TreeMargin = 110, RowPitch = 200, SideOffset = 175;
constexpr float KeyTalentSize = 152;

/// A talent's centre, right of and below the middle of the tree's top edge.
Vec2 PlaceOf(const TalentData& talent) {
    // Key is the middle column. One slot after it in row 2 gives x = 175 and y = 110 + 2 * 200 =
    // 510; one slot before it gives x = -175.
    const int side = static_cast<int>(talent.slot) - static_cast<int>(TalentSlot::Key);
    return {static_cast<float>(side) * SideOffset, TreeMargin + static_cast<float>(talent.row) * RowPitch};
}

// Places from PlaceOf are centres, while At::Top is given the upper edge here, hence half the
// height is taken off.
At Around(Vec2 place, float width, float height) { return At::Top(width, height, place.x, place.y - height / 2); }

Image& Path(Node& parent, Vec2 from, Vec2 to) {
    Image& path = kit::Card(parent, Theme::Gold, Around((from + to) / 2.f, glm::distance(from, to), 20));
    path.box.radius = 0;
    // Places count y downwards but the rotation counts it upwards, so the y difference is
    // reversed. From (0, 110) to (175, 310) it is atan2(-200, 175), about -49 degrees, which
    // slopes down to the right.
    path.node().SetLocalEuler({0, 0, glm::degrees(std::atan2(from.y - to.y, to.x - from.x))});
    return path;
}

TalentLabel& TreeNode(Node& content, Node& paths, const TalentData& talent) {
    const float size = talent.slot == TalentSlot::Key ? KeyTalentSize : TalentLabel::Size;
    TalentLabel& label = kit::Named(fmt::format("Talent{}", talent.talentId),
                                    BuildTalentLabel(content, Around(PlaceOf(talent), size, size)));
    label.exclamationMark = kit::Badge(label, At::TopRight(38, 38, 2, 2));
    label.button = kit::Tappable(label);
    // The row is held by reference for as long as the label lives, so the talent passed in must be
    // one of the table's own rows and not a temporary.
    label.button->onClickBound.Add(label,
                                   [&talent] { TalentManager::Instance()->ConfirmationPanel().OpenPanel(talent); });
    kit::Label(label, talent.talentName, 24, At::Bottom(230, 30, 0, -44));
    for (const TalentPrerequisite& prerequisite : talent.prerequisites) {
        const TalentData* required = TalentManager::GetTalentData(prerequisite.prerequisiteTalent);
        // An unknown prerequisite still adds an image, with no distance to span, so that the
        // images match the talent's prerequisites by index.
        label.prequiseMetPathImages.push_back(Path(paths, PlaceOf(required ? *required : talent), PlaceOf(talent)));
    }
    return label;
}

void BuildTree(TalentsPage& page) {
    Image& well = kit::Card(page.unlockedSection, Theme::Track, At::Fill(0, 0, QueueHeight + Theme::Gap, 8));
    page.talentsScrollRect = kit::ScrollArea(well, At::Fill(Theme::Outline));
    kit::FadeEnds(*page.talentsScrollRect, Theme::Track);
    Node& content = *page.talentsScrollRect->content;
    Node& paths = kit::Area(content, "Paths");
    float bottom = 0;
    for (const TalentData& talent : TalentManager::AllTalents()) {
        page.talentLabels.push_back(TreeNode(content, paths, talent));
        bottom = std::max(bottom, PlaceOf(talent).y);
    }
    // Measured from the lowest centre: with row 4 as the last, 110 + 800 = 910, and another 150
    // leaves room for half a label and the name under it.
    content.SetSizeDelta({0, bottom + TreeMargin + 40});
}

Node& LockedSection(Node& body) {
    Node& section = kit::Area(body, "Locked");
    kit::Glow(section, Theme::White.WithAlpha(0.3f), At::Center(420, 420, 0, 110));
    kit::Icon(section, "🔬", At::Center(220, 220, 0, 110));
    kit::Icon(section, "lock", At::Center(110, 110, 90, 20));
    // Without an unlock row for talents the section simply has no era text.
    if (const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Talents)) {
        kit::Label(section, "Unlocks at " + Extentions::GetTimelineText(unlock->unlockedEraIndex), 40,
                   At::Strip(60, -100));
    }
    return section;
}

}  // namespace

void TalentsPage::Open() {
    // Read before Show, because afterwards the page would always count as open.
    const bool wasOpen = page.IsShown();
    page.Show();
    const bool isUnlocked = Extentions::IsFeatureUnlocked(FeatureType::Talents);
    unlockedSection->SetActive(isUnlocked);
    lockedSection->SetActive(!isUnlocked);
    talentsScrollRect->StopMovement();
    talentsScrollRect->ScrollToTop();
    Refresh();
    // Subscribes only on the change from closed to open. Opening an open page again scrolls to the
    // top and refreshes, but must not add the handler twice.
    if (!wasOpen) TheEvents<AppEvents>().OnSecondsTick.Add(this, &TalentsPage::UpdateCountdowns);
}

void TalentsPage::Close() {
    page.Hide();
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &TalentsPage::UpdateCountdowns);
}

void TalentsPage::Refresh() {
    for (const auto& queue : queues) queue->InitQueue();
    // Relies on BuildTree having walked the same table: label i stands for row i.
    for (int i = 0; i < Count(talentLabels); ++i) talentLabels[i]->Init(TalentManager::AllTalents()[i]);
}

void TalentsPage::UpdateCountdowns() {
    for (const auto& queue : queues) queue->UpdateRemainingTimeText();
}

TalentsPage& BuildTalentsPage(Node& layer) {
    auto& talents = kit::Area(layer, "Talents").Add<TalentsPage>();
    talents.page = kit::TabPage(talents, "Talents", Theme::Indigo, SubTabRoom);
    talents.lockedSection = LockedSection(*talents.page.body);
    Node& section = kit::Area(talents.page.body, "Unlocked");
    talents.unlockedSection = section;
    // The position in this list is also the queue index, which the tutorial counts on when it
    // takes the front one.
    talents.queues = {BuildTalentQueue(section, 0, At::TopLeft(333, QueueHeight)),
                      BuildTalentQueue(section, 1, At::TopRight(333, QueueHeight))};
    // Comes after unlockedSection is set, since the tree is built inside it.
    BuildTree(talents);
    return talents;
}

}  // namespace qs
