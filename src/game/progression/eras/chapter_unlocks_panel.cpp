/*
 * Plays the celebration for a new era as one coroutine. The camera event calls AnimatePanel, which
 * starts Play; Play looks up the unlocks, opens one panel and awaits a section at a time: era,
 * upgrade, skills, hero, feature, passing over those with nothing to show. The sections run one
 * after another because they share the panel and its fade. When the last one ends, the panel
 * closes and the finished event goes out, so a section that never completes would hold that event
 * back.
 */
#include "game/progression/eras/chapter_unlocks_panel.h"

#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/core/util/arithmetic.h"
#include "game/core/util/texts.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/skills/skill_card.h"
#include "game/heroes/skills/skills_panel_button.h"
#include "game/progression/eras/celebration.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/era_picture.h"
#include "game/progression/eras/era_unlocks.h"
#include "game/progression/upgrades/chapter_upgrades_panel_button.h"
#include "game/progression/upgrades/upgrade_layout.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"

namespace qs {
namespace {

constexpr float Stagger = 0.05f;
/// A row of cards wider than this is shrunk to fit.
constexpr float MaxRowWidth = 700;

template <class T>
Ref<Node> NodeOrNone(Ref<T> component) {
    return component ? &component->node() : nullptr;
}

/// Deals cards, for display only, into a centred row. Returns the scale at which that row fits the screen.
float DealCards(Node& row, const std::vector<SkillData>& skills, float pitch, float scale) {
    for (int i = 0; i < Count(skills); ++i) {
        SkillCard& card = Instantiate(BuildSkillCard, row);
        card.Initialize(skills[i], true);
        card.node().SetLocalPosition({Extentions::CalculateOrderedPositionOfset(Count(skills), pitch, i), 0, 0});
        PopIn(card.node(), scale, 0.3f).SetDelay(Stagger * i);
    }
    // The row is taken as count times pitch: three cards at 275 make 825, giving 700 / 825, about
    // 0.85, while two make 550 and stay at 1. Counting at least one card keeps an empty list from
    // dividing by zero.
    return std::min(1.f, MaxRowWidth / (pitch * std::max(Count(skills), 1)));
}

// Fades the shared celebration along with the section, which is why the skill, hero and feature
// sections begin by fading it back to 1.
void LeaveSection(const kit::PanelView& panel, const UnlockSection& section) {
    FadeCelebration(panel, 0);
    Tween::Fade(section.group, 0, 0.1f);
}

// Needs an index of at least 1, since it reads the era before; AnimatePanel sees to that. The
// panel is taken by value, so the coroutine keeps its own copy across the waits.
Task PlayEraSection(kit::PanelView panel, int eraIndex) {
    const ChapterData& previous = *ChapterManager::Instance()->GetChapterData(eraIndex - 1);
    const ChapterData& next = *ChapterManager::Instance()->GetChapterData(eraIndex);
    const CelebrationSection section = AddSection(panel, "EraSection");
    kit::Ribbon(*section.node, "NEW ERA", Theme::Gold, At::Center(420, 104, 0, 330));
    const Roller roller = AddRoller(*section.node, At::Center(440, 440, 0, 30));
    BuildEraPicture(*roller.previous, previous, At::Fill(10));
    BuildEraPicture(*roller.next, next, At::Fill(10));
    Text& name = kit::Label(section.node, previous.chapterName, 72, At::Center(660, 90, 0, -260));

    // The old name fades between 0.3 and 0.49 s, alongside the section's entrance; the text is
    // swapped once that entrance has been awaited.
    Tween::Fade(name, 0, 0.19f).SetDelay(0.3f);
    co_await ShowSection(section);
    name.SetText(next.chapterName);
    SlamIn(name, 0.5f);
    co_await Roll(roller);
    co_await BlowAway(section);
}

Task PlayUpgradeSection(kit::PanelView panel, UpgradeData upgrade) {
    const UnlockSection section = AddUnlockSection(panel, "NEW UPGRADE!");
    co_await BreakLock(section);
    const Ref<Node> preview = BuildUpgradePreview(*section.node, upgrade);
    co_await PopIn(*preview, 1.5f, 0.5f);
    co_await StampCaption(section);
    co_await Seconds(1);

    const Ref<Node> button = NodeOrNone(ChapterUpgradesPanelButton::Instance());
    LeaveSection(panel, section);
    co_await JumpInto(*preview, button, 0.6f);
    PunchTarget(button);
    co_await Seconds(0.4f);
}

Task PlaySkillSection(kit::PanelView panel, std::vector<SkillData> skills) {
    constexpr float FlightSeconds = 0.7f;
    const UnlockSection section = AddUnlockSection(panel, "NEW SKILLS!");
    const Ref<Node> row = kit::Area(section.node, "Cards", At::Size(0, 0));
    const float rowScale = DealCards(*row, skills, 275, 1);
    // The cards are dealt at once, but a row at scale 0 hides them until the lock has broken; then
    // the row pops up to the scale that fits.
    row->SetScale(0);
    FadeCelebration(panel, 1);
    co_await BreakLock(section);
    co_await PopIn(*row, rowScale, 0.3f).SetDelay(0.2f);
    co_await StampCaption(section);
    co_await Seconds(1);

    const Ref<Node> button = NodeOrNone(SkillsPanelButton::Instance());
    LeaveSection(panel, section);
    float delay = 0;
    for (const Ref<Node>& card : row->Children()) {
        // Under the button, local position zero is the button's own origin. Without a button the
        // card stays in the row and shrinks towards its centre.
        if (button) card->SetParent(*button);
        Tween::Scale(card, 0.3f, FlightSeconds).SetEase(Ease::InBack).SetDelay(delay);
        Tween::LocalMove(card, {}, FlightSeconds)
            .SetEase(Ease::InBack)
            .SetDelay(delay)
            .OnComplete(card, &Node::Destroy);
        delay += Stagger;
    }
    // By now delay is one stagger past the last card's start: with three cards the last lands at
    // 0.1 + 0.7 = 0.8 s and this wait ends at 0.85 s, so the punch follows the landing.
    co_await Seconds(delay + FlightSeconds);
    PunchTarget(button);
    co_await Seconds(0.5f);
}

Node& BuildHeroLabel(Node& parent, const HeroData& hero) {
    Image& label = kit::Named("HeroLabel", kit::Tile(parent, Theme::Orange, At::Size(320, 360)));
    kit::Icon(label, hero.Icon, At::Top(240, 240, 0, 26));
    kit::Label(label, Extentions::UpperCase(hero.Name), 46, At::BottomStrip(60, 24, 14, 14));
    return label.node();
}

Task PlayHeroSection(kit::PanelView panel, HeroData hero) {
    const UnlockSection section = AddUnlockSection(panel, "NEW HERO!");
    FadeCelebration(panel, 1);
    co_await BreakLock(section);
    const Ref<Node> label = BuildHeroLabel(*section.node, hero);
    co_await PopIn(*label, 1, 0.5f);
    co_await StampCaption(section);

    const Ref<Node> strip = kit::Area(section.node, "HeroSkills", At::Size(0, 0));
    // Clears the caption and lifts the label to make room for the strip, which is still empty as
    // it slides down.
    Tween::Scale(section.captionBackground, 0, 0.3f);
    Tween::LocalMoveY(label, 210, 0.3f);
    co_await Tween::LocalMoveY(strip, -180, 0.3f);
    strip->SetScale(DealCards(*strip, hero.heroSkills, 120, 0.5f));
    // Covers the staggered pop-ins and leaves time to look: with four cards the last is done at
    // 0.15 + 0.3 = 0.45 s, and the wait is 1.3 s.
    co_await Seconds(Stagger * Count(hero.heroSkills) + 1.1f);

    const Ref<Node> tab = NodeOrNone(NavigationBar::Instance()->GetTab(NavigationBar::CrewPage));
    LeaveSection(panel, section);
    const auto cards = strip->Children();
    // These jumps are not awaited, so the cards fly alongside the label, whose jump is the one
    // that is waited for.
    for (int i = 0; i < Count(cards); ++i) JumpInto(*cards[i], tab, 0.45f, Stagger * i);
    co_await JumpInto(*label, tab, 0.7f);
    PunchTarget(tab);
    co_await Seconds(0.8f);
}

Task PlayFeatureSection(kit::PanelView panel, FeaureUnlockData feature) {
    const UnlockSection section = AddUnlockSection(panel, "NEW FEATURE!");
    FadeCelebration(panel, 1);
    co_await BreakLock(section);
    // Not awaited, so that icon and name pop in together over the same 0.5 s.
    PopIn(*kit::IconTile(section.node, feature.featureIcon, Theme::Paper, At::Center(300, 300, 0, 20)).node, 1, 0.5f);
    co_await PopIn(kit::Label(section.node, feature.featureName, 72, At::Center(660, 90, 0, -210)).node(), 1, 0.5f);
    co_await StampCaption(section);
    co_await Seconds(1.5f);
}

}  // namespace

void ChapterUnlocksPanel::Init() {
    currentEraIndex = ChapterManager::Instance()->CurrentChapterIndex();
    TheEvents<ProgressionEvents>().OnChapterStartCamFinishedMoving.Add(this, &ChapterUnlocksPanel::AnimatePanel);
}

void ChapterUnlocksPanel::AnimatePanel() {
    if (currentEraIndex > 0) StartRoutine(Play());
}

Task ChapterUnlocksPanel::Play() {
    const EraUnlocks unlocks = FindEraUnlocks(Config(), currentEraIndex);
    const kit::PanelView panel = OpenCelebration(node(), "EraUnlocks", Theme::Indigo);
    co_await PlayEraSection(panel, currentEraIndex);
    if (unlocks.upgrade) co_await PlayUpgradeSection(panel, *unlocks.upgrade);
    if (!unlocks.skills.empty()) co_await PlaySkillSection(panel, unlocks.skills);
    if (unlocks.hero) co_await PlayHeroSection(panel, *unlocks.hero);
    if (unlocks.feature) co_await PlayFeatureSection(panel, *unlocks.feature);
    CloseCelebration(panel);
    TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.Invoke();
}

}  // namespace qs
