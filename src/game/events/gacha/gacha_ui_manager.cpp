/*
 * Loads the gacha panel when it is first wanted, opens and closes it, and works out whether the
 * open event has something to collect. `isPanelOpen` records that the panel is wanted, from the
 * request on and so also during the load, while `panel_` is set only once the load has finished.
 * Init must come before OpenPanel, as it registers the template and the callbacks that the spawner
 * works with.
 */
#include "game/events/gacha/gacha_ui_manager.h"

#include <algorithm>

#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/events/gacha/gacha_draw_rules.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_gift_packs.h"
#include "game/events/gacha/gacha_grand_prize.h"
#include "game/events/gacha/gacha_panel_data_manager.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_panels.h"
#include "game/events/gacha/gacha_quests.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/spawning/loading_during_checker.h"

namespace qs {
namespace {

constexpr const char* PanelKey = "Gacha/Panel";

void CloseOverlay() {
    if (const auto overlay = LoadingDuringChecker::Instance()) overlay->ClosePanel();
}

}  // namespace

void GachaUIManager::Init() {
    // A second call ends here, so the template and the level listener are not registered twice.
    if (_spawner.IsInitialized()) return;
    // The balances read 0 until the currencies have started, which they have by now.
    if (const auto tracker = GachaQuestEventCallbacks::Instance()) tracker->TakePetEggBaseline();
    Slot<TemplateLoader>().Register(PanelKey, [](Node& layer) -> Node& { return BuildGachaPanel(layer); });
    _spawner.Init({.panelObjectReference = PanelKey, .spawnParent = UIManager::Instance()->panelsPanel},
                  {.onSpawnStarted = {this,
                                      [] {
                                          if (const auto overlay = LoadingDuringChecker::Instance())
                                              overlay->OpenPanel();
                                      }},
                   .onSpawnCompleted = {this, &GachaUIManager::OnPanelSpawned},
                   .onSpawnAborted = {this, &GachaUIManager::OnSpawnAborted}});
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, [this](int /*level*/) {
        // A draw in hand is granted before the panel goes.
        if (panel_) panel_->ClosePanel();
        // Also clears the flag of a load still under way; left set, it would refuse the next
        // OpenPanel.
        ClosePanel();
        // Dropped together with the spawned panel, so that the next OpenPanel loads a new one.
        panel_ = nullptr;
        _spawner.Despawn();
    });
}

void GachaUIManager::OpenPanel() {
    if (InRaceMode() || isPanelOpen) return;
    // Set before the load, so a second tap during it is refused. A panel not yet loaded is opened
    // by OnPanelSpawned instead.
    isPanelOpen = true;
    if (!panel_) {
        _spawner.Spawn();
        return;
    }
    panel_->OpenPanel();
}

void GachaUIManager::OnPanelSpawned(Ref<Node> root) {
    CloseOverlay();
    panel_ = root->Require<GachaPanelManager>();
    // ClosePanel may have been called during the load; the panel is then kept for the next opening
    // but not shown.
    if (isPanelOpen) panel_->OpenPanel();
}

void GachaUIManager::OnSpawnAborted() {
    // A load that failed must leave neither the screen blocked nor the next tap refused.
    CloseOverlay();
    isPanelOpen = false;
}

void GachaUIManager::ClosePanel() {
    if (!isPanelOpen) return;
    // Cleared before the panel is told, so a call that came back here from the panel would return
    // at once.
    isPanelOpen = false;
    if (panel_) panel_->ClosePanel();
}

bool GachaUIManager::HasAnyAction() {
    const Ref<GachaEventManager> scheduler = GachaEventManager::Instance();
    if (!scheduler) return false;
    scheduler->Init();
    // Refreshed on each call, so the answer is about the events open now and not those of an
    // earlier check.
    scheduler->RefreshNow();
    if (scheduler->ActiveEventCount() == 0) return false;
    const GachaEventWindow window = scheduler->GetActiveWindow(0);
    if (!window.Config) return false;
    const GachaEventConfig& config = *window.Config;
    const ConfigRow<GachaEventConfig> row = window.Config;
    if (const Ref<GachaPanelDataManager> data = GachaPanelDataManager::Instance()) {
        const GachaDrawBook& book = data->Book();
        for (int i = 0; i < Count(config.RedeemEntries); ++i) {
            if (GachaDraws::StateOf(config, book, i, window.WeekIndex) == GachaDraws::RedeemState::Claimable)
                return true;
        }
    }
    if (const auto quests = GachaQuestDataManager::Instance()) {
        // The event and week are handed over before the question, which takes neither; the packs
        // and prizes below follow the same order.
        quests->Init(row, window.WeekIndex);
        if (quests->HasAnyCompletedUnclaimed()) return true;
    }
    if (const auto packs = GachaGiftPackPanelDataManager::Instance()) {
        packs->Init(row, window.WeekIndex);
        if (packs->HasAnyFreeClaimable() || packs->HasAnyRewardAdClaimable()) return true;
    }
    if (const auto prizes = GachaGrandPrizeDataManager::Instance()) {
        prizes->Init(row, window.WeekIndex);
        if (GachaGrandPrizes::HasAffordable(*prizes)) return true;
    }
    const auto currencies = CurrencyManager::Instance();
    // With nothing to claim or buy, a single token is enough for true; without a currency manager
    // the answer is false.
    return currencies && currencies->GetCurrencyCount(CurrencyType::GachaToken) > 0;
}

}  // namespace qs
