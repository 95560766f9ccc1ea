#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"

namespace qs {

enum class GameplaySaveScope;
enum class PreviligeCardType;
enum class PreviligeCardRarity;
struct InventoryItem;

/// Keeps every balance. A change is stored at once, announced, shown on the currency bar and reported with its
/// `source`, a short lower-case reason such as "level_gain".
///
/// Each currency has a home scope. A change in any other scope reaches only the save.
class CurrencyManager : public MonoSingleton<CurrencyManager> {
public:
    /// What one wall block or money source pays.
    int BaseIncome = 10;
    CurrencyType baseCurrencyType = CurrencyType::Money;

    // Factors of the base income. They count from the next `HandleBaseIncome`.
    float incomeMultiplier = 1;
    float blessingIncomeMultiplier = 1;
    float prestigeCardIncomeMultiplier = 1;
    float talentIncomeMultiplier = 1;
    float mountIncomeMultiplier = 1;

    // Factors of what a run collected, paid out at the crash into the wall
    float talentPrestigePointIncomeMultiplier = 1;
    float talentDiamondIncomeMultiplier = 1;
    float talentGemIncomeMultiplier = 1;

    // What the features answer and hear, since currencies name none of them.

    static float NoRaceCoinBoost() { return 1.f; }

    /// What the race's boosts multiply the race coins of a run by; 1 without them.
    float (*raceCoinMultiplier)() = NoRaceCoinBoost;
    /// Raised when the prestige card raises the base income: the income upgrade shows its new value.
    Event<> OnPrestigeCardIncomeApplied;
    /// Raised when what the currency bar shows of a currency has changed: the bar hears it.
    Event<CurrencyType> OnCurrencyTextDue;

    void Init();

    /// `Coins` read 0 until their first change in the scene.
    int GetCurrencyCount(CurrencyType type) const;
    /// This and the one below read one profile whatever the mode, for tools and tests; nothing in the game calls them
    /// yet.
    int GetRaceEventCurrencyCount(CurrencyType type) const;
    int GetNormalCurrencyCount(CurrencyType type) const;

    void AddCurrency(CurrencyType type, int count, const std::string& source);
    void AddCurrencyToRaceEvent(CurrencyType type, int count, const std::string& source);
    void AddCurrencyToNormalProfile(CurrencyType type, int count, const std::string& source);
    void AddBaseIncome(const std::string& source);

    // A spend does not test the balance and may leave it negative: ask first.
    void SpendCurrency(CurrencyType type, int count, const std::string& source);
    /// Spends from the race's own balance in any mode; nothing in the game calls it yet.
    void SpendCurrencyFromRaceEvent(CurrencyType type, int count, const std::string& source);

    // These raise no event and report nothing.
    void SetCurrencyCount(CurrencyType type, int count);
    /// For tools and tests; nothing in the game sets the race's balance directly.
    void SetRaceEventCurrencyCount(CurrencyType type, int count);
    /// Sets the balance outside the race, for tools and tests; nothing in the game calls it.
    void SetNormalCurrencyCount(CurrencyType type, int count);
    void SetCurrencyCountInternal(CurrencyType type, int count, GameplaySaveScope scope, bool updateUi);

    /// What the run has gained so far.
    float GetCurrencyCountCollectedInLevel(CurrencyType type) const;
    const std::map<CurrencyType, int>& GetInLevelCollectedCurrencies() const { return collectedInLevelCounts; }
    void ClearInLevelCollectedCurrencies() { collectedInLevelCounts.clear(); }

    /// The item that pictures a currency, or null. It lasts as long as the scene.
    static const InventoryItem* GetInventoryItemByCurrencyType(CurrencyType type);
    /// For a list of rewards to come; nothing in the game calls it yet.
    static std::vector<const InventoryItem*> GetInventoryItemsByCurrencyTypes(const std::vector<CurrencyType>& types);

    // The era upgrade, the artifacts and the run's income cards share `incomeMultiplier`, and write it only here:
    // it is the era's factor times the artifacts', plus what each card added.
    void SetEraIncomeMultiplier(float factor);
    void SetArtifactIncomeMultiplier(float factor);
    void AddCardIncomeShare(float share);

    void HandleBaseIncome();
    int CalculateBaseIncome(int level) const;
    /// The income upgrade as the finish panel shows it.
    float GetMultiplierAmount() const;

    // Bonuses on what the run collected
    void AddAdditionalCurrencies();
    void GiveBonusesForRaidCard();
    void GiveBonusForRaceBoost();
    void MultiplyCollectedCurrencies();

private:
    void LateUpdate() override;

    void AddCurrencyInternal(CurrencyType type, int count, const std::string& source, GameplaySaveScope scope,
                             bool updateUi, bool trackInLevelCollection);
    void SpendCurrencyInternal(CurrencyType type, int count, const std::string& source, GameplaySaveScope scope);
    /// Writes a balance, and tells whether that was in its home scope.
    bool Store(CurrencyType type, int count, GameplaySaveScope scope);
    int Collected(CurrencyType type) const;
    /// Raises `OnCurrencyCountChanged`; in a run, where the wall changes the balances many times a frame and those who
    /// hear of it only show them, once at the end of the frame.
    void AnnounceChange();

    void SetPrestigeCardIncomeMultiplier();
    void HandleOnPrestigePriviligeCardPurchased(PreviligeCardType cardType, PreviligeCardRarity rarity);
    void ApplyPrestigeCardIncome();
    void HandleOnSuccessPanelOpened();

    std::map<CurrencyType, int> currencyCounts;
    std::map<CurrencyType, int> collectedInLevelCounts;
    void ComposeIncomeMultiplier();

    float eraIncome_ = 1;
    float artifactIncome_ = 1;
    std::vector<float> cardIncomeShares_;
    bool levelFailed_ = false;
    bool changeUnannounced_ = false;
};

/// What the player has of a currency.
inline int Balance(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencyCount(type); }

}  // namespace qs
