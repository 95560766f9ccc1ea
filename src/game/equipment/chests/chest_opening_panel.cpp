/*
 * Builds the chest stage and reveals the rewards one tap at a time. ProceedCurrentOpening drives
 * it: it fills the reward box, resets the stage, plays a fall for the first reward or a hop for
 * later ones, and moves the index on. Past the last reward it hides the panel and passes the list
 * to the rewards panel. SetUpEntry has to run before FallIn or HopIn, since it prepares the
 * ItemMoveAction they call. One member sequence carries the animation of the current step.
 */
#include "game/equipment/chests/chest_opening_panel.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/ui/ui_particles.h"
#include "game/core/currency/inventory_item.h"
#include "game/equipment/gear/gear_box.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/banner_room.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

constexpr float ChestSize = 300, ShadowWidth = 260;
// The chest drops from 80 to -376, a fall of 456 units. The shadow, burst, badge and tap hint are
// placed relative to ChestRestY and move with it if it changes.
constexpr float ChestRestY = -376, ChestDropFromY = 80, Tilt = 15, HopHeight = 100;
// The reward starts 65 units above the resting chest's centre, so it seems to come out of it, and
// climbs 541 units to 230.
constexpr float BoxFromY = -311, BoxToY = 230, BoxScale = 2;
constexpr float Step = 0.4f, Fall = 0.7f, Pause = 0.3f;
// Wider on two axes while lower on the third, so the chest looks pressed flat as it lands.
constexpr Vec3 Squash{0.3f, -0.3f, 0.3f};

Sprite ChestSprite(ChestType type, bool isOpen) {
    const char* name = type == ChestType::Epic ? "epic_chest" : "rare_chest";
    return isOpen ? fmt::format("{}_open", name) : std::string(name);
}

// Grows from whatever scale the node has, so the node must be set to 0 beforehand for the pop to
// be seen.
Tween Pop(Node& node, float to = 1) { return Tween::Scale(node, to, Step).SetEase(Ease::OutBack); }

}  // namespace

ChestOpeningView BuildChestOpeningView(Node& layer) {
    // Opaque: the shop's cards, bright and full of text, would read through any dimmer.
    ChestOpeningView view{.panel = kit::Overlay(layer, "ChestOpening", Color::Hex(0x17152f))};
    view.panel.root->Add<KeepsBannersClear>();
    Node& stage = kit::Area(view.panel.root, "Stage", At::Center(720, 1280));
    view.panel.window = view.panel.body = stage;
    kit::Rays(stage, Theme::Gold.WithAlpha(0.35f), At::Center(700, 700, 0, BoxToY));
    // Made before the chest, as later siblings draw on top; the reward box comes after both for
    // the same reason.
    view.shadowImage =
        kit::Box(stage, Color::Hex(0x000000, 0.35f), At::Center(ShadowWidth, 56, 0, ChestRestY - 130), 28);
    view.chestImage = kit::Icon(stage, "rare_chest", At::Center(ChestSize, ChestSize, 0, ChestRestY));
    view.burst = kit::Confetti(stage, At::Center(200, 40, 0, ChestRestY + 60));
    view.burst->colors = {Theme::Gold, Theme::Yellow, Theme::White};

    Node& badge = kit::Area(stage, "Remaining", At::Center(76, 76, 150, ChestRestY + 110));
    kit::Box(badge, Theme::Red, At::Fill(), 38);
    view.remainingItemsSection = badge;
    view.remainingItemsCountText = kit::Label(badge, "", 36, At::Fill(4));

    Node& box = kit::Area(stage, "Reward", At::Center(InventoryItemBox::DefaultSize, InventoryItemBox::DefaultSize));
    // Both boxes share one area, and SetUpEntry keeps one of them active at a time.
    view.gearBox = BuildGearBox(box);
    view.inventoryItemBox = BuildInventoryItemBox(box);
    view.rarityText = kit::Label(stage, "", 56, At::Center(640, 70, 0, BoxToY + 190));
    view.itemNameText = kit::Label(stage, "", 44, At::Center(640, 56, 0, BoxToY - 160));
    view.setNameText = kit::Label(stage, "", 30, At::Center(640, 40, 0, BoxToY - 212));
    view.setNameText->color = Theme::Yellow;
    view.tapToContinueText = kit::Label(stage, "Tap to continue", 32, At::Center(640, 44, 0, ChestRestY - 210));

    // Over everything, so that a tap on the reward also goes on.
    Image& catcher = kit::Named("TapCatcher", kit::Box(view.panel.root, Color{.a = 0}));
    // The image is fully transparent, and this flag lets it take taps all the same.
    catcher.raycastTarget = true;
    view.tapCatcher = kit::Tappable(catcher);
    return view;
}

ChestOpeningPanel::ChestOpeningPanel(const ChestOpeningView& view) : view_(view) {
    view_.tapCatcher->onClickBound.Add(this, [this] {
        // Without this test, a tap after the last reward would send the list to the rewards panel
        // again.
        if (isOpeningActive) ProceedCurrentOpening();
    });
}

// Restarts from the first entry, replacing any earlier list. An empty list passes straight to the
// rewards panel within this call.
void ChestOpeningPanel::AnimateChestOpening(std::vector<ChestOpeningEntry> entries, ChestType chestType) {
    currentOpenings = std::move(entries);
    openingIndex = 0;
    isOpeningActive = true;
    currentChestType = chestType;
    view_.panel.root->SetAsLastSibling();
    view_.panel.Show();
    HandleRemainingItemsSection();
    ProceedCurrentOpening();
}

void ChestOpeningPanel::HandleRemainingItemsSection() {
    // A step calls this after moving the index on, so the number is what is still to come: with 3
    // rewards the badge reads 2 during the first, 1 during the second, and is hidden for the
    // third.
    const int remaining = Count(currentOpenings) - openingIndex;
    view_.remainingItemsSection->SetActive(remaining > 0);
    if (remaining > 0) view_.remainingItemsCountText->SetText(std::to_string(remaining));
}

void ChestOpeningPanel::ProceedCurrentOpening() {
    // Has to come before the nodes are reset, or the previous step's tweens would go on writing to
    // the same scales and positions.
    sequence.Complete();
    if (openingIndex >= Count(currentOpenings)) {
        isOpeningActive = false;
        view_.panel.Hide();
        RewardsPanel::Instance()->DisplayRewards(GrantedItemsOf(currentOpenings));
        return;
    }
    const Rarity rarity = SetUpEntry(currentOpenings[openingIndex]);
    ResetStage(rarity);
    if (openingIndex == 0) {
        FallIn();
    } else {
        HopIn();
    }
    // Join runs beside the last appended tween: the rarity pop after a fall, the chest's punch
    // after a hop. Either way the name appears together with the rarity.
    sequence.Join(Pop(view_.itemNameText->node()));
    // Items belong to no set, so for them this text stays at the zero scale given by ResetStage.
    if (std::holds_alternative<GearEntry>(currentOpenings[openingIndex])) sequence.Join(Pop(view_.setNameText->node()));
    sequence.AppendInterval(Pause).Append(Pop(view_.tapToContinueText->node()));
    ++openingIndex;
    HandleRemainingItemsSection();
}

Rarity ChestOpeningPanel::SetUpEntry(const ChestOpeningEntry& entry) {
    Node* shown = nullptr;
    Rarity rarity{};
    if (const auto* item = std::get_if<InventoryItemEntry>(&entry)) {
        view_.itemNameText->SetText(item->inventoryItem ? item->inventoryItem->itemName : "");
        view_.setNameText->SetText("");
        view_.gearBox->node().SetActive(false);
        view_.inventoryItemBox->node().SetActive(true);
        view_.inventoryItemBox->Setup(item->inventoryItem.Get(), static_cast<float>(item->quantity));
        // An entry whose inventory item is missing shows an empty name and counts as Common.
        rarity = item->inventoryItem ? item->inventoryItem->rarity : Rarity::Common;
        shown = &view_.inventoryItemBox->node();
    } else {
        const auto& gear = std::get<GearEntry>(entry);
        // Missing gear data leaves the name and set empty, while the rarity still comes from the
        // entry.
        const GearData* data = FindGearData(gear.gearID);
        view_.itemNameText->SetText(data ? data->gearName : "");
        view_.setNameText->SetText(data ? fmt::format("{} SET", EnumName(data->gearSet)) : "");
        view_.inventoryItemBox->node().SetActive(false);
        view_.gearBox->node().SetActive(true);
        view_.gearBox->Setup(data, gear.rarity);
        // Its tap goes on, like a tap anywhere else.
        view_.gearBox->SetButtonClickedAction({});
        rarity = gear.rarity;
        shown = &view_.gearBox->node();
    }
    Node& box = *shown;
    box.SetScale(0);
    box.SetLocalPosition({0, BoxFromY, 0});
    // Stored, not run: the sequence still belongs to the previous step and is replaced in FallIn
    // or HopIn, which call this at the right moment. The capture refers to the node itself, not to
    // the local pointer, so it holds after this method returns.
    ItemMoveAction = [this, &box] {
        sequence.Join(Tween::Scale(box, BoxScale, Step).SetEase(Ease::OutBack))
            .Join(Tween::LocalMoveY(box, BoxToY, Step).SetEase(Ease::OutBack));
    };
    return rarity;
}

void ChestOpeningPanel::ResetStage(Rarity rarity) {
    // The zero scale hides the texts and is the starting point for their Pop later in the step.
    for (const Ref<Text>& text : {view_.tapToContinueText, view_.rarityText, view_.itemNameText, view_.setNameText}) {
        text->node().SetScale(0);
    }
    view_.burst->Stop();
    // Closed again for each reward; FallIn opens it on landing, HopIn as the hop begins.
    view_.chestImage->sprite = ChestSprite(currentChestType, false);
    view_.rarityText->SetText(std::string(EnumName(rarity)));
    view_.rarityText->color = RarityLookOf(RarityLevel(rarity)).text;
    view_.chestImage->node().SetScale(0);
    view_.shadowImage->node().SetScale(0);
    view_.chestImage->node().SetPivot({0.5f, 0.5f});
}

void ChestOpeningPanel::FallIn() {
    Node& chest = view_.chestImage->node();
    Node& shadow = view_.shadowImage->node();
    // The count of what is left sits on the chest: it comes once the chest has landed.
    Node& badge = *view_.remainingItemsSection;
    // Only the fall hides the badge; ResetStage leaves it alone, so it stays in sight during later
    // hops.
    badge.SetScale(0);
    chest.SetAnchoredPosition({0, ChestDropFromY});
    chest.SetLocalEuler({0, 0, -Tilt});
    // Move, shadow and rotation last 0.7 together, with the chest at full size by 0.4. At 0.7 it
    // opens and bursts, the punch, badge and reward run until 1.1, and the rarity until 1.5. After
    // the pause the tap hint comes from 1.8 to 2.2.
    sequence = Sequence(this)
                   .Append(Tween::AnchoredMoveY(chest, ChestRestY, Fall).SetEase(Ease::InBack))
                   .Join(Tween::Scale(shadow, 1, Fall).SetEase(Ease::InSine))
                   .Join(Tween::Scale(chest, 1, Step).SetEase(Ease::OutBack))
                   .Join(Tween::LocalRotate(chest, {0, 0, 0}, Fall).SetEase(Ease::InExpo))
                   .AppendCallback(this,
                                   [this] {
                                       view_.chestImage->sprite = ChestSprite(currentChestType, true);
                                       view_.burst->Play();
                                   })
                   .Append(Tween::PunchScale(chest, Squash, Step, 0, 0).SetEase(Ease::Linear))
                   .Join(Pop(badge));
    // Called between the punch and the rarity text because its tweens join the last appended one;
    // a line later, the reward would rise with the text instead.
    ItemMoveAction();
    sequence.Append(Pop(view_.rarityText->node()));
}

void ChestOpeningPanel::HopIn() {
    Node& chest = view_.chestImage->node();
    Node& shadow = view_.shadowImage->node();
    chest.SetAnchoredPosition({0, ChestRestY});
    // Each hop starts at a random lean of up to 15 either way, and the rotation below straightens
    // it.
    chest.SetLocalEuler({0, 0, Random::Range(-Tilt, Tilt)});
    const Sequence hop =
        Sequence(this)
            .Append(Tween::AnchoredMoveY(chest, ChestRestY + HopHeight, Step / 2).SetEase(Ease::OutQuad))
            .Append(Tween::AnchoredMoveY(chest, ChestRestY, Step / 2).SetEase(Ease::InQuad));
    // The two halves of the hop, 0.2 each, are nested as one block so that the joins below run
    // beside the whole 0.4. Appended separately, they would start with the downward half.
    sequence = Sequence(this).Append(hop);
    ItemMoveAction();
    // Opened at once, not in a callback as in FallIn, because here the reward rises while the
    // chest is still hopping.
    view_.chestImage->sprite = ChestSprite(currentChestType, true);
    view_.burst->Play();
    sequence.Join(Tween::Scale(shadow, 1, Step).SetEase(Ease::InSine))
        .Join(Tween::Scale(chest, 1, 0.25f).SetEase(Ease::OutBack))
        .Join(Tween::LocalRotate(chest, {0, 0, 0}, Step).SetEase(Ease::InExpo))
        .Append(Tween::PunchScale(chest, Squash, Step, 0, 0).SetEase(Ease::Linear))
        .Join(Pop(view_.rarityText->node()));
}

ChestOpeningPanel& BuildChestOpeningPanel(Node& layer) {
    // The view is a local; the panel's constructor copies it. The component is added to the root
    // of the tree it controls.
    const ChestOpeningView view = BuildChestOpeningView(layer);
    return view.panel.root->Add<ChestOpeningPanel>(view);
}

}  // namespace qs
