/*
 * Builds the growth page and its pre-run button, and orders opening, closing and going back among
 * the page's managers. BuildGrowthPanel puts the managers on the page's root node and wires the
 * tab buttons; Open then reaches them through their singletons, so the page has to be built first.
 * Leaving the page goes through GrowthPanelUIManager, whose ClosePanel calls Close here. The
 * button hides itself when there is nothing to open, and otherwise updates its badge on quest
 * events.
 */
#include "game/events/growth/growth_panels.h"

#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_mode.h"
#include "game/core/util/feature_gate.h"
#include "game/events/growth/growth_content_panel_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_pack_manager.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/growth/growth_shop_manager.h"
#include "game/events/growth/growth_timed_panel_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

using namespace GrowthUi;

GrowthPanel::GrowthPanel(const GrowthView& view) : view_(view) {
    view_.page.close->onClickBound.Add(this, &GrowthPanel::Back);
}

GrowthPanel& BuildGrowthPanel(Node& layer) {
    const GrowthView view = BuildGrowthView(layer);
    Node& root = *view.page.root;
    root.Add<GrowthTimedPanelManager>(view);
    auto& tasks = root.Add<GrowthContentPanelManager>(view.tasks);
    view.tasks.roundClaimButton->onClickBound.Add(tasks, &GrowthContentPanelManager::TryClaimCurrentRoundReward);
    root.Add<GrowthPackManager>(view.packs);
    root.Add<GrowthShopManager>(view);
    auto& switcher = root.Add<GrowthEventShopSwitcher>(view);
    using Tab = GrowthEventShopSwitcher::GrowthEventShopPanelType;
    view.eventButton->onClickBound.Add(switcher, [&switcher] { switcher.SwitchPanel(Tab::Event); });
    view.shopButton->onClickBound.Add(switcher, [&switcher] { switcher.SwitchPanel(Tab::Shop); });
    auto& tabs = root.Add<GrowthSwitchController>(view);
    using Type = GrowthSwitchController::GrowthContentPanelType;
    view.tasksButton->onClickBound.Add(tabs, [&tabs] { tabs.SwitchPanel(Type::Tasks); });
    view.packButton->onClickBound.Add(tabs, [&tabs] { tabs.SwitchPanel(Type::Pack); });
    // Added to the same root as the managers, where GrowthPanelUIManager::OnPanelSpawned looks for
    // it.
    return root.Add<GrowthPanel>(view);
}

void GrowthPanel::Open() {
    view_.page.Show();
    // The list is opened here because SetOnEnable only resets the switch to the Event tab and
    // opens no panel itself.
    GrowthTimedPanelManager::Instance()->OpenPanel();
    GrowthEventShopSwitcher::Instance()->SetOnEnable();
}

void GrowthPanel::Close() {
    // All parts are closed whichever tab is showing; the shop's ClosePanel returns at once if it
    // is not open.
    if (const Ref<GrowthShopManager> shop = GrowthShopManager::Instance()) shop->ClosePanel();
    if (const Ref<GrowthPackManager> packs = GrowthPackManager::Instance()) packs->ClosePanel();
    if (const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance()) tasks->ClosePanel();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->ClosePanel();
    view_.page.Hide();
}

void GrowthPanel::Back() {
    const Ref<GrowthPackManager> packs = GrowthPackManager::Instance();
    const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance();
    if (packs && packs->IsOpen()) {
        packs->ClosePanel();
        // Closing the packs is followed by reopening the list, so Back lands there and not on an
        // empty page.
        if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->OpenPanel();
        return;
    }
    if (tasks && tasks->IsOpen()) return tasks->ClosePanel();
    // Goes through the root manager because it also clears isPanelOpen and leaves the modal scope.
    // Calling Close directly would hide the page but make the next OpenPanel return early.
    GrowthPanelUIManager::Instance()->ClosePanel();
}

// The button

void TimedGrowthPanelButton::Start() {
    // The button as a whole hangs on the Mining feature; each event's own feature is tested later,
    // in AnyActive.
    if (InRaceMode() || !Extentions::IsFeatureUnlocked(FeatureType::Mining)) return node().SetActive(false);
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (!scheduler) return node().SetActive(false);
    scheduler->RefreshNow();
    if (scheduler->ActiveEventCount() == 0) return node().SetActive(false);
    // Subscribed only after the early returns, so a button hidden by them does not listen.
    TheEvents<QuestEvents>().OnGrowthRewardClaimed.Add(this, &TimedGrowthPanelButton::HandleExclamationMark);
    TheEvents<QuestEvents>().OnGrowthProgressUpdated.Add(this, &TimedGrowthPanelButton::HandleExclamationMark);
    HandleExclamationMark();
}

void TimedGrowthPanelButton::HandleExclamationMark() {
    // Outside stand-by the badge keeps its last state.
    if (CurrentGameState() != GameState::StandBy) return;
    const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance();
    view_.exclamationMark->ToggleExlamation(root && root->HasAnyAction());
}

void TimedGrowthPanelButton::HandleOnButtonClick() {
    if (const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance()) root->OpenPanel();
}

void BuildTimedGrowthPanelButton(Node& stack) {
    const GrowthButtonView view = BuildGrowthButtonView(stack);
    auto& button = view.button->node().Add<TimedGrowthPanelButton>(view);
    view.button->onClickBound.Add(button, &TimedGrowthPanelButton::HandleOnButtonClick);
    UIManager::Instance()->hideRaceUIs.push_back(view.button->node());
}

}  // namespace qs
