/*
 * Builds the node tree of the hero page and returns it as a `HeroPageView`, a set of references
 * through which `HeroPage` fills and switches the parts. The unlocked section is stacked in three
 * bands: a stage, a row of controls and a shelf of cards that takes the rest. Several parts are
 * laid over one another on purpose, such as the invitation and the selected hero, or the action
 * buttons, and depend on the page to show one at a time. Most texts and icons start empty and are
 * set later, the slots by `SlotButtonView::Show`.
 */
#include "game/heroes/page/hero_page_layout.h"

#include "game/heroes/cards/hero_card_layout.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/page/default_skill_box.h"
#include "game/heroes/page/hero_preview.h"
#include "game/heroes/track/scroll_skill_manager.h"
#include "game/heroes/track/track_layout.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {
namespace {

constexpr float SideMargin = 16;
/// Under the currency bar, and over the sub tabs.
constexpr float TopRoom = 92;
constexpr float BottomRoom = 250;
constexpr float StageHeight = 430;
constexpr float ControlsTop = StageHeight + 12;
constexpr float ControlsHeight = 124;
// Each band starts from the one above: the controls at 430 + 12 = 442, the cards at 442 + 124 + 10
// = 576. A change to the stage height therefore moves everything below it.
constexpr float CardsTop = ControlsTop + ControlsHeight + 10;
constexpr float SlotWidth = 138;
constexpr float ActionWidth = 250;

Node& BuildLockedSection(Node& body, const std::string& reason) {
    Node& section = kit::Area(body, "LockedSection");
    LockedPage::AddEmblem(section, "heroes", 110);
    kit::Heading(section, "Heroes run beside your crowd", At::Strip(60, -110));
    kit::Label(section, reason, Theme::BodySize, At::Strip(44, -165)).color = Theme::Yellow;
    return section;
}

Node& BuildInvitation(Node& section) {
    // As tall as the stage, so it stands exactly where the preview and the track will be and
    // leaves the slots and cards in view.
    Image& card = kit::Named("NoHeroSelected", kit::Card(section, Theme::Track, At::TopStrip(StageHeight)));
    kit::Glow(card, Theme::Indigo, At::Center(380, 380, 0, 40));
    kit::Icon(card, "heroes", At::Center(190, 190, 0, 60));
    kit::Heading(card, "Choose a Hero", At::Strip(56, -85));
    kit::Label(card, "Tap a card below.", Theme::BodySize, At::Strip(40, -135));
    return card.node();
}

SlotButtonView BuildSlot(Node& row, std::string name, float x) {
    SlotButtonView slot;
    slot.button =
        kit::Named(std::move(name), kit::Button(row, "", Theme::Gold, At::Left(SlotWidth, ControlsHeight, x)));
    Node& look = kit::Area(slot.button, "Unlocked");
    slot.unlockedLook = look;
    Image& well = kit::Box(look, Theme::Ink.WithAlpha(0.4f), At::TopStrip(70, 9, 9, 9), 14);
    slot.heroImage = kit::Icon(well, "", At::Top(54, 54, 0, 2));
    slot.heroText = kit::Label(well, "", Theme::LeastSize, At::BottomStrip(26, -2, 2, 2));
    // The caption moves into the "Unlocked" node, so that hiding this look hides the caption too
    // and it can't show together with the pass cover.
    slot.button->label->node().SetParent(look);
    slot.button->label->fontSize = 26;
    At::BottomStrip(34, 11, 8, 8).ApplyTo(slot.button->label->node());
    return slot;
}

// The cover is a sibling of the slot's "Unlocked" node; `HeroPage::ShowSlots` turns one on and the
// other off.
Node& BuildPassLock(Node& button) {
    Image& cover = kit::Named("Locked", kit::Tile(button, Theme::Purple));
    kit::Icon(cover, "season_pass", At::Top(64, 64, 0, 12));
    kit::Icon(cover, "lock", At::Top(38, 38, 32, 40));
    kit::Label(cover, "Premium", Theme::SmallSize, At::BottomStrip(34, 11, 8, 8));
    return cover.node();
}

/// A wide button with what it does written over its price.
kit::TileButton& BuildAction(Node& row, const std::string& caption, Color color) {
    // The button's own label is kept for the price, so a later `SetText` leaves the caption, a
    // separate label, alone.
    kit::TileButton& button =
        kit::Named(caption + "Hero", kit::Button(row, "", color, At::Right(ActionWidth, ControlsHeight)));
    kit::Label(button, caption, Theme::BodySize, At::TopStrip(40, 10));
    button.label->fontSize = 38;
    At::BottomStrip(54, 18, 12, 12).ApplyTo(button.label->node());
    return button;
}

void BuildHeroControls(Node& panel, HeroPageView& view) {
    Node& row = kit::Area(panel, "Actions", At::TopStrip(ControlsHeight, ControlsTop));
    // Set in from the right by the width of an action button and a gap of 10, which puts it just
    // left of whichever action shows.
    view.perkButton = kit::Button(row, "Perks", Theme::Orange, At::Right(130, ControlsHeight, ActionWidth + 10));
    kit::Icon(view.perkButton, "card", At::Top(62, 62, 0, 14));
    view.perkButton->label->fontSize = 26;
    At::BottomStrip(34, 11, 8, 8).ApplyTo(view.perkButton->label->node());
    view.perkButtonExclamationMark = kit::Badge(view.perkButton);

    // The three actions and the text below share the right end of the row. `HeroPage` has to
    // switch them by the card's state, or they would cover each other.
    view.upgradeButton = BuildAction(row, "Upgrade", Theme::Green);
    view.buyButton = BuildAction(row, "Buy", Theme::Green);
    view.heroUnlockButton = BuildAction(row, "Unlock", Theme::Gold);
    kit::Icon(view.heroUnlockButton, "hero_unlock_card", At::BottomLeft(46, 46, 52, 22));
    // The left inset grows from 12 to 66 to make room for the card icon.
    At::BottomStrip(54, 18, 66, 12).ApplyTo(view.heroUnlockButton->label->node());
    view.unlockFirstlyTMP = kit::Label(row, "", Theme::BodySize, At::Right(ActionWidth - 16, ControlsHeight, 8));
    // The text carries a hero's name, so its length isn't known here.
    view.unlockFirstlyTMP->wrap = true;
    view.unlockFirstlyTMP->color = Theme::Yellow;
}

void BuildSelectedHeroPanel(Node& section, HeroPageView& view) {
    Node& panel = kit::Area(section, "SelectedHero");
    view.activeOnboardPanel = panel;
    view.preview = BuildHeroPreview(panel, At::TopLeft(312, StageHeight));
    ScrollView& window = BuildTrackWindow(panel, At::TopRight(366, StageHeight));
    view.track = window.node().Add<ScrollSkillManager>(window);
    BuildHeroControls(panel, view);
    // Comes after the preview, since the box is placed inside it. The bubble gets the root of the
    // page instead of this panel, to be able to cover the whole page.
    view.defaultSkill = BuildDefaultSkillBox(view.preview->node(), *view.page.root);
}

}  // namespace

void SlotButtonView::Show(const HeroData* hero, bool canEquip) const {
    heroImage->sprite = hero ? hero->Icon : Sprite("plus");
    // An empty slot has no name under its icon, so the plus sits 6 lower and is drawn at 35%
    // opacity.
    At::Top(54, 54, 0, hero ? 2 : 8).ApplyTo(heroImage->node());
    heroImage->color.a = hero ? 1 : 0.35f;
    heroText->SetText(hero ? hero->Name : "");
    button->SetText(canEquip ? "Equip" : "Equipped");
    button->interactable = canEquip;
}

HeroPageView BuildHeroPage(Node& layer, const std::string& lockedReason) {
    HeroPageView view{.page = kit::TabPage(layer, "Heroes", Theme::Indigo, BottomRoom)};
    Node& body = *view.page.body;
    At::Fill(SideMargin, SideMargin, TopRoom, BottomRoom).ApplyTo(body);
    view.lockedSection = BuildLockedSection(body, lockedReason);
    // Moved into the locked section, the title goes away with it once heroes are unlocked.
    view.page.title->node().SetParent(*view.lockedSection);

    Node& section = kit::Area(body, "UnlockedSection");
    view.unlockedSection = section;
    view.deactiveOnboardPanel = BuildInvitation(section);
    BuildSelectedHeroPanel(section, view);

    // A child of the section and not of the selected hero's panel, so the slots also show beside
    // the invitation. They share a strip with the actions: 138 + 10 + 138 = 286 from the left, and
    // 250 + 10 + 130 = 390 from the right, which needs a width of at least 676.
    Node& slots = kit::Area(section, "Slots", At::TopStrip(ControlsHeight, ControlsTop));
    view.firstSlot = BuildSlot(slots, "FirstSlot", 0);
    view.secondSlot = BuildSlot(slots, "SecondSlot", SlotWidth + 10);
    view.secondSlot.lockedLook = BuildPassLock(view.secondSlot.button->node());

    Image& shelf = kit::Box(section, Theme::Ink.WithAlpha(0.45f), At::Fill(0, 0, CardsTop, 0), Theme::Radius);
    view.heroCardsScrollRect = kit::ScrollGrid(shelf, HeroCardSize, 4, 15, At::Fill(2));
    // The see-through shelf over the page's gradient, as it looks near its foot, where a row of names is cut.
    const Color shelfFoot = Lerp(Lerp(Theme::Indigo, Theme::Ink, 0.6f), Theme::Ink, 0.45f);
    kit::FadeEnds(*view.heroCardsScrollRect, shelfFoot, 0);
    return view;
}

}  // namespace qs
