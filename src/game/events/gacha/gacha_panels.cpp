/*
 * Builds the draw panel with its side panels, and runs the button that leads to it. The managers
 * of all these panels are added to the draw page's root node, under which the side views are
 * built. The button settles its look in Start and, when an event is open, follows currency and
 * quest events to keep its badge and token count fresh. A click checks the lock and the schedule
 * again, then opens the panel through GachaUIManager or shows a toast.
 */
#include "game/events/gacha/gacha_panels.h"

#include <algorithm>

#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_gift_pack_panel_manager.h"
#include "game/events/gacha/gacha_go_panel_manager.h"
#include "game/events/gacha/gacha_grand_prize_panel_manager.h"
#include "game/events/gacha/gacha_lucky_wheel_info_panel_manager.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_quest_panel_manager.h"
#include "game/events/gacha/gacha_ui_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

/// The most prizes of each kind that an event has, so that every one has a row.
std::pair<int, int> ChanceRowCounts() {
    // The rows are built before it is known which event they will show, so each kind takes its own
    // maximum, even from different events. One event with 3 limited and 9 regular prizes and
    // another with 5 and 6 give {5, 9}. The limit tests match those in SetItems, which puts limits
    // above 0 and limits of 0 in separate rows.
    int limited = 0, regular = 0;
    for (const GachaEventConfig& config : AllGachaEvents()) {
        limited = std::max(limited, static_cast<int>(std::ranges::count_if(
                                        config.PrizeEntries, [](const GachaPrizeEntry& e) { return e.Limit > 0; })));
        regular = std::max(regular, static_cast<int>(std::ranges::count_if(
                                        config.PrizeEntries, [](const GachaPrizeEntry& e) { return e.Limit == 0; })));
    }
    return {limited, regular};
}

}  // namespace

Node& BuildGachaPanel(Node& layer) {
    const GachaDrawView draws = BuildGachaDrawView(layer);
    Node& root = *draws.page.root;
    root.Add<GachaPanelManager>(draws);
    const auto [limited, regular] = ChanceRowCounts();
    const GachaChanceView chances = BuildGachaChanceView(root, limited, regular);
    root.Add<GachaLuckyWheelInfoPanelManager>(chances);
    root.Add<GachaGiftPackPanelManager>(BuildGachaGiftPackView(root));
    root.Add<GachaQuestPanelManager>(BuildGachaQuestView(root));
    root.Add<GachaGrandPrizePanelManager>(BuildGachaGrandPrizeView(root));
    root.Add<GachaGoPanelManager>();
    return root;
}

// The button

void AgeGachaButton::Start() {
    // In race mode, or before Heroes is unlocked, the button is hidden and subscribes to nothing.
    if (InRaceMode() || !Extentions::IsFeatureUnlocked(FeatureType::Heroes)) return node().SetActive(false);
    // The locked button returns before the subscriptions, so its token count is written once and
    // does not follow later changes.
    if (!Extentions::IsFeatureUnlocked(FeatureType::Mounts)) {
        SetDisabledLook();
        view_.button->SetText("LOCKED");
        return UpdateGachaTokenText();
    }
    UpdateGachaTokenText();
    const Ref<GachaEventManager> scheduler = GachaEventManager::Instance();
    if (!scheduler) return;
    scheduler->RefreshNow();
    // Only an event that is open now brings the subscriptions. With one merely upcoming the button
    // takes the disabled look, and with neither it keeps the look it was built with.
    if (scheduler->ActiveEventCount() > 0) {
        TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &AgeGachaButton::HandleOnCurrencyCountChanged);
        HandleExclamationMark();
        // These three events pass no argument and can share one loop. The mission event passes the
        // mission, so it needs a lambda that drops it.
        for (Event<>* change :
             {&TheEvents<QuestEvents>().OnGachaPackPanelAnyButtonClicked,
              &TheEvents<QuestEvents>().OnGachaPrizePurchased, &TheEvents<QuestEvents>().OnGachaRedeemItemClicked})
            change->Add(this, &AgeGachaButton::HandleExclamationMark);
        TheEvents<QuestEvents>().OnGachaQuestMissionClaimed.Add(
            this, [this](const GachaQuestMission&) { HandleExclamationMark(); });
    } else if (scheduler->HasNearestUpcoming()) {
        SetDisabledLook();
    }
}

void AgeGachaButton::SetDisabledLook() {
    view_.button->SetAffordable(false);
    view_.exclamationMark->ToggleExlamation(false);
}

void AgeGachaButton::HandleOnCurrencyCountChanged() {
    // Not during a run.
    if (CurrentGameState() != GameState::StandBy) return;
    UpdateGachaTokenText();
    HandleExclamationMark();
}

void AgeGachaButton::UpdateGachaTokenText() {
    const auto currencies = CurrencyManager::Instance();
    // Without a currency manager the count reads 0.
    view_.tokensText->SetText(SpriteTag(TextSprite::GachaToken) +
                              std::to_string(currencies ? currencies->GetCurrencyCount(CurrencyType::GachaToken) : 0));
}

void AgeGachaButton::HandleExclamationMark() {
    const Ref<GachaUIManager> owner = GachaUIManager::Instance();
    // Without an owner there is nothing to act on, and the badge goes off.
    view_.exclamationMark->ToggleExlamation(owner && owner->HasAnyAction());
}

void AgeGachaButton::HandleOnButtonClick() {
    // The lock is tested again at the click, because the button stays visible while Mounts is
    // locked.
    if (!Extentions::IsFeatureUnlocked(FeatureType::Mounts)) return Toast("Unlocks at: Timeline 3, Era 3");
    const Ref<GachaEventManager> scheduler = GachaEventManager::Instance();
    if (!scheduler) return;
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    GachaEventWindow next;
    // A window that opened since the last refresh is open now, not due.
    if (scheduler->ActiveEventCount() == 0 && scheduler->TryGetNearestUpcomingWindow(next) && next.StartLocal <= now)
        scheduler->RefreshNow();
    // Counted again, as the refresh above may just have opened a window. If none is open, the
    // upcoming one is looked up afresh and its wait is shown: a start at 18:00 seen at 17:15 gives
    // 45 minutes. With nothing upcoming the click does nothing.
    if (scheduler->ActiveEventCount() > 0) {
        if (const Ref<GachaUIManager> owner = GachaUIManager::Instance()) owner->OpenPanel();
    } else if (scheduler->TryGetNearestUpcomingWindow(next)) {
        Toast("Event Opens in: " + Extentions::FormatTimeSpan(next.StartLocal - now));
    }
}

void BuildAgeGachaButton(Node& stack) {
    const GachaButtonView view = BuildGachaButtonView(stack);
    // The component sits on the button's own node, so the SetActive(false) in Start hides the
    // button itself.
    auto& button = view.button->node().Add<AgeGachaButton>(view);
    view.button->onClickBound.Add(button, &AgeGachaButton::HandleOnButtonClick);
    // The instance is used without a test, so UIManager has to exist before this button is built.
    UIManager::Instance()->hideRaceUIs.push_back(view.button->node());
}

}  // namespace qs
