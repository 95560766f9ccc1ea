/*
 * Keeps the player's balances, works out the base income and tallies what a run collects. Changes
 * to a balance pass through Store, which writes the save and refreshes the cached count when the
 * scope is the currency's home. During play the general change event waits for LateUpdate, and
 * analytics wait for the success panel, which reports the tally. Init needs a live GameManager,
 * since it subscribes to its events.
 */
#include "game/core/currency/currency_manager.h"

#include <algorithm>
#include <utility>

#include "game/core/cards/card_state.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

using enum CurrencyType;
using Scope = GameplaySaveScope;

constexpr int FirstBaseIncome = 10;
constexpr int BaseIncomePerLevel = 2;
constexpr float ShownMultiplierPerLevel = 0.1f;
constexpr float PrestigeCardIncome = 1.2f;
constexpr float PrestigeCardRunBonus = 0.25f;

// The scope whose balance the cache mirrors. Gems and growth event tickets belong to the normal
// profile even while a race is played.
Scope HomeScope(CurrencyType type) {
    if (type == RaceEnergy || type == RaceCoin) return Scope::RaceEvent;
    if (type == Gems || type == GrowthEventTicket) return Scope::NormalProfile;
    return Scope::ActiveGameplay;
}

// Only ActiveGameplay is redirected to the home scope; a scope named outright is kept. Gems asked
// for with ActiveGameplay resolve to NormalProfile, but with RaceEvent they stay there.
Scope ResolveCurrencyScope(CurrencyType type, Scope scope) {
    return scope == Scope::ActiveGameplay ? HomeScope(type) : scope;
}

int ReadCurrencyCount(CurrencyType type, Scope scope) {
    return GameplaySaveScopeStorage::GetInt(GetCurrencyKey(type), 0, ResolveCurrencyScope(type, scope));
}

int IncomeLevel() { return GameplaySaveScopeStorage::GetInt("IncomeLevel", 0, Scope::ActiveGameplay); }

bool IsPlaying() { return GameManager::GetGameState() == GameState::Playing; }

/// The energy manager reports the real energy under the same name.
void Report(CurrencyType type, std::int64_t amount, int balance, const std::string& source) {
    if (type != Energy) Analytics::CurrencyTransaction(CurrencyName(type), AnalyticsLevel(), amount, balance, source);
}

int Share(int amount, float factor) { return SaturateToInt(static_cast<float>(amount) * factor); }

}  // namespace

void CurrencyManager::Init() {
    GameManager& game = *GameManager::Instance();
    HandleBaseIncome();
    baseCurrencyType = game.IsRaceGameMode() ? RaceCoin : Money;

    game.OnIncomeUpgraded.Add(this, &CurrencyManager::HandleBaseIncome);
    game.OnSpecialUpgradeLeveledUp.Add(this, &CurrencyManager::HandleBaseIncome);
    game.OnCrashedIntoLevelEndObstacle.Add(this, &CurrencyManager::AddAdditionalCurrencies);
    game.OnGameInitialized.Add(this, &CurrencyManager::SetPrestigeCardIncomeMultiplier);
    game.OnPriviligeCardPurchased.Add(this, &CurrencyManager::HandleOnPrestigePriviligeCardPurchased);
    // Remembered because the success panel's handler has no other sign of how the level ended.
    game.OnLevelFailed.Add(this, [this] { levelFailed_ = true; });
    game.OnSuccessPanelOpened.Add(this, &CurrencyManager::HandleOnSuccessPanelOpened);

    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        // A type already in the map was stored before Init ran, so its balance and tally are kept.
        // Coins get no entry here, and GetCurrencyCount gives 0 for them until something stores
        // some.
        if (type == Coins || currencyCounts.contains(type)) continue;
        currencyCounts[type] = ReadCurrencyCount(type, Scope::ActiveGameplay);
        collectedInLevelCounts[type] = 0;
    }
}

// Balances

int CurrencyManager::GetCurrencyCount(CurrencyType type) const {
    const auto entry = currencyCounts.find(type);
    return entry == currencyCounts.end() ? 0 : entry->second;
}

// Reads the save directly, because the cache holds just one balance for each type, that of its
// home scope.
int CurrencyManager::GetRaceEventCurrencyCount(CurrencyType type) const {
    return ReadCurrencyCount(type, Scope::RaceEvent);
}

int CurrencyManager::GetNormalCurrencyCount(CurrencyType type) const {
    return ReadCurrencyCount(type, Scope::NormalProfile);
}

void CurrencyManager::AddCurrency(CurrencyType type, int count, const std::string& source) {
    AddCurrencyInternal(type, count, source, Scope::ActiveGameplay, true, true);
}

void CurrencyManager::AddCurrencyToRaceEvent(CurrencyType type, int count, const std::string& source) {
    AddCurrencyInternal(type, count, source, Scope::RaceEvent, true, false);
}

void CurrencyManager::AddCurrencyToNormalProfile(CurrencyType type, int count, const std::string& source) {
    // The text event is held back while a race is active, as the change is then to the profile
    // that is not being played.
    AddCurrencyInternal(type, count, source, Scope::NormalProfile, !GameplaySaveScopeStorage::IsRaceGameplayActive(),
                        false);
}

void CurrencyManager::AddBaseIncome(const std::string& source) { AddCurrency(baseCurrencyType, BaseIncome, source); }

void CurrencyManager::SpendCurrency(CurrencyType type, int count, const std::string& source) {
    SpendCurrencyInternal(type, count, source, Scope::ActiveGameplay);
}

void CurrencyManager::SpendCurrencyFromRaceEvent(CurrencyType type, int count, const std::string& source) {
    SpendCurrencyInternal(type, count, source, Scope::RaceEvent);
}

void CurrencyManager::SetCurrencyCount(CurrencyType type, int count) {
    SetCurrencyCountInternal(type, count, Scope::ActiveGameplay, true);
}

void CurrencyManager::SetRaceEventCurrencyCount(CurrencyType type, int count) {
    SetCurrencyCountInternal(type, count, Scope::RaceEvent, true);
}

void CurrencyManager::SetNormalCurrencyCount(CurrencyType type, int count) {
    SetCurrencyCountInternal(type, count, Scope::NormalProfile, !GameplaySaveScopeStorage::IsRaceGameplayActive());
}

void CurrencyManager::AddCurrencyInternal(CurrencyType type, int count, const std::string& source, Scope scope,
                                          bool updateUi, bool trackInLevelCollection) {
    // Starts from the saved balance of the given scope, not from the cache, which may stand for
    // another scope. The sum stops at the limits of int.
    const int balance = SaturatingAdd(ReadCurrencyCount(type, scope), count);
    if (Store(type, balance, scope)) {
        if (trackInLevelCollection && IsPlaying()) collectedInLevelCounts[type] = SaturatingAdd(Collected(type), count);
        AnnounceChange();
        // Unlike the general change event, this one goes out at once even during a run.
        GameManager::Instance()->OnCurrencyCountChangedByType.Invoke(type, count);
        if (updateUi) OnCurrencyTextDue.Invoke(type);
    }
    // What a run gains is reported in one go when it has ended.
    if (!IsPlaying()) Report(type, count, balance, source);
}

void CurrencyManager::SpendCurrencyInternal(CurrencyType type, int count, const std::string& source, Scope scope) {
    // Subtracting as double keeps extreme values from overflowing int. Nothing stops at zero: 30
    // less 50 is stored as -20, so whether the balance covers the price is for the caller to
    // check.
    const int balance = SaturateToInt(static_cast<double>(ReadCurrencyCount(type, scope)) - count);
    if (Store(type, balance, scope)) {
        AnnounceChange();
        GameManager::Instance()->OnCurrencyCountSpent.Invoke(type, count);
        OnCurrencyTextDue.Invoke(type);
    }
    // Widened before the sign is turned, because the negative of the lowest int does not fit an
    // int.
    if (!IsPlaying()) Report(type, -std::int64_t{count}, balance, source);
}

// Setting a balance is neither tallied, reported nor announced as a change; at most the text event
// goes out.
void CurrencyManager::SetCurrencyCountInternal(CurrencyType type, int count, Scope scope, bool updateUi) {
    if (Store(type, count, scope) && updateUi) OnCurrencyTextDue.Invoke(type);
}

void CurrencyManager::AnnounceChange() {
    // A run can change balances many times in a frame, so the changes are gathered into one event.
    if (IsPlaying()) {
        changeUnannounced_ = true;
        return;
    }
    GameManager::Instance()->OnCurrencyCountChanged.Invoke();
}

void CurrencyManager::LateUpdate() {
    // The flag is cleared before the event goes out, so a listener that changes a balance during
    // play raises it again for the next LateUpdate.
    if (std::exchange(changeUnannounced_, false)) GameManager::Instance()->OnCurrencyCountChanged.Invoke();
}

// Always writes the save, but returns true only when the cache changed as well. The callers send
// their events on that result, so RaceCoin written to NormalProfile is saved without any.
bool CurrencyManager::Store(CurrencyType type, int count, Scope scope) {
    const Scope resolved = ResolveCurrencyScope(type, scope);
    GameplaySaveScopeStorage::SetInt(GetCurrencyKey(type), count, resolved);
    if (resolved != HomeScope(type)) return false;
    currencyCounts[type] = count;
    return true;
}

// Reward items

const InventoryItem* CurrencyManager::GetInventoryItemByCurrencyType(CurrencyType type) {
    // The result points into the configuration's own list, so it must not be kept past a change to
    // those rows.
    const auto& items = Config().inventoryItems;
    const auto item = std::ranges::find(items, type, &InventoryItem::currencyType);
    return item == items.end() ? nullptr : &*item;
}

std::vector<const InventoryItem*> CurrencyManager::GetInventoryItemsByCurrencyTypes(
    const std::vector<CurrencyType>& types) {
    std::vector<const InventoryItem*> found;
    if (!GameManager::Instance()) return found;
    // The result follows the order of the request, then that of the table. A type asked for twice
    // yields its items twice.
    for (const CurrencyType type : types) {
        for (const InventoryItem& item : Config().inventoryItems) {
            if (item.currencyType == type) found.push_back(&item);
        }
    }
    return found;
}

// Base income

void CurrencyManager::SetEraIncomeMultiplier(float factor) {
    eraIncome_ = factor;
    ComposeIncomeMultiplier();
}

void CurrencyManager::SetArtifactIncomeMultiplier(float factor) {
    artifactIncome_ = factor;
    ComposeIncomeMultiplier();
}

void CurrencyManager::AddCardIncomeShare(float share) {
    // Shares are only ever appended here, so calling twice for the same card counts it twice.
    cardIncomeShares_.push_back(share);
    ComposeIncomeMultiplier();
}

// The cards' shares are added one by one, in the order they came, so that the figure is the same however it was
// reached.
void CurrencyManager::ComposeIncomeMultiplier() {
    // Shares add to the product and are not multiplied into it: an era factor of 2, an artifact
    // factor of 1.5 and shares of 0.25 and 0.5 give 3.75.
    incomeMultiplier = eraIncome_ * artifactIncome_;
    for (const float share : cardIncomeShares_) incomeMultiplier += share;
}

// The setters of the multipliers only store their factors. BaseIncome takes them in when this
// runs.
void CurrencyManager::HandleBaseIncome() { BaseIncome = CalculateBaseIncome(IncomeLevel()); }

int CurrencyManager::CalculateBaseIncome(int level) const {
    // The level is widened first, so a huge one cannot overflow. Level 5 gives 5 * 2 + 10 = 20,
    // which the Prestige card's 1.2 raises to 24 when the other factors are 1.
    const auto base = static_cast<float>(std::int64_t{level} * BaseIncomePerLevel + FirstBaseIncome);
    return SaturateToInt(base * incomeMultiplier * blessingIncomeMultiplier * prestigeCardIncomeMultiplier *
                         talentIncomeMultiplier * mountIncomeMultiplier);
}

float CurrencyManager::GetMultiplierAmount() const {
    // Level 5 gives 1.5. This figure takes no part in CalculateBaseIncome.
    return 1 + ShownMultiplierPerLevel * static_cast<float>(IncomeLevel());
}

void CurrencyManager::SetPrestigeCardIncomeMultiplier() {
    // Reset first, so that an earlier bonus does not outlast the card or carry over to a mode
    // without the normal meta systems.
    prestigeCardIncomeMultiplier = 1;
    if (GameManager::Instance()->UsesNormalMetaSystems() && IsPrivilegeCardActive(PreviligeCardType::Prestige)) {
        ApplyPrestigeCardIncome();
    }
}

void CurrencyManager::HandleOnPrestigePriviligeCardPurchased(PreviligeCardType cardType, PreviligeCardRarity) {
    if (!GameManager::Instance()->UsesNormalMetaSystems()) {
        // Where the normal meta systems are off, buying any card puts the factor back to 1. Where
        // they are on, a card other than Prestige leaves it alone.
        prestigeCardIncomeMultiplier = 1;
    } else if (cardType == PreviligeCardType::Prestige) {
        ApplyPrestigeCardIncome();
    }
}

void CurrencyManager::ApplyPrestigeCardIncome() {
    prestigeCardIncomeMultiplier = PrestigeCardIncome;
    OnPrestigeCardIncomeApplied.Invoke();
}

// What the run collected

int CurrencyManager::Collected(CurrencyType type) const {
    const auto entry = collectedInLevelCounts.find(type);
    return entry == collectedInLevelCounts.end() ? 0 : entry->second;
}

float CurrencyManager::GetCurrencyCountCollectedInLevel(CurrencyType type) const {
    return static_cast<float>(Collected(type));
}

void CurrencyManager::AddAdditionalCurrencies() {
    const std::pair<CurrencyType, float> talents[] = {{PrestigePoint, talentPrestigePointIncomeMultiplier},
                                                      {Diamonds, talentDiamondIncomeMultiplier},
                                                      {Gems, talentGemIncomeMultiplier}};
    for (const auto& [type, multiplier] : talents) {
        const int bonus = Share(Collected(type), multiplier - 1);
        // With 40 diamonds collected and a multiplier of 1.5, 20 more are added. If the state is
        // still Playing, AddCurrency puts them in the tally too, and later bonuses build on the
        // larger amount.
        if (multiplier > 1 && bonus > 0) AddCurrency(type, bonus, "talent_bonus");
    }
}

void CurrencyManager::GiveBonusesForRaidCard() {
    if (!IsPrivilegeCardActive(PreviligeCardType::Prestige)) return;
    for (const CurrencyType type : {PrestigePoint, Gems}) {
        if (Collected(type) > 0) AddCurrency(type, Share(Collected(type), PrestigeCardRunBonus), "raid_card_bonus");
    }
}

void CurrencyManager::GiveBonusForRaceBoost() {
    if (!GameplaySaveScopeStorage::IsRaceGameplayActive() || Collected(RaceCoin) <= 0) return;
    const float multiplier = raceCoinMultiplier();
    if (multiplier > 1) AddCurrency(RaceCoin, Share(Collected(RaceCoin), multiplier - 1), "race_boost_bonus");
}

void CurrencyManager::MultiplyCollectedCurrencies() {
    // AddCurrency can write to the tally while the state is Playing, so the loop walks a copy.
    // Each type is then raised by the amount it had at the start.
    const auto collected = collectedInLevelCounts;
    for (const auto& [type, amount] : collected) {
        // Adding the amount once more doubles what was collected; Coins and Gems are left out.
        if (amount >= 1 && type != Coins && type != Gems) AddCurrency(type, amount, "level_end_multiplication");
    }
}

void CurrencyManager::HandleOnSuccessPanelOpened() {
    // Done before the check for failure, so Coins leave the tally either way and are never part of
    // the report.
    collectedInLevelCounts.erase(Coins);
    // The same panel opens after a failure.
    if (levelFailed_) return;
    for (const auto& [type, amount] : collectedInLevelCounts) {
        // Gives the whole run's amount with the balance as it now stands. Report itself passes
        // over Energy.
        if (amount != 0) Report(type, amount, GetCurrencyCount(type), "collected_in_level");
    }
}

namespace {

/// Every balance; those of the race in its cycle.
std::vector<SavedKey> DeclareBalances() {
    std::vector<SavedKey> declared;
    // Counts through the raw values, so CurrencyType has to run from 0 without gaps up to
    // CurrencyTypeCount.
    for (int index = 0; index < CurrencyTypeCount; ++index) {
        const auto type = static_cast<CurrencyType>(index);
        const CloudHome home = HomeScope(type) == Scope::RaceEvent ? CloudHome::RaceCycle : CloudHome::PlainKey;
        declared.push_back(
            SavedKey::Carried({GetCurrencyKey(type), GetCurrencyKey(type), 0, CloudWritePolicy::AlwaysRestore, home}));
    }
    return declared;
}

// Built during static initialisation, so what DeclareBalances calls must not depend on another
// source file's dynamically initialised objects.
const std::vector<SavedKey> SavedKeys = DeclareBalances();

}  // namespace

}  // namespace qs
