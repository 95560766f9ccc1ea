/*
 * Runs the pets' build as a stored record: InitData loads it once or rolls the first bonuses, and
 * each build or changed lock is written back at once. The rules are in PetBuild, which gets the
 * tables and the random source with each call. InitData has to come first, since the slots are
 * made there.
 */
#include "game/companions/pets/pet_build_manager.h"

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

const PetBuildData& Catalogue() { return LoadAsset<PetBuildData>("data/pet_build.json"); }
const PetLevelRarityData& Table() {
    return LoadAsset<PetRarityTables>("data/pet_rarities.json").petBuildLevelRarityData;
}
float Draw01() { return Random::Value(); }

}  // namespace

const PetOthersData& PetBuildManager::Others() { return LoadAsset<PetOthersData>("data/pet_others.json"); }

void PetBuildManager::InitData() {
    if (std::exchange(isDataInitialized, true)) return;
    // The slots must exist before Load, which fills those it finds and never adds one.
    build_.slots.assign(CellCount, {});
    Load();
}

void PetBuildManager::Load() {
    const std::optional<PetBuildSave> stored = TryLoadRecord<PetBuildSave>(SaveKey);
    if (stored && !stored->slots.empty() && build_.Load(*stored)) return;
    // A new player, or a record that cannot be read: every slot open at the level gets a bonus.
    build_.ConfigureSlotsForLevel(Others(), build_.currentLevel, true, Table(), Catalogue(), Draw01);
    // Stored at once, so that the first bonuses are not rolled again at the next start.
    Save();
}

void PetBuildManager::Save() const { SaveRecord(SaveKey, build_.Save()); }

bool PetBuildManager::CheckIsThereEnoughCandy() const {
    return !build_.slots.empty() && static_cast<float>(Balance(CurrencyType::Candy)) >= build_.Price(Others());
}

PetBuildLockChange PetBuildManager::ToggleSlotLock(int slotIndex) {
    const PetBuildLockChange change = build_.ToggleLock(slotIndex);
    if (change == PetBuildLockChange::Changed) Save();
    return change;
}

bool PetBuildManager::BuildOnce() {
    const int price = build_.WholePrice(Others());
    if (Balance(CurrencyType::Candy) < price) return false;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Candy, price, "");
    // Progress comes before the roll: a level gained by this build already decides the rarities,
    // and slots that it opens get their bonus now.
    build_.AddProgress(Others(), price, Table(), Catalogue(), Draw01);
    build_.RollUnselected(Table(), Catalogue(), Draw01);
    Save();
    return true;
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetBuildPanelSave", PetBuildManager::SaveKey, ""}),
};

}  // namespace
}  // namespace qs
