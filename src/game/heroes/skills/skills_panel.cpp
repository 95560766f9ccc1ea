/*
 * Lists the cards of the equipped heroes and the neutral ones in a panel outside the purchase
 * areas. Init prunes and sorts the config's rows for the current era and follows hero changes. The
 * view is built on the first opening, but Fill makes the cards anew on each one, so a hero
 * equipped in between shows up. Opening and closing both test IsShown first, which keeps modal_
 * entered and left in pairs.
 */
#include "game/heroes/skills/skills_panel.h"

#include "engine/tween/tween.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/util/extentions.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/skills/skill_card.h"
#include "game/heroes/skills/skill_pool.h"
#include "game/heroes/skills/skills_panel_button.h"
#include "game/heroes/skills/skills_panel_layout.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float CardScale = 0.55f;
constexpr int CardsPerRow = 4;
constexpr Vec2 CardPitch{146.47f, 177.8f};
constexpr float FirstRowY = -105;
constexpr float HeroRowSpan = 440;
constexpr float HeroRowHeight = 200;
constexpr float FirstHeroY = -106;
constexpr float SecondHeroY = -281;

int EraIndex() { return CurrentEraIndex(); }

// Counts whole rows only: four or five skills make one row, three make none, and so does a missing
// hero.
int FullRows(const HeroData* hero) { return hero ? Count(hero->heroSkills) / CardsPerRow : 0; }

}  // namespace

SkillsPanel::SkillsPanel(SkillsPanelButton& button) : openButton(button) {}

SkillsPanel::~SkillsPanel() = default;

void SkillsPanel::Init() {
    if (LevelManager::Instance()->levelNo == 0) openButton->node().SetActive(false);
    // Changes the config's rows in place, so from era 5 on the damage and income cards are gone
    // for every later reader of them.
    RemoveRetiredSkills(Config().skillDatas.Rows(), EraIndex());
    SortSkillsForDisplay(Config().skillDatas.Rows(), EraIndex());
    // The event tells only of later changes, so the hero who is already equipped goes through the
    // handler by hand.
    if (const HeroData* hero = HeroesPanel::Instance()->GetCurrentHero()) HandleOnHeroEquipped(*hero);
    TheEvents<HeroEvents>().OnHeroEquipped.Add(this, &SkillsPanel::HandleOnHeroEquipped);
}

void SkillsPanel::HandleOnHeroEquipped(const HeroData& hero) {
    titleHero_ = hero.ID;
    openButton->buttonHeroImage->sprite = hero.Icon;
}

void SkillsPanel::BuildView() {
    view_ = std::make_unique<SkillsPanelView>(Instantiate(BuildSkillsPanelView, *UIManager::Instance()->panelsPanel));
    // This is settled once, when the view is built, and not again at each opening.
    view_->beforeHeroFieldsParent->SetActive(EraIndex() < HeroSkillsEraIndex);
    view_->panel.close->onClick.Add(this, &SkillsPanel::ClosePanel);
}

void SkillsPanel::OpenPanel() {
    if (!view_) BuildView();
    const kit::PanelView& panel = view_->panel;
    if (panel.IsShown()) return;
    Fill();

    panel.Show();
    // A closing tween may still be growing the window to 1.2 and would work against the opening
    // one.
    Tween::KillAll(panel.window);
    panel.window->SetScale(0);
    Tween::Scale(panel.window, 1, 0.35f).SetEase(Ease::OutBack);
    for (int i = 0; i < Count(skillCards); ++i) {
        // The cards pop up one after another: the first at once, the one at index 20 half a second
        // later.
        Tween::Scale(skillCards[i], CardScale, 0.4f).SetEase(Ease::OutBack).SetDelay(0.025f * static_cast<float>(i));
    }

    modal_.Enter({});
}

void SkillsPanel::ClosePanel() {
    if (!view_ || !view_->panel.IsShown()) return;
    view_->panel.Hide();
    Tween::KillAll(view_->panel.window);
    Tween::Scale(view_->panel.window, 1.2f, 0.35f);
    modal_.Leave();
}

void SkillsPanel::Fill() {
    const HeroData* first = HeroesPanel::Instance()->GetEquippedHeroData();
    const HeroData* second = HeroesPanel::Instance()->GetSecondEquippedHeroData();
    ShowHeroes(second);

    // Drops the references to both groups of cards; the nodes themselves go when each area
    // destroys its children.
    skillCards.clear();
    Node& heroArea = *view_->heroSkillsGridLayout;
    heroArea.DestroyChildren();
    // Two heroes with four skills each make two rows and a height of 400.
    Extentions::SetSizeDeltaY(heroArea, HeroRowHeight * static_cast<float>(FullRows(first) + FullRows(second)));
    heroArea.SetActive(first || second);
    AddHeroCards(first, FirstHeroY);
    AddHeroCards(second, SecondHeroY);
    AddNeutralCards();

    RebuildLayout(*view_->scroll->content);
    view_->scroll->ScrollToTop();
}

void SkillsPanel::ShowHeroes(const HeroData* secondHero) {
    const HeroData* hero = GetRosterHero(titleHero_);
    // If the roster has no hero for the stored ID, the title reads "Hero Skills" and the portrait
    // turns black.
    view_->heroSkillsText->SetText((hero ? hero->Name : "Hero") + " Skills");
    view_->panelHeroImage->color = hero ? Color::White : Color::Black;
    if (hero) view_->panelHeroImage->sprite = hero->Icon;
    view_->panelSecondHeroImage->sprite = secondHero ? secondHero->Icon : Sprite();
}

void SkillsPanel::AddHeroCards(const HeroData* hero, float y) {
    if (!hero) return;
    const int count = Count(hero->heroSkills);
    // Any number of cards fills the same span: two lie 440 apart, five lie 110 apart. The max
    // keeps a single card from dividing by zero.
    const float pitch = HeroRowSpan / static_cast<float>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) {
        const float x = Extentions::CalculateOrderedPositionOfset(count, pitch, i);
        AddCard(*view_->heroSkillsGridLayout, hero->heroSkills[i], {x, y});
    }
}

void SkillsPanel::AddNeutralCards() {
    Node& area = *view_->neutralSkillsGridLayout;
    const std::vector<SkillData>& skills = Config().skillDatas.Rows();
    area.DestroyChildren();

    float height = EraIndex() < HeroSkillsEraIndex ? 930 : 750;
    for (int i = 0; i < Count(skills); ++i) {
        // The column is the remainder and the row the quotient: card 5 goes to column 1 of row 1,
        // both counted from 0.
        const float x = Extentions::CalculateOrderedPositionOfset(CardsPerRow, CardPitch.x, i % CardsPerRow);
        const int row = i / CardsPerRow;
        const float y = FirstRowY - CardPitch.y * static_cast<float>(row);
        AddCard(area, skills[i], {x, y});
        // Leaves the same margin under the last row's centre as above the first's. Row 5 has y =
        // -105 - 889 = -994, which asks for 1099; shorter lists keep the starting height.
        height = std::max(height, -y - FirstRowY);
    }
    Extentions::SetSizeDeltaY(area, height);
}

void SkillsPanel::AddCard(Node& area, const SkillData& skill, Vec2 position) {
    SkillCard& card = Instantiate(BuildSkillCard, area);
    card.Initialize(skill, true);
    // Anchored to the middle of the area's top edge, so the negative y values run downwards from
    // there.
    card.node().SetAnchor({0.5f, 1});
    card.node().SetAnchoredPosition(position);
    // Stays invisible until OpenPanel, after Fill, scales up everything in skillCards; a card
    // missing from that list would never appear.
    card.node().SetScale(0);
    skillCards.push_back(card);
}

void BuildSkillsPanel(Node& root) {
    root.AddChild("SkillsPanel").Add<SkillsPanel>(BuildSkillsPanelButton(*UIManager::Instance()->leftPreGameStack));
}

}  // namespace qs
