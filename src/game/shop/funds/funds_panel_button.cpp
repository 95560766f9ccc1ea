/*
 * Builds the funds button of the side stack, decides once at start whether it stays in the scene,
 * and keeps its badge lit while something can be claimed. The builder wires badge and tap, then
 * Start either switches the node off or subscribes the badge to mine progress. The claimable count
 * comes from the funds manager, which also opens the page on a tap.
 */
#include "game/shop/funds/funds_panel_button.h"

#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/funds/funds_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

// In the era that unlocks Gear at least one level must have been played. With Gear unlocked in era
// 2, era 1 hides the button, era 3 shows it at once, and era 2 shows it only when the played count
// is above 0. Without an unlock entry for Gear it stays hidden.
bool IsShownThisScene() {
    if (InRaceMode()) return false;
    const FeaureUnlockData* gear = Config().FindFeatureUnlock(FeatureType::Gear);
    if (!gear) return false;
    const int era = CurrentEraIndex();
    if (era != gear->unlockedEraIndex) return era > gear->unlockedEraIndex;
    return LevelManager::Instance()->GetWorldPlayedLevelCount() > 0;
}

}  // namespace

// A hidden button returns before it subscribes, so its badge is not refreshed by mine steps. The
// badge must be bound before this runs, as HandleExclamation uses it unchecked.
void FundsPanelButton::Start() {
    if (!IsShownThisScene()) return node().SetActive(false);
    HandleExclamation();
    TheEvents<ProgressionEvents>().OnMineStepCompleted.Add(this, &FundsPanelButton::HandleExclamation);
}

void FundsPanelButton::HandleExclamation() {
    const auto funds = FundsManager::Instance();
    exclamationMark->ToggleExlamation(funds && funds->GetAllClaimableRewardsCount() > 0);
}

void FundsPanelButton::HandleOnButtonClick() { FundsManager::Instance()->OpenPanel(); }

void BuildFundsPanelButton(Node& stack) {
    kit::TileButton& tile = kit::Named("FundsButton", kit::SideButton(stack, "🏆", "Funds"));
    auto& button = tile.node().Add<FundsPanelButton>();
    button.exclamationMark = kit::Badge(tile);
    tile.onClickBound.Add(button, &FundsPanelButton::HandleOnButtonClick);
    UIManager::Instance()->hideRaceUIs.push_back(tile.node());
}

}  // namespace qs
