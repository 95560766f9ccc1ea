/*
 * Translates chest ids into currencies and reads and writes counts as their balances. Ids outside
 * 0 to 2 have no currency, so they count as 0 and setting them does nothing.
 */
#include "game/equipment/artifacts/artifact_chest_save_manager.h"

#include "game/core/currency/currency_manager.h"
#include "game/equipment/artifacts/artifact_rules.h"

namespace qs {
namespace {

constexpr int ChestKinds = 3;

}  // namespace

std::optional<CurrencyType> ArtifactChestSaveManager::TryGetCurrencyType(int chestId) {
    if (chestId < 0 || chestId >= ChestKinds) return std::nullopt;
    // Id 0 gives BronzeChest and id 2 the value two after it, so the three chest currencies have
    // to stay consecutive in the enum.
    return static_cast<CurrencyType>(static_cast<int>(CurrencyType::BronzeChest) + chestId);
}

int ArtifactChestSaveManager::GetChestCount(int chestId) const {
    const std::optional<CurrencyType> currency = TryGetCurrencyType(chestId);
    return currency ? ClampChestCount(Balance(*currency), maxCountPerChest) : 0;
}

void ArtifactChestSaveManager::SetChestCount(int chestId, int newCount) {
    const std::optional<CurrencyType> currency = TryGetCurrencyType(chestId);
    if (!currency) return;
    const int target = ClampChestCount(newCount, maxCountPerChest);
    // Compares the balance itself, not the capped count: with a cap of 5 and a balance of 8, a new
    // count of 0 spends all 8.
    const int balance = Balance(*currency);
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (balance > target) {
        currencies.SpendCurrency(*currency, balance - target, ChestCurrencySource);
    } else if (balance < target) {
        currencies.SetCurrencyCount(*currency, target);
    }
}

void ArtifactChestSaveManager::ClearSave() {
    for (int chestId = 0; chestId < ChestKinds; ++chestId) {
        // The optional holds a value here because the loop stays below ChestKinds.
        CurrencyManager::Instance()->SetCurrencyCount(*TryGetCurrencyType(chestId), 0);
    }
}

bool ArtifactChestSaveManager::CheckForAnyOpenableChest() const {
    for (const ArtifactChestDataSO& chest : Artifacts().chests) {
        if (GetChestCount(chest.chestId) > 0) return true;
    }
    return false;
}

}  // namespace qs
