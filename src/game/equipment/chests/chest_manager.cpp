#include "game/equipment/chests/chest_manager.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/ads/ad_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

// The cloud copy has never carried the chests.
const SavedKey SavedKeys[] = {SavedKey::DeviceOnly(ChestManager::CHEST_SAVE_DATA_KEY),
                              SavedKey::DeviceOnlyFamily("ChestOpenCount_")};

std::string OpenCountKey(ChestType chestType) { return fmt::format("ChestOpenCount_{}", EnumName(chestType)); }

CurrencyType KeyOf(ChestType chestType) {
    return chestType == ChestType::Epic ? CurrencyType::EpicChestKey : CurrencyType::RareChestKey;
}

std::string SourceOf(ChestType chestType) {
    return chestType == ChestType::Epic ? "epic_chest_open" : "rare_chest_open";
}

std::string Today() { return TimeManager::GetCurrentServerDateTime().Format("yyyy-MM-dd"); }

}  // namespace

void ChestManager::Init() {
    for (const ChestConfig& config : Config().chestConfigs) {
        openCounts[config.chestType] = Prefs::GetInt(OpenCountKey(config.chestType));
    }
    gearDatas.clear();
    for (const GearData& gear : Config().gearDatas) {
        if (!gear.isSTier) gearDatas.push_back(&gear);
    }
    LoadChestData();
    CheckAndUpdateDailyFreeChest();
}

void ChestManager::LoadChestData() {
    if (const auto stored = TryLoadRecord<ChestSaveData>(CHEST_SAVE_DATA_KEY)) {
        chestSaveData = *stored;
        return;
    }
    chestSaveData = {.lastFreeChestResetDate = Today()};
    SaveChestData();
}

void ChestManager::SaveChestData() const { SaveRecord(CHEST_SAVE_DATA_KEY, chestSaveData); }

void ChestManager::CheckAndUpdateDailyFreeChest() {
    if (chestSaveData.ResetIfNewDay(Today())) SaveChestData();
}

const ChestConfig* ChestManager::GetChestConfig(ChestType chestType) const {
    return FindChestConfig(Config().chestConfigs.Rows(), chestType);
}

int ChestManager::GetChestOpenCount(ChestType chestType) const {
    return openCounts.contains(chestType) ? openCounts.at(chestType) : 0;
}

bool ChestManager::CanAffordChest(ChestType chestType) const {
    const ChestConfig* config = GetChestConfig(chestType);
    return config && (Balance(CurrencyType::Gems) >= config->gemCost || Balance(KeyOf(chestType)) > 0);
}

void ChestManager::HandleOnPurchaseButtonClicked(ChestType chestType) {
    const ChestConfig* config = GetChestConfig(chestType);
    const int keys = Balance(KeyOf(chestType));
    if (config && keys > 0) {
        const int count = ChestsPerTap(keys, isChestOpeningOverriden);
        CurrencyManager::Instance()->SpendCurrency(KeyOf(chestType), count, SourceOf(chestType));
        OpenChest(chestType, count);
    } else if (CanAffordChest(chestType)) {
        OpenChestWithGems(chestType);
    } else {
        ShopManager::Instance()->OpenPanel(ShopSectionType::GemsSection);
    }
}

void ChestManager::OpenChestWithGems(ChestType chestType) {
    const ChestConfig* config = GetChestConfig(chestType);
    if (!config || Balance(CurrencyType::Gems) < config->gemCost) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Gems, config->gemCost, SourceOf(chestType));
    OpenChest(chestType, 1);
}

void ChestManager::HandleOnRewardedAdButtonClicked(ChestType chestType) {
    const auto type = chestType == ChestType::Epic ? RewardedAdType::OpenEpicChest : RewardedAdType::OpenRareChest;
    AdManager::Instance()->ShowRewarded({this, [this, chestType] { OpenChest(chestType, 1); }}, {}, type);
}

void ChestManager::HandleOnRareFreeClaimButtonClicked() {
    if (chestSaveData.freeClaimed) return;
    chestSaveData = {.freeClaimed = true, .lastFreeChestResetDate = Today()};
    SaveChestData();
    OpenChest(ChestType::Rare, 1);
}

void ChestManager::OpenChest(ChestType chestType, int openCount) {
    const ChestConfig* config = GetChestConfig(chestType);
    if (!config) return;
    GameManager& game = *GameManager::Instance();
    Analytics::Event(chestType == ChestType::Epic ? "epic_chest_opened" : "rare_chest_opened", AnalyticsLevel());
    (chestType == ChestType::Epic ? game.OnEpicChestOpened : game.OnRareChestOpened).Invoke(openCount);
    Log::Info("Opened {} chest. Open Count: {}", EnumName(chestType), openCount);

    std::vector<ChestRewardType> yields;
    for (int i = 0; i < openCount; ++i) {
        int& count = openCounts[chestType];
        count = SaturatingAdd(count, 1);
        Prefs::SetInt(OpenCountKey(chestType), count);
        if (const auto yield = OpeningYield(*config, count, Random::Value())) yields.push_back(*yield);
    }
    const std::vector<ChestOpeningEntry> entries = GiveRewards(yields, chestType);
    // TODO(equipment/chests): the opening panel, which shows them one by one before this list.
    RewardsPanel::Instance()->DisplayRewards(entries);
}

std::vector<ChestOpeningEntry> ChestManager::GiveRewards(const std::vector<ChestRewardType>& yields,
                                                         ChestType chestType) {
    std::vector<ChestOpeningEntry> entries;
    if (isChestOpeningOverriden) {
        if (Count(gearDatas) > 1) entries.push_back(GiveGear(*gearDatas[1], Rarity::Base));
        return entries;
    }
    for (const ChestRewardType yield : yields) {
        if (yield == ChestRewardType::Item) {
            const int stones = GearStonesOf(chestType);
            CurrencyManager::Instance()->AddCurrency(CurrencyType::GearStone, stones, "chest_opening");
            entries.push_back(
                InventoryItemEntry{CurrencyManager::GetInventoryItemByCurrencyType(CurrencyType::GearStone), stones});
        } else if (!gearDatas.empty()) {
            entries.push_back(GiveGear(*Random::Pick(gearDatas), RarityOf(yield)));
        }
    }
    return entries;
}

ChestOpeningEntry ChestManager::GiveGear(const GearData& gear, Rarity rarity) {
    GearPanel::Instance()->AddGear({rarity, gear.gearID});
    return GearEntry{&gear, rarity};
}

}  // namespace qs
