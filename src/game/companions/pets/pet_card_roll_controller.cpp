/*
 * Runs the summon buttons and the summon level's bar on the pets page. A tap leads to the summon
 * manager, and the pets it returns are kept as the last results and shown on the reveal panel; the
 * tutorial enters the same path after the payment step. Buttons are bound again from the current
 * balances after each shown summon and on currency changes in StandBy, unless they are held. The
 * page's view must exist before Init, which writes to it at once.
 */
#include "game/companions/pets/pet_card_roll_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/companions/pets/pet_level_rarity_controller.h"
#include "game/companions/pets/pet_slots.h"
#include "game/companions/pets/pet_summon_manager.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/util/node_tools.h"
#include "game/core/util/texts.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

// Prints only the digits a float needs, so 2.5 stays 2.5, where std::to_string would give
// 2.500000.
std::string PlainNumber(float value) { return fmt::format("{}", value); }

}  // namespace

PetCardRollController::PetCardRollController() = default;
PetCardRollController::~PetCardRollController() = default;

void PetCardRollController::Init() {
    ApplySummonBarUI();
    SetRollButtons();
    PetsPanelManager::Instance()->View().summonLevelButton->onClickBound.Add(this, [] {
        // The level is passed as a row counted from 0, which is what the chances panel expects;
        // the panel adds 1 when it shows it.
        PetLevelRarityController::Instance()->OpenPanel(RarityPanelType::Summon,
                                                        PetSummonManager::Instance()->Progress().currentLevel);
    });
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, [this] {
        if (CurrentGameState() == GameState::StandBy) SetRollButtons();
    });
}

void PetCardRollController::SetRollButtons() {
    // Currency changes during a hold are not caught up when it ends, since releasing it only
    // clears the flag; the buttons stay as they were until the next call here.
    if (holdButtons_) return;
    PetsView& view = PetsPanelManager::Instance()->View();
    const int eggs = Balance(CurrencyType::PetEgg), gems = Balance(CurrencyType::Gems);
    const auto bind = [&](kit::TileButton& button, ExclamationMark& badge, int repeat) {
        // This method runs many times on the same buttons. Without the clearing, handlers would
        // pile up and one tap would pay for several summons.
        button.onClick.Clear();
        const SummonPrice price = SummonPriceFor(repeat, eggs);
        const bool byEggs = price.currency == CurrencyType::PetEgg;
        badge.ToggleExlamation(byEggs);
        button.icon->sprite = byEggs ? "pet_egg" : "gems";
        if (byEggs) {
            // Shows eggs owned against eggs needed: with 12 eggs, the button for ten reads 12/10.
            button.SetText(Extentions::ToShortString(eggs) + fmt::format("/{}", repeat));
        } else {
            // Too few gems only turn the price red. The button stays bound, and a tap then ends in
            // the gem offer that Pay queues.
            button.SetText(gems >= price.amount ? std::to_string(price.amount)
                                                : fmt::format("<color=red>{}</color>", price.amount));
        }
        // The count is captured by value because the tap comes long after this binding has
        // returned.
        button.onClick.Add(this, [this, repeat] { Pay(repeat); });
    };
    bind(*view.roll10xButton, *view.roll10xBadge, 10);
    bind(*view.roll1xButton, *view.roll1xBadge, 1);
}

void PetCardRollController::Pay(int repeat) {
    const std::optional<PetSummon> summon = PetSummonManager::Instance()->Summon(repeat);
    // No summon came back, so the last results, the bar and the buttons stay untouched and only
    // the offer is queued.
    if (!summon) {
        PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::GemTopUpOffers);
        return;
    }
    Show(*summon);
}

void PetCardRollController::ForcedTutorialRoll(const PetData* forcedPet) {
    if (forcedPet) Show(PetSummonManager::Instance()->SummonForTutorial(*forcedPet));
}

void PetCardRollController::Show(const PetSummon& summon) {
    // Stored before the panel opens, because the reveal makes its cards from the last results.
    lastRollResults = summon.pets;
    ApplySummonBarUI();
    if (summon.openedSlot) {
        PetsUIToThreeDSlotController& slots = *PetsUIToThreeDSlotController::Instance();
        slots.SetActiveAutoAllViewCameras();
        slots.SetSlots();
    }
    OpenSummonPetCardPanel();
    // The currency event binds the buttons only in StandBy, so this call covers summons shown in
    // other game states.
    SetRollButtons();
}

void PetCardRollController::ApplySummonBarUI() {
    PetsView& view = PetsPanelManager::Instance()->View();
    const SummonProgress& progress = PetSummonManager::Instance()->Progress();
    const std::vector<float>& thresholds = PetSummonManager::Thresholds();
    view.summonLevelText->SetText(fmt::format("Lv. {}", progress.currentLevel + 1));
    // At the top level there is no next threshold to count towards, so the bar is simply full and
    // the progress numbers are skipped.
    if (progress.IsMaxLevel(thresholds)) {
        view.summonBar->SetValue(1);
        view.summonBar->label->SetText("MAX.");
        return;
    }
    view.summonBar->SetValue(progress.summonProgress01);
    view.summonBar->label->SetText(PlainNumber(progress.summonProgress) + "/" +
                                   PlainNumber(ClampedAt(thresholds, progress.currentLevel)));
}

}  // namespace qs
