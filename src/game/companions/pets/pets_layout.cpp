/*
 * Builds the node trees of the pet screens: the page with its slots, summon card and card list,
 * the popups for a pet's detail, the build, the rarity table and the stats, and the summon reveal.
 * Each Build function for a screen creates its nodes under the given layer and returns a view
 * struct with handles to the parts that change later; no click is bound here and no save is read.
 * Texts such as levels and prices start empty and are filled through those handles. Many offsets
 * are sums of the sizes above them, so a changed height has to be carried on to its neighbours.
 */
#include "game/companions/pets/pets_layout.h"

#include <algorithm>

#include "engine/render/animator.h"
#include "engine/render/model_preview.h"
#include "game/companions/pets/pet_card_controller.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/kit/kit.h"
#include "game/ui/layout/manual_grid_layout.h"
#include "game/ui/screens/banner_room.h"

namespace qs {
namespace {

/// Room for the Crew tab's own tabs below the page.
constexpr float SubTabRoom = 250;
// The summon card and the card shelf on the page are placed from these, so a change here shifts
// what lies below.
constexpr float SlotHeight = 250, SummonHeight = 170;
constexpr Vec2 CardCell{150, 196};
constexpr int OwnedSteps = 4;
constexpr float SummonGap = 14;
constexpr int SummonColumns = 4;
// Counts one gap per column, one more than lies between the cards; SummonGridScale takes the extra
// one off in its span.
constexpr Vec2 SummonRoom{SummonColumns * (SummonCardSize.x + SummonGap), 700};
/// Larger, a lone card's texts would look blown up beside its picture.
constexpr float LargestSummonScale = 2;

// The slots and the detail popup share this camera, so a pet is framed alike in both: seen from
// 1.6 up and 3.6 away, looking slightly down at a height of 0.6.
ModelPreview& Preview(kit::Parent parent, At at) {
    ModelPreview& preview = kit::Area(parent, "Model", at).Add<ModelPreview>();
    preview.eye = {0, 1.6f, 3.6f};
    preview.target = {0, 0.6f, 0};
    return preview;
}

// Stacks the states of a slot on one card: the model, the empty paw, the two locks and the Choose
// button. Of these layers only the Choose button starts hidden, as does the label for the
// remaining days.
PetSlotView BuildSlot(Node& row, int index) {
    Image& card = kit::Named("Slot" + std::to_string(index), kit::Card(row, Theme::Navy, At::Size(212, SlotHeight)));
    card.box.bottomColor = Theme::Indigo;
    PetSlotView slot{.node = card.node()};
    slot.preview = Preview(card, At::Fill(4, 4, 4, 4));
    slot.unlockButton = kit::Named("Pet", kit::IconButton(card, "", Theme::Navy, At::Fill(0)));
    slot.unlockButton->image->pictureOnly = true;
    slot.unlockButton->icon->node().SetActive(false);
    slot.unlockGo = kit::Area(card, "Free");
    kit::Icon(*slot.unlockGo, "paw", At::Center(90, 90, 0, 20)).greyed = true;
    kit::Label(*slot.unlockGo, "Empty", 28, At::BottomStrip(40, 20));

    slot.lockButton = kit::Named("SummonLock", kit::IconButton(card, "lock", Theme::Grey, At::Fill(0)));
    // The button's own icon gives way to a larger one set off centre, which leaves room for the
    // text. The card lock below does the same.
    slot.lockButton->icon->node().SetActive(false);
    kit::Icon(*slot.lockButton, "lock", At::Center(80, 80, 0, 24));
    // Level 5 is SummonSlotLevelIndex 4 counted from one; the text is fixed, so it has to change
    // along with that constant.
    kit::Label(*slot.lockButton, "Summon Lv. 5", 26, At::BottomStrip(40, 24, 8, 8));

    slot.lockPetCardButton = kit::Named("CardLock", kit::IconButton(card, "pets_card", Theme::Green, At::Fill(0)));
    slot.lockPetCardButton->icon->node().SetActive(false);
    kit::Icon(*slot.lockPetCardButton, "pets_card", At::Center(90, 90, 0, 24));
    kit::Label(*slot.lockPetCardButton, "Pets Card", 26, At::BottomStrip(40, 24, 8, 8));
    slot.remainingDayTMP = kit::Label(card, "", 22, At::TopStrip(30, 8, 8, 8));
    slot.remainingDayTMP->node().SetActive(false);

    slot.selectButton = kit::Named("Choose", kit::Button(card, "Here", Theme::Gold, At::Bottom(160, 72, 0, 12)));
    slot.selectButton->node().SetActive(false);
    return slot;
}

}  // namespace

PetsView BuildPetsView(Node& layer) {
    PetsView view{.page = kit::TabPage(layer, "Pets", Theme::Indigo, SubTabRoom)};
    Node& body = *view.page.body;
    Node& slots = kit::Row(body, 14, At::TopStrip(SlotHeight));
    for (int i = 0; i < 3; ++i) view.slots.push_back(BuildSlot(slots, i));

    // The top edge is at 250 + 14 = 264; with 170 of height the card ends at 434, and the shelf
    // below starts at 250 + 170 + 30 = 450.
    Image& summon = kit::Card(body, Theme::White, At::TopStrip(SummonHeight, SlotHeight + 14));
    view.summonLevelButton =
        kit::Named("SummonLevel", kit::IconButton(summon, "pet_egg", Theme::Purple, At::TopLeft(96, 96, 16, 14)));
    view.summonLevelText = kit::InkLabel(summon, "", 26, At::TopLeft(110, 36, 8, 116));
    view.summonBar = kit::Bar(summon, Theme::Purple, At::TopStrip(36, 18, 132, 20));
    view.roll1xButton =
        kit::Named("Summon1", kit::PriceButton(summon, "pet_egg", "", At::BottomLeft(250, 88, 132, 16)));
    view.roll10xButton =
        kit::Named("Summon10", kit::PriceButton(summon, "pet_egg", "", At::BottomRight(250, 88, 20, 16)));
    kit::Label(*view.roll1xButton, "x1", 22, At::TopLeft(50, 26, 8, 4), Align::Left);
    kit::Label(*view.roll10xButton, "x10", 22, At::TopLeft(60, 26, 8, 4), Align::Left);
    view.roll1xBadge = kit::Badge(*view.roll1xButton);
    view.roll10xBadge = kit::Badge(*view.roll10xButton);

    Node& window = *view.page.window;
    // Where the tabs are, which hide while a slot is chosen.
    view.cancelChoiceButton =
        kit::Named("CancelChoice", kit::Button(window, "Cancel", Theme::Red, At::Bottom(300, 96, 0, 120)));
    view.cancelChoiceButton->node().SetActive(false);
    view.buildButton = kit::Named("Build", kit::SideButton(window, "candy", "Build", At::TopRight(100, 100, 20, 84)));
    view.buildBadge = kit::Badge(*view.buildButton);
    view.statsButton =
        kit::Named("PetStats", kit::SideButton(window, "critical", "+0%", At::TopLeft(100, 100, 20, 84)));
    // Stands 130 from the right, past the Build button, which takes 20 to 120.
    view.shopButton = kit::Named("PetShop", kit::SideButton(window, "shop", "Shop", At::TopRight(100, 100, 130, 84)));
    view.shopBadge = kit::Badge(*view.shopButton);

    Image& shelf = kit::Card(body, Theme::Navy, At::Fill(0, 0, SlotHeight + SummonHeight + 30, 0));
    view.cardList = kit::ScrollGrid(shelf, CardCell, 4, 12, At::Fill(8));
    view.cards = view.cardList->content;
    view.lock = kit::LockCover(body);
    view.lock.node->SetActive(false);
    return view;
}

// Uses the same CardCell as the grid in BuildPetsView, so the two cannot drift apart.
void FitPetCards(const PetsView& view) { kit::FitRows(*view.cardList, CardCell.y); }

PetDetailView BuildPetDetailView(Node& layer) {
    PetDetailView view{.popup = kit::Popup(layer, "Pet", Theme::Gold, {660, 1000})};
    Node& body = *view.popup.body;
    Image& header = kit::Card(body, Theme::Grey, At::TopStrip(280));
    view.header = header;
    view.preview = Preview(header, At::Left(300, 270, 6));
    view.rarityText = kit::Label(header, "", 30, At::TopStrip(40, 14, 310, 14), Align::Left);
    view.levelTMP = kit::Label(header, "", 34, At::TopStrip(44, 56, 310, 14), Align::Left);
    // Side by side, each its name over its value.
    Node& stats = kit::Row(header, 4, At::Fill(306, 8, 110, 20));
    const auto stat = [&] { return Ref<Text>(kit::Label(stats, "", 24, At::Size(100, 0))); };
    view.statsDamageTMP = stat();
    view.statsCooldownTMP = stat();
    view.statsRangeTMP = stat();

    // The header ends at 280; this card runs from 292 to 388, and the title of the owned effects
    // follows at 400.
    Image& equipped = kit::Card(body, Theme::White, At::TopStrip(96, 292));
    view.equippedEffectImage = kit::Icon(equipped, "", At::Left(64, 64, 16));
    kit::Note(equipped, "When equipped", 24, At::TopStrip(30, 10, 96, 16), Align::Left);
    view.equippedEffectContentTMP = kit::InkLabel(equipped, "", 30, At::BottomStrip(44, 10, 96, 90), Align::Left);
    view.equippedEffectInfoButton =
        kit::Named("EquippedEffectInfo", kit::IconButton(equipped, "info", Theme::Navy, At::Right(64, 64, 16)));

    kit::InkLabel(body, "While owned", 28, At::TopStrip(36, 400, 10, 10), Align::Left);
    view.ownedEffectButton =
        kit::Named("OwnedEffectInfo", kit::IconButton(body, "info", Theme::Navy, At::TopRight(52, 52, 16, 392)));
    // Four rows of 64 and three gaps of 8 make 280. The 24 is fixed for four rows, so another
    // OwnedSteps needs another sum of gaps.
    Node& owned = kit::Column(body, 8, At::TopStrip(OwnedSteps * 64 + 24, 450));
    for (int i = 0; i < OwnedSteps; ++i) {
        Image& row = kit::Card(owned, Theme::White, At::Size(0, 64));
        OwnedEffectRowView rowView{.card = row};
        rowView.level = kit::InkLabel(row, "", 26, At::Left(130, 50, 16), Align::Left);
        rowView.icon = kit::Icon(row, "", At::Left(44, 44, 146));
        // The text starts at 200, past the icon that ends at 190, and stops 70 short of the right
        // edge, where the lock takes 60.
        rowView.content = kit::InkLabel(row, "", 28, At::Fill(200, 70, 0, 0), Align::Left);
        rowView.lock = kit::Icon(row, "lock", At::Right(44, 44, 16)).node();
        // Index i here is step i in SetOwnedEffect, which works out the level and amount from the
        // position.
        view.ownedEffects.push_back(rowView);
    }

    view.costText = kit::InkLabel(body, "", 30, At::BottomStrip(40, 128));
    // Unlock shares its place with Equip and Upgrade; SetButtons shows either the first or the
    // other two. Those are 290 wide each around -150 and 150, which leaves 10 between them.
    view.unlockButton = kit::Named("Unlock", kit::Button(body, "Unlock", Theme::Green, At::Bottom(340, 100, 0, 14)));
    view.equipButton = kit::Named("Equip", kit::Button(body, "EQUIP", Theme::Gold, At::Bottom(290, 100, -150, 14)));
    view.upgradeButton =
        kit::Named("Upgrade", kit::Button(body, "Upgrade", Theme::Green, At::Bottom(290, 100, 150, 14)));
    return view;
}

SummonRevealView BuildSummonRevealView(Node& layer) {
    SummonRevealView view{.overlay = kit::Overlay(layer, "SummonReveal", Color::Hex(0x17152f, 0.96f))};
    view.overlay.root->Add<KeepsBannersClear>();
    Node& root = *view.overlay.window;
    view.bgImageRoller = BuildRollingPattern(root);
    kit::Rays(root, Theme::Purple.WithAlpha(0.5f), At::Center(900, 900, 0, 120));
    view.egg = kit::Named("Egg", kit::Icon(root, "pet_egg", At::Center(260, 260, 0, 120)));
    view.eggAnimator = root.Add<Animator>("egg");
    // Lets the egg play on while the game's own time is slowed or stopped.
    view.eggAnimator->unscaledTime = true;
    view.eggAnimationOnComplete = root.Add<AnimationOnComplete>();
    view.gridRect = kit::Area(root, "Cards", At::Center(SummonRoom.x, SummonRoom.y, 0, 60));
    ManualGridLayout& grid = view.gridRect->Add<ManualGridLayout>();
    grid.cellSize = SummonCardSize;
    grid.spacing = Vec2(SummonGap);
    grid.constraint = GridConstraint::FixedColumnCount;
    // The same column count as in SummonGridScale; if they differed, the scale would be worked out
    // for another grid.
    grid.constraintCount = SummonColumns;
    grid.childAlignment = TextAnchor::MiddleCenter;
    grid.centerFewMax = SummonColumns;
    view.grid = grid;
    view.hint = kit::Label(root, "", 30, At::BottomStrip(50, 200));
    view.tapToClose = kit::Named("TapToClose", kit::Tappable(*view.overlay.backdrop));
    return view;
}

// Gives the largest scale at which the cards still fit SummonRoom in both directions, up to
// LargestSummonScale. Ten cards make 4 columns and (10 - 1) / 4 + 1 = 3 rows.
float SummonGridScale(int cards) {
    // Zero cards would give a span of -14 and so a negative scale.
    if (cards <= 0) return 1;
    const int columns = std::min(cards, SummonColumns);
    const int rows = (cards - 1) / SummonColumns + 1;
    // The cells plus the gaps between them: three cells of 100 take 3 * 114 - 14 = 328.
    const auto span = [](int count, float cell) { return static_cast<float>(count) * (cell + SummonGap) - SummonGap; };
    return std::min({LargestSummonScale, SummonRoom.x / span(columns, SummonCardSize.x),
                     SummonRoom.y / span(rows, SummonCardSize.y)});
}

PetBuildView BuildPetBuildView(Node& layer, int cells) {
    PetBuildView view{.popup = kit::Popup(layer, "Pet Build", Theme::Purple, {660, 900})};
    Node& body = *view.popup.body;
    view.levelButton =
        kit::Named("BuildLevel", kit::IconButton(body, "candy", Theme::Purple, At::TopLeft(84, 84, 0, 0)));
    view.levelText = kit::InkLabel(body, "", 32, At::TopStrip(40, 0, 100, 0), Align::Left);
    view.levelBar = kit::Bar(body, Theme::Purple, At::TopStrip(36, 48, 100, 0));
    kit::Note(body, "Lock the bonuses you keep; a build rolls the others anew.", 22, At::TopStrip(30, 100));
    Node& grid = kit::Grid(body, {296, 120}, 2, 14, At::Fill(0, 0, 144, 130));
    for (int i = 0; i < cells; ++i) {
        kit::TileButton& button =
            kit::Named("BuildSlot" + std::to_string(i), kit::IconButton(grid, "", Theme::White, At::Size(296, 120)));
        button.icon->node().SetActive(false);
        // Open, closed and empty are three groups on the same button and all start active; their
        // contents overlap until two are switched off.
        BuildStatItemView cell{.clickAreaButton = button};
        cell.openGroup = kit::Area(button, "Open");
        cell.rarityBackground = kit::Tile(*cell.openGroup, Theme::Grey, At::TopLeft(120, 36, 10, 10));
        cell.rarityText = kit::Label(*cell.rarityBackground, "", 22);
        cell.bonusText = kit::InkLabel(*cell.openGroup, "", 28, At::BottomStrip(56, 10, 12, 60), Align::Left);
        cell.lockIcon = kit::Icon(*cell.openGroup, "lock", At::TopRight(48, 48, 10, 10));
        cell.closedGroup = kit::Area(button, "Closed");
        kit::Icon(*cell.closedGroup, "lock", At::Left(48, 48, 12));
        // Starts at 70 to clear the lock, which ends at 60.
        cell.closedText = kit::Paragraph(*cell.closedGroup, "", 22, At::Fill(70, 14, 10, 10));
        cell.closedText->color = Theme::Muted;
        cell.emptyGroup = kit::Area(button, "Empty");
        kit::Note(*cell.emptyGroup, "Build to roll a bonus", 22, At::Fill(10));
        view.cells.push_back(cell);
    }
    view.buildButton = kit::Named("BuildNow", kit::Button(body, "BUILD", Theme::Green, At::Bottom(340, 130, 0, 10)));
    return view;
}

RarityTableView BuildRarityTableView(Node& layer) {
    RarityTableView view{.popup = kit::Popup(layer, "SUMMON LEVEL", Theme::Purple, {600, 760})};
    Node& body = *view.popup.body;
    view.leftButton =
        kit::Named("Previous", kit::IconButton(body, "arrow_left", Theme::Indigo, At::TopLeft(84, 84, 20, 0)));
    view.rightButton =
        kit::Named("Next", kit::IconButton(body, "arrow_right", Theme::Indigo, At::TopRight(84, 84, 20, 0)));
    // Insets of 120 keep the text clear of the arrows, which reach 104 in from each side.
    view.levelText = kit::InkLabel(body, "", 40, At::TopStrip(84, 0, 120, 120));
    Node& column = kit::Column(body, 10, At::Fill(20, 20, 100, 90));
    // A name's place here is its index in both percents and rows, so reordering the list changes
    // which rarity a filled row belongs to.
    for (const char* name : {"Base", "Common", "Rare", "Epic", "Legendary", "Mythic"}) {
        Image& row = kit::Card(column, Theme::White, At::Size(0, 66));
        kit::InkLabel(row, name, 30, At::Left(260, 60, 20), Align::Left);
        view.percents.push_back(kit::InkLabel(row, "", 30, At::Right(200, 60, 20), Align::Right));
        view.rows.push_back(row.node());
    }
    view.info = kit::Note(body, "Every summon fills the bar; a higher level brings rarer pets.", 22,
                          At::BottomStrip(70, 10, 20, 20));
    return view;
}

// Only the empty list is made here; AddStatTitle and AddStatLine put entries into the node they
// are given, such as view.lines.
PetStatsView BuildPetStatsView(Node& layer) {
    PetStatsView view{.popup = kit::Popup(layer, "Pet Stats", Theme::Gold, {620, 860})};
    ScrollView& list = kit::ScrollList(*view.popup.body, 8, At::Fill(0, 0, 0, 10));
    view.lines = list.content;
    return view;
}

void AddStatTitle(Node& lines, std::string title) {
    kit::InkLabel(lines, std::move(title), 30, At::Size(0, 48), Align::Left);
}

void AddStatLine(Node& lines, Sprite picture, std::string text) {
    Image& row = kit::Card(lines, Theme::White, At::Size(0, 64));
    // Noted before the picture is moved from, since the text's inset below still depends on it: 76
    // beside an icon, 20 without.
    const bool hasPicture = static_cast<bool>(picture);
    if (hasPicture) kit::Icon(row, std::move(picture), At::Left(48, 48, 14));
    kit::InkLabel(row, std::move(text), 28, At::Fill(hasPicture ? 76 : 20, 16, 0, 0), Align::Left);
}

}  // namespace qs
