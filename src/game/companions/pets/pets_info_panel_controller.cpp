/*
 * Runs the detail popup of one pet: fills it from the pet's config row and card save, and passes
 * unlock, upgrade and equip taps on to PetCardsManager and the slot controller. SetActivePanel
 * with a pet goes through Init, which stores petData, builds the view if needed and calls the Set
 * methods; after a change the same methods redraw the affected parts. The stats and effect methods
 * use petData and view_ unchecked, so Init has to come first. Level, card count and food are read
 * anew at each redraw.
 */
#include "game/companions/pets/pets_info_panel_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/render/model_preview.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_slots.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/util/texts.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/item_description_popup.h"

namespace qs {
namespace {

using Extentions::ToShortString;

constexpr const char* EquippedEffectInfo =
    "Works while the pet is in one of the three slots, and grows with its level.";
constexpr const char* OwnedEffectInfo =
    "Every five levels of the pet add to all of your runs, whether it is in a slot or not.";

int Food() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::PetFood); }

std::string Colored(std::string text, bool enough) { return enough ? text : "<color=red>" + text + "</color>"; }

}  // namespace

PetsInfoPanelController::PetsInfoPanelController() = default;
PetsInfoPanelController::~PetsInfoPanelController() = default;

// Builds the popup on the first call and binds its buttons only then, so a tap runs each handler
// once however often the panel is shown.
PetDetailView& PetsInfoPanelController::View() {
    if (!view_) {
        view_ = std::make_unique<PetDetailView>(BuildPetDetailView(*UIManager::Instance()->panelsPanel));
        view_->popup.close->onClickBound.Add(this, &PetsInfoPanelController::Close);
        view_->unlockButton->onClickBound.Add(this, &PetsInfoPanelController::Unlock);
        view_->upgradeButton->onClickBound.Add(this, &PetsInfoPanelController::Upgrade);
        const auto explain = [this](Ref<kit::TileButton> button, const char* text) {
            // The lambda holds its own Ref, as explain's parameter is gone by the time of a tap.
            // The position is read at the tap, so the popup gets the place where the button then
            // is.
            button->onClickBound.Add(
                this, [button, text] { ItemDescriptionPopup::Instance()->ShowPopup(text, button->node().Position()); });
        };
        explain(view_->equippedEffectInfoButton, EquippedEffectInfo);
        explain(view_->ownedEffectButton, OwnedEffectInfo);
        view_->equipButton->onClickBound.Add(this, [this] {
            if (!petData) return;
            // Read once before either call: Equip may change the card's status, and a second look
            // could then unequip the pet at once.
            const PetCardStatusType status = PetCardsManager::Instance()->GetPetCardStatusType(*petData);
            if (status == PetCardStatusType::Unlocked) Equip();
            if (status == PetCardStatusType::Equipped) Unequip();
        });
    }
    return *view_;
}

void PetsInfoPanelController::SetActivePanel(int /*level*/, const PetData* pet, bool active) {
    // Init runs before the popup shows, since the overload below hands petData to the slot
    // controller. An active call without a pet shows the one from before.
    if (active && pet) Init(*pet);
    SetActivePanel(active);
}

void PetsInfoPanelController::SetActivePanel(bool active) {
    PetDetailView& view = View();
    if (!active) {
        view.popup.Hide();
        return;
    }
    view.popup.Show();
    // A pet's detail ends any choice of a slot that another pet had begun.
    const Ref<PetsUIToThreeDSlotController> slots = PetsUIToThreeDSlotController::Instance();
    const Ref<PetsPanelManager> page = PetsPanelManager::Instance();
    // The page may not exist or may not have built its view yet; the hands are then left alone.
    if (slots && page && page->HasView()) slots->SetActiveHands(petData.Get(), false);
    NavigationBar::Instance()->HideNavigationBar();
    UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::PetFood},
                                                 LayoutAxisType::Horizontal);
}

void PetsInfoPanelController::Close() {
    // Keeps a Close on a hidden panel from bringing back the navigation bar.
    if (!IsOpen()) return;
    view_->popup.Hide();
    PetsPanelManager::Instance()->ShowNavigationBar();
}

// Uses view_ and not View(), so that asking does not build the popup.
bool PetsInfoPanelController::IsOpen() const { return view_ && view_->popup.IsShown(); }

void PetsInfoPanelController::Init(const PetData& pet) {
    // Both petData and the view must be in place before the Set methods run, as SetStatsTMPs
    // dereferences them straight away.
    petData = ConfigRow<PetData>::Of(&GameConfig::petDatas, &pet);
    PetDetailView& view = View();
    view.header->color = PetsPanelManager::GetPetRarityColor(pet.rarity);
    view.popup.title->SetText(pet.petName);
    view.rarityText->SetText(std::string(EnumName(pet.rarity)));
    ShowPetModel(*view.preview, &pet);
    SetStatsTMPs();
    SetEquippedEffect();
    SetOwnedEffect();
    SetButtons();
}

void PetsInfoPanelController::SetStatsTMPs() {
    const PetCardsManager& cards = *PetCardsManager::Instance();
    const PetCardStats stats = cards.GetPetCardStats(*petData);
    PetDetailView& view = *view_;
    view.levelTMP->SetText(fmt::format("Level {}", cards.GetPetLevel(*petData)));
    view.statsDamageTMP->SetText("Damage\n+" + ToShortString(stats.damage) + "%");
    view.statsCooldownTMP->SetText(fmt::format("Cooldown\n{:.1f}/s", stats.cooldown));
    view.statsRangeTMP->SetText("Range\n+" + ToShortString(stats.range) + "%");
}

void PetsInfoPanelController::SetEquippedEffect() {
    const PetStats& stats = petData->petStats;
    const int level = PetCardsManager::Instance()->GetPetLevel(*petData);
    view_->equippedEffectImage->sprite = petData->equippedEffectIcon;
    // Grows in a straight line with the level: 2 per level at level 5 shows 10.
    view_->equippedEffectContentTMP->SetText(
        fmt::format("{}\n+{}%", EnumName(stats.petEquippedBoostType),
                    ToShortString(stats.petEquippedBoostAmountPerLevel * static_cast<float>(level))));
}

void PetsInfoPanelController::SetOwnedEffect() {
    const int level = PetCardsManager::Instance()->GetPetLevel(*petData);
    const PetPermanentBoost& boost = petData->permanentBoost;
    for (int i = 0; i < Count(view_->ownedEffects); ++i) {
        const OwnedEffectRowView& row = view_->ownedEffects[i];
        // Row i is reached at OwnedStepLevel(i) and shows the amount for i + 1 steps, so 3 per
        // step reads 3, 6, 9, 12 down the four rows, reached or not.
        const bool reached = level >= OwnedStepLevel(i);
        row.level->SetText(fmt::format("Level {}", OwnedStepLevel(i)));
        row.content->SetText(fmt::format("+{}% {}", ToShortString(boost.boostAmountPerStep * static_cast<float>(i + 1)),
                                         EnumName(boost.boostType)));
        row.icon->sprite = petData->ownedEffectIcon;
        row.lock->SetActive(!reached);
        row.card->color = reached ? Theme::White : Theme::Faded;
    }
}

void PetsInfoPanelController::SetButtons() {
    // This method is public, so it can be called before a pet was ever shown.
    if (!petData || !view_) return;
    PetDetailView& view = *view_;
    const PetCardSave save = PetCardsManager::Instance()->GetPetCard(*petData);
    const PetUpgradeCost cost = UpgradeCost(*petData, save.level);
    const bool owned = IsOwned(save.petCardStatusType);
    view.unlockButton->node().SetActive(!owned);
    view.equipButton->node().SetActive(owned);
    view.upgradeButton->node().SetActive(owned);
    // The card count turns red while it is below the cost, for a locked and an owned pet alike.
    const std::string cards =
        Colored(fmt::format("{}/{}", save.petCardCount, ToShortString(cost.cards)), save.petCardCount >= cost.cards);
    // A locked pet shows a price in cards only, so the food part below is skipped.
    if (!owned) {
        view.unlockButton->interactable = CanUnlock(*petData, save);
        view.unlockButton->SetAffordable(CanUnlock(*petData, save));
        view.costText->SetText("Cards " + cards);
        return;
    }
    view.equipButton->SetText(save.petCardStatusType == PetCardStatusType::Equipped ? "UNEQUIP" : "EQUIP");
    const bool canUpgrade = CanUpgrade(*petData, save, Food());
    view.upgradeButton->interactable = canUpgrade;
    view.upgradeButton->SetAffordable(canUpgrade);
    view.costText->SetText("Cards " + cards + "   " + SpriteTag(TextSprite::PetFood) + " " +
                           Colored(ToShortString(cost.food), Food() >= cost.food));
}

void PetsInfoPanelController::Unlock() {
    if (PetCardsManager::Instance()->UnlockPet(*petData)) SetButtons();
}

void PetsInfoPanelController::Upgrade() {
    // A new level touches the stats, the effects and the next cost, so all four parts are redrawn;
    // a refused upgrade leaves them alone.
    if (!PetCardsManager::Instance()->UpgradePet(*petData)) return;
    SetStatsTMPs();
    SetEquippedEffect();
    SetOwnedEffect();
    SetButtons();
}

void PetsInfoPanelController::Equip() {
    PetsUIToThreeDSlotController& slots = *PetsUIToThreeDSlotController::Instance();
    const int slot = PetCardsManager::Instance()->GetPetSaveSettings().FirstEmptySlot();
    if (slot >= 0) {
        // OnClickHand is given only the slot, so the pet has to go in with SetActiveHands first.
        slots.SetActiveHands(petData.Get(), false);
        slots.OnClickHand(slot);
        return;
    }
    // Every open slot is taken: the player picks the pet to replace.
    slots.SetActiveHands(petData.Get(), true);
    // Hidden directly and not by Close, which would bring the navigation bar back during the
    // choice.
    view_->popup.Hide();
}

void PetsInfoPanelController::Unequip() {
    // UnequipPet tells which slot the pet held, and the slot controller needs that number to
    // switch the model off.
    const int slot = PetCardsManager::Instance()->UnequipPet(*petData);
    PetsUIToThreeDSlotController::Instance()->SetActiveSlotPetModel(petData.Get(), slot, false);
    SetButtons();
}

}  // namespace qs
