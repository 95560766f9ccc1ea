// The stock of the tools, which are currencies: their counters, the pickaxes that come back over time, and the tools
// granted by rewards, adverts and offers.

#include "game/mine/mine_tool_drag_controller.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/mine/mine_grid_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

// The saved stamp and the present time both come from the server's clock, so their difference is
// meaningful across sessions.
double Now() { return static_cast<double>(TimeManager::GetCurrentServerUnixSeconds()); }

const char* ConsumeSource(ToolKind kind) {
    switch (kind) {
        case ToolKind::Dynamite: return "consume_dynamite";
        case ToolKind::Drill: return "consume_drill";
        // Leaves the switch for the return below, which also serves any value not listed here.
        case ToolKind::Pickaxe: break;
    }
    return "consume_pickaxe";
}

MineGridManager& Manager() { return *MineGridManager::Instance(); }

}  // namespace

CurrencyType MineToolDragController::CurrencyOf(ToolKind kind) {
    switch (kind) {
        case ToolKind::Dynamite: return CurrencyType::Dynamite;
        case ToolKind::Drill: return CurrencyType::Drill;
        case ToolKind::Pickaxe: break;
    }
    return CurrencyType::Pickaxe;
}

bool MineToolDragController::HasStock(ToolKind kind) const { return Balance(CurrencyOf(kind)) > 0; }

void MineToolDragController::Init() {
    // Has to come first: CatchUp reckons with the cap and interval set here, and with the stamp
    // loaded next.
    SetPickaxeRegen();
    LoadPickaxeRegenStamp();
    // A race keeps its own pickaxes; the refill belongs to the normal profile and waits for it. The game turns normal
    // as a race is left, while the race's scene and its stock still fade out: the scene's own mode decides.
    raceScene_ = InRaceMode();
    if (!raceScene_) {
        // Pays for the time away. With an interval of 600 seconds, one pickaxe per interval and 40
        // of 50 in stock, 3100 seconds give 5 pickaxes and move the stamp on by 3000, so the other
        // 100 still count.
        if (const int add = regen_.CatchUp(Balance(CurrencyType::Pickaxe), Now()); add > 0) GrantPickaxes(add);
    }
    UpdateAllUIImmediate();
    UpdateAdGates();
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &MineToolDragController::HandleSecondsTick);
    // A tool already armed is kept. Otherwise the first one in stock is taken, pickaxe before
    // drill before dynamite, and with no stock at all the pickaxe is armed, so armed_ has a value
    // from here on.
    if (!armed_) {
        for (const ToolKind kind : {ToolKind::Pickaxe, ToolKind::Drill, ToolKind::Dynamite}) {
            if (HasStock(kind)) {
                armed_ = kind;
                break;
            }
        }
        if (!armed_) armed_ = ToolKind::Pickaxe;
        SetAfterArmed(armed_);
    }
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Add(this,
                                                             &MineToolDragController::HandleOnPreviligeCardActivated);
}

void MineToolDragController::SetDefaultDPD() {
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.SetCurrencyCount(CurrencyType::Dynamite, 0);
    // Fills up to the cap in force, which is 50 until SetPickaxeRegen has added what the settings,
    // talents and card give.
    currencies.SetCurrencyCount(CurrencyType::Pickaxe, pickaxeMax);
    currencies.SetCurrencyCount(CurrencyType::Drill, 0);
    UpdateAllUIImmediate();
    UpdateAdGates();
}

void MineToolDragController::SetPickaxeRegen() {
    const GameConfig& config = Config();
    const MineSettings& settings = config.mineSettings;
    const auto talents = TalentManager::Instance();
    // Worked out from the settings each time and not added to the old value, so a repeated call
    // cannot count a bonus twice. Settings of 50, talents of 5 and a card of 10 give 65.
    pickaxeMax = (talents ? talents->SumInEffect(TalentType::PickaxeCount) : 0) + settings.pickaxeMax;
    double interval = settings.pickaxeRegenIntervalSec;
    if (PrivelageCardsManager::IsCardActive(PreviligeCardType::Mine, PreviligeCardRarity::Basic)) {
        pickaxeMax += config.mineCardData.pickaxeCapIncrease;
        // The interval has to stay above zero, as the clock grants nothing at zero or below.
        interval -= config.mineCardData.pickAxeReplenishTimeReduction;
    }
    // Only the settings are replaced. The stamp stays, so time already waited counts towards the
    // new interval.
    regen_.settings = {.pickaxeMax = pickaxeMax,
                       .pickaxeRegenAmount = settings.pickaxeRegenAmount,
                       .pickaxeRegenIntervalSec = interval,
                       .pickaxeRegenWhileOffline = settings.pickaxeRegenWhileOffline};
    UpdateAllUIImmediate();
}

void MineToolDragController::HandleOnPreviligeCardActivated(PreviligeCardType cardType, PreviligeCardRarity rarity) {
    // A mine card of any rarity passes; SetPickaxeRegen itself checks whether the Basic one is
    // active.
    if (cardType != PreviligeCardType::Mine) return;
    Log::Info("HandleOnPreviligeCardActivated:  Mine: {} - {}", EnumName(cardType), EnumName(rarity));
    SetPickaxeRegen();
}

void MineToolDragController::LoadPickaxeRegenStamp() {
    // With no readable stamp the wait starts now, so nothing is paid for time before it.
    regen_.stamp = ParseStamp(Prefs::GetString(PickaxeRegenClock::StampKey)).value_or(Now());
}

void MineToolDragController::SavePickaxeRegenStampNow() const {
    Prefs::SetString(PickaxeRegenClock::StampKey, StampText(regen_.stamp));
    Prefs::Flush();
}

// The clock has moved its stamp before this is called, so the stamp is saved along with the stock.
// Without that, the next CatchUp would start from the old stamp and pay for the same intervals
// again.
void MineToolDragController::GrantPickaxes(int add) {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Pickaxe, add, "pickaxe_regen");
    UpdateAllUIImmediate();
    UpdateAdGates();
    SavePickaxeRegenStampNow();
    Manager().saveSystem.SaveNow();
}

void MineToolDragController::HandleSecondsTick() {
    // Neither the stock nor the stamp moves in a race, so the time spent there is made up by
    // CatchUp at the next Init outside one, if the settings allow the refill offline.
    if (raceScene_) return;
    const int balance = Balance(CurrencyType::Pickaxe);
    const PickaxeRegenClock::Tick tick = regen_.OnSecond(balance, Now());
    if (tick.add > 0) {
        GrantPickaxes(tick.add);
        // The refill takes over the choice only when both other tools are empty; while either has
        // stock, the armed tool stays as it is.
        if (armed_ != ToolKind::Pickaxe && !HasStock(ToolKind::Drill) && !HasStock(ToolKind::Dynamite)) {
            armed_ = ToolKind::Pickaxe;
            SetAfterArmed(armed_);
        }
    }
    // The clock also asks for this without a grant, now and then during the wait, so that the
    // stored stamp stays recent.
    if (tick.saveStamp) SavePickaxeRegenStampNow();
    UpdatePickaxeTimerUI();
}

void MineToolDragController::AddDynamite(int count) {
    // A count of zero or less changes nothing and does not save either; the other two Add methods
    // keep the same rule.
    if (count <= 0) return;
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Dynamite, count, "add_dynamite_in_grid_area");
    HandleUI();
}

void MineToolDragController::AddDrill(int count) {
    if (count <= 0) return;
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Drill, count, "add_drill_in_grid_area");
    HandleUI();
}

void MineToolDragController::AddPickaxe(int count) {
    if (count <= 0) return;
    // The count is passed on in full: pickaxeMax limits the refill, not what is found.
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Pickaxe, count, FoundPickaxesSource);
    HandleUI();
}

void MineToolDragController::HandleUI() {
    UpdateAllUIImmediate();
    UpdateAdGates();
    Manager().saveSystem.SaveNow();
}

void MineToolDragController::UpdateAllUIImmediate() {
    // One counter answers for all three. A view must bring either all of them or none; before Bind
    // there are none, and this part is skipped.
    if (view_.tools[0].count) {
        view_.Of(ToolKind::Dynamite).count->SetText(std::to_string(Balance(CurrencyType::Dynamite)));
        view_.Of(ToolKind::Pickaxe).count->SetText(fmt::format("{}/{}", Balance(CurrencyType::Pickaxe), pickaxeMax));
        view_.Of(ToolKind::Drill).count->SetText(std::to_string(Balance(CurrencyType::Drill)));
    }
    UpdatePickaxeTimerUI();
}

void MineToolDragController::UpdateAdGates() {
    // The pickaxe has no gate, as it comes back over time and TryWatchRewarded turns it away.
    for (const ToolKind kind : {ToolKind::Dynamite, ToolKind::Drill}) {
        const MineToolButtonView& tool = view_.Of(kind);
        const bool gated = !HasStock(kind);
        if (tool.adGate) tool.adGate->SetScale(gated ? 1.f : 0.f);
        // The advert stands where the counter would, and tells as much as its 0 would.
        if (tool.adGate && tool.count) tool.count->node().SetActive(!gated);
    }
}

void MineToolDragController::UpdatePickaxeTimerUI() {
    // The panel answers for its text as well, so a view with a panel must also have the text.
    if (!view_.pickaxeTimerPanel) return;
    const bool shown = regen_.ShowsCountdown(Balance(CurrencyType::Pickaxe));
    view_.pickaxeTimerPanel->SetActive(shown);
    view_.pickaxeTimerText->SetText(
        shown ? SpriteTag(TextSprite::Clock) + " " + FormatCountdown(regen_.Remaining(Now())) : "");
}

void MineToolDragController::TryWatchRewarded(ToolKind kind) {
    const auto ads = AdManager::Instance();
    if (!ads || kind == ToolKind::Pickaxe) return;
    if (kind == ToolKind::Drill) {
        // Nothing is added here: the drill comes when the ad manager runs the callback, and
        // AddDrill then updates the gates and saves.
        ads->ShowRewarded({this, [this] { AddDrill(1); }}, {}, RewardedAdType::DrillClaim);
    } else {
        ads->ShowRewarded({this, [this] { AddDynamite(1); }}, {}, RewardedAdType::DynamiteClaim);
    }
}

void MineToolDragController::Consume(ToolKind kind) {
    // With none left nothing is spent, yet the counters are still refreshed and the save still
    // made, which EndDragAction relies on to keep the digging.
    if (HasStock(kind)) CurrencyManager::Instance()->SpendCurrency(CurrencyOf(kind), 1, ConsumeSource(kind));
    HandleUI();
}

}  // namespace qs
