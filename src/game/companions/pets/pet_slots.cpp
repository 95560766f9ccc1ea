/*
 * Keeps the slots of the pets page in step with the saved slots. SetSlots turns each saved petId
 * into the buttons and the preview that the slot shows, and runs again when a pet is equipped or
 * unequipped. To place a pet, SetActiveHands remembers it in petData and shows the choice;
 * OnClickHand then equips it in the tapped slot, returns to the detail and hides the choice. The
 * slot views belong to the PetsPanelManager's view, so that has to exist before Init.
 */
#include "game/companions/pets/pet_slots.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/render/model_preview.h"
#include "engine/tween/tween.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_info_panel_controller.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {
namespace {

std::vector<PetSlotView>& Slots() { return PetsPanelManager::Instance()->View().slots; }

}  // namespace

void ShowPetModel(ModelPreview& preview, const PetData* pet) {
    // The old model goes first in either case, so that repeated calls don't pile up models on the
    // stage.
    preview.Stage().DestroyChildren();
    if (!pet) return;
    Model& model = SpawnModel(preview.Stage(), pet->petModel);
    model.node().Add<Animator>("pet");
    model.node().SetLocalEuler({0, 20, 0});
}

// Meant to run once, as each run would add the handlers again. It ends by bringing slots and
// labels up to date, since the events report only later changes.
void PetsUIToThreeDSlotController::Init() {
    for (int i = 0; i < Count(Slots()); ++i) {
        PetSlotView& slot = Slots()[i];
        // The pet is looked up at the tap and not here, so the button follows whatever the slot
        // holds by then. Only the index is captured.
        slot.unlockButton->onClickBound.Add(this, [i] {
            const PetData* pet =
                PetCardsManager::GetPetData(PetCardsManager::Instance()->GetPetSaveSettings().SlotPet(i));
            if (pet) {
                PetsInfoPanelController::Instance()->SetActivePanel(PetCardsManager::Instance()->GetPetLevel(*pet), pet,
                                                                    true);
            }
        });
        slot.lockButton->onClickBound.Add(this, [] { Toast("Need Summon Level 5"); });
        slot.lockPetCardButton->onClickBound.Add(
            this, [] { PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::PetCardPopup); });
        slot.selectButton->onClickBound.Add(this, [this, i] { OnClickHand(i); });
    }
    // Back to the pet's detail, with every slot as it was.
    PetsPanelManager::Instance()->View().cancelChoiceButton->onClickBound.Add(this, [this] {
        const PetData* pet = petData.Get();
        // A missing pet still hides the choice, but opens no detail.
        SetActiveHands(pet, false);
        if (pet) PetsInfoPanelController::Instance()->SetActivePanel(0, pet, true);
    });
    SetSlots();
    // SetSlots sets which parts of a slot show, and the second call puts the models in. Both are
    // needed, as SetSlots itself spawns none.
    TheEvents<CompanionEvents>().OnPetEquipped.Add(this, [this](int, const PetData&) {
        SetSlots();
        SetActiveAutoAllViewCameras();
    });
    // No model is spawned or destroyed here: SetSlots hides the preview of a slot without a pet,
    // and the next ShowPetModel clears its stage.
    TheEvents<CompanionEvents>().OnPetUnequipped.Add(this, [this](int, const PetData&) { SetSlots(); });
    SetActiveRemainingDayGo();
    SetRemainingDayTMP();
    TheEvents<AppEvents>().OnDayChanged.Add(this, &PetsUIToThreeDSlotController::SetRemainingDayTMP);
    TheEvents<CurrencyEvents>().OnIAPProductPurchased.Add(
        this, [this](PreviligeCardType type, PreviligeCardRarity rarity) {
            // Other cards don't change the days shown on this page.
            if (type != PreviligeCardType::Pets || rarity != PreviligeCardRarity::Basic) return;
            SetActiveRemainingDayGo();
            SetRemainingDayTMP();
        });
}

void PetsUIToThreeDSlotController::SetActiveRemainingDayGo() {
    if (HasIndex(Slots(), CardSlot) && PrivelageCardsManager::IsCardActive(PreviligeCardType::Pets))
        Slots()[CardSlot].remainingDayTMP->node().SetActive(true);
}

void PetsUIToThreeDSlotController::SetRemainingDayTMP() {
    if (!HasIndex(Slots(), CardSlot)) return;
    // Hours become days, which the format below shows without decimals: 48 hours read as 2.
    const double days =
        PrivelageCardsManager::GetRemainingHours(PreviligeCardType::Pets, PreviligeCardRarity::Basic) / 24;
    Slots()[CardSlot].remainingDayTMP->SetText(fmt::format("<color=yellow>{:.0f} </color>Days Remaining", days));
}

void PetsUIToThreeDSlotController::SetSlots() {
    const PetSaveSettings& save = PetCardsManager::Instance()->GetPetSaveSettings();
    // Stops at the shorter of the two lists, so that a save with more or fewer slots than the page
    // stays within both.
    for (int i = 0; i < Count(Slots()) && i < Count(save.petCardSlotSaves); ++i) {
        PetSlotView& slot = Slots()[i];
        const int pet = save.petCardSlotSaves[i].petId;
        // A value below CardLockedSlot is no state known here, and the slot keeps the look it had.
        if (pet < CardLockedSlot) continue;
        // From here one value drives all the parts. An id of 0 or more shows the button of the pet
        // and its preview together; the other states show one part each.
        slot.unlockGo->SetActive(pet == EmptySlot);
        slot.unlockButton->node().SetActive(pet >= 0);
        slot.lockButton->node().SetActive(pet == SummonLockedSlot);
        slot.lockPetCardButton->node().SetActive(pet == CardLockedSlot);
        slot.preview->node().SetActive(pet >= 0);
    }
}

void PetsUIToThreeDSlotController::SetActiveHands(const PetData* pet, bool active) {
    // Stored on hiding as well as on showing, because OnClickHand and the cancel button read the
    // pet from here later.
    petData = ConfigRow<PetData>::Of(&GameConfig::petDatas, pet);
    const PetSaveSettings& save = PetCardsManager::Instance()->GetPetSaveSettings();
    for (int i = 0; i < Count(Slots()) && i < Count(save.petCardSlotSaves); ++i) {
        // Relies on the order of the values: an empty slot and one that holds a pet lie at
        // EmptySlot or above and can be chosen, while a slot below it gets no button.
        const bool usable = save.petCardSlotSaves[i].petId >= EmptySlot;
        kit::TileButton& select = *Slots()[i].selectButton;
        select.node().SetActive(active && usable);
        if (active && usable) {
            // The pulse loops without end, so one left from an earlier showing is killed. The
            // scale goes back to 1 so that the new pulse runs between 1 and 1.2 and doesn't start
            // from where the old one stopped.
            Tween::KillAll(select.node());
            select.node().SetScale(1);
            Tween::Scale(select.node(), 1.2f, 0.5f).SetLoops(Forever, Loop::Yoyo);
        }
    }
    PetsPanelManager::Instance()->View().cancelChoiceButton->node().SetActive(active);
    NavigationBar::Instance()->HideNavigationBar();
}

void PetsUIToThreeDSlotController::OnClickHand(int slotIndex) {
    const PetData* pet = petData.Get();
    // If EquipPet refuses, the choice stays open and the player can tap another slot.
    if (!pet || !PetCardsManager::Instance()->EquipPet(*pet, slotIndex)) return;
    SetActiveSlotPetModel(pet, slotIndex, true);
    PetsInfoPanelController& detail = *PetsInfoPanelController::Instance();
    detail.SetActivePanel(true);
    detail.SetButtons();
    SetActiveHands(pet, false);
}

void PetsUIToThreeDSlotController::SetActiveAutoAllViewCameras() {
    const PetSaveSettings& save = PetCardsManager::Instance()->GetPetSaveSettings();
    for (const PetCardSlotSave& slot : save.petCardSlotSaves) {
        // The slot's own slotNumber picks the view, not its place in the save. Slots without a pet
        // are passed over, and their previews stay as they are.
        if (slot.petId >= 0) SetActiveSlotPetModel(PetCardsManager::GetPetData(slot.petId), slot.slotNumber, true);
    }
}

void PetsUIToThreeDSlotController::SetActiveSlotPetModel(const PetData* pet, int slotIndex, bool active) {
    if (!HasIndex(Slots(), slotIndex)) return Log::Warning("No pet slot {}.", slotIndex);
    ModelPreview& preview = *Slots()[slotIndex].preview;
    // An inactive call or a null pet empties the stage and hides the preview. An index outside the
    // page has already ended above with a warning and no change.
    ShowPetModel(preview, active ? pet : nullptr);
    preview.node().SetActive(active && pet);
}

}  // namespace qs
