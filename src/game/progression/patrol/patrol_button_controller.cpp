/*
 * Shows the patrol's entry on the pre-run screen and opens the panel when it is tapped. Init
 * decides whether the button is shown at all, then sets the card bonus, the click handler and the
 * exclamation mark. The amounts and the panel belong to the patrol manager and the patrol
 * controller.
 */
#include "game/progression/patrol/patrol_button_controller.h"

#include <fmt/format.h>

#include "game/core/util/feature_gate.h"
#include "game/progression/patrol/patrol_controller.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void PatrolButtonController::Init() {
    // While the feature is locked, the button is hidden and no handler is added.
    if (!Extentions::IsFeatureUnlocked(FeatureType::Patrol)) return patrolButton->node().SetActive(false);
    ShowCardBonus();
    patrolButton->onClickBound.Add(this, &PatrolButtonController::HandleOnClick);
    if (PatrolManager::Instance()->HasCollectableCurrency()) exclamationMark->ToggleExlamation(true);
}

void PatrolButtonController::ShowCardBonus() {
    // Zero percent hides the card, and with it the bonus label, which is its child. The sprite and
    // the text are still set.
    const int percent = PatrolManager::GetBonuses().skarvensCardPercent;
    const bool isPremium =
        PrivelageCardsManager::IsCardActive(PreviligeCardType::Skarvens, PreviligeCardRarity::Premium);
    cardImage->node().SetActive(percent > 0);
    cardImage->sprite = isPremium ? "skarvens_card_premium" : "skarvens_card";
    patrolOfferTMP->SetText(
        fmt::format("<size=19><color=green>+{}%</size>\n<size=13></color> CARD BONUS</size>", percent));
}

void PatrolButtonController::OpenPatrolPanel() { PatrolController::Instance()->OpenPanel(); }

void PatrolButtonController::HandleOnClick() {
    // Opening comes first because it builds the view, which InitializeSettings then refreshes with
    // the new amounts.
    OpenPatrolPanel();
    // A fast patrol restarts the clock; what was waiting before it can still be claimed.
    if (std::exchange(once, true) && PatrolManager::GetOfflineDuration() < TimeSpan::FromMinutes(1)) return;
    // Reached on the first tap in the scene whatever the clock says, and on later taps once a
    // minute or more has passed.
    PatrolController::Instance()->InitializeSettings();
}

void BuildPatrolButton(Node& owner, Node& stack) {
    kit::TileButton& tile = kit::SideButton(stack, "⛺", "Patrol");
    auto& controller = owner.Add<PatrolButtonController>();
    controller.patrolButton = tile;
    // Beside the tile's foot, below the timed event's card, which lies over the tile's upper part, and left of the late
    // hub's Pass button.
    controller.cardImage = kit::Icon(tile, {}, At::BottomRight(40, 40, -64, -52));
    controller.patrolOfferTMP = kit::Label(controller.cardImage, "", 20, At::Top(84, 76, 0, 44));
    controller.patrolOfferTMP->sizeTagBase = 13;
    controller.patrolOfferTMP->wrap = true;
    controller.exclamationMark = kit::Badge(tile);
    UIManager::Instance()->hideRaceUIs.push_back(tile.node());
}

}  // namespace qs
