/*
 * Keeps a use count and a server date for each button type, loaded by `Init` and written back by
 * `RegisterUse`. Queries and uses both pass through `ResetIfNewDay`, so an outdated count is
 * dropped before it is read or raised.
 */
#include "game/ads/daily_limited_button_manager.h"

#include "engine/storage/record.h"
#include "game/core/time/server_day.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

struct ButtonUsageEntry {
    DailyLimitedButtonManager::ButtonType buttonType{};
    ButtonUsageData usageData;
};
BOOST_DESCRIBE_STRUCT(ButtonUsageEntry, (), (buttonType, usageData))

struct UsageSaveData {
    std::vector<ButtonUsageEntry> entries;
};
BOOST_DESCRIBE_STRUCT(UsageSaveData, (), (entries))

}  // namespace

// Replaces whatever is in memory; if the record lists a type twice, the later entry wins.
void DailyLimitedButtonManager::Init() {
    usageDict.clear();
    for (const ButtonUsageEntry& entry : LoadRecord<UsageSaveData>(SaveKey).entries)
        usageDict[entry.buttonType] = entry.usageData;
}

int DailyLimitedButtonManager::GetRemainingUses(ButtonType type) {
    // A count of 3 is clamped to 2 and leaves 0 uses; a stored -1 is taken as 0 and leaves 2.
    return MaxUsesPerDay - std::clamp(ResetIfNewDay(type).usageCount, 0, MaxUsesPerDay);
}

void DailyLimitedButtonManager::RegisterUse(ButtonType type) {
    ButtonUsageData& usage = ResetIfNewDay(type);
    // The sum stops at the largest int; a count that wrapped to a negative would be clamped to 0
    // and free the button again.
    usage.usageCount = SaturatingAdd(usage.usageCount, 1);
    Save();
}

ButtonUsageData& DailyLimitedButtonManager::ResetIfNewDay(ButtonType type) {
    const std::string today = TimeManager::GetCurrentServerDateTime().Format("yyyyMMdd");
    ButtonUsageData& usage = usageDict[type];
    if (IsLaterDay(usage.lastUsedUtcDate, today)) usage = {today, 0};
    return usage;
}

void DailyLimitedButtonManager::Save() const {
    UsageSaveData save;
    for (const auto& [type, usage] : usageDict) save.entries.push_back({type, usage});
    SaveRecord(SaveKey, save);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"DailyLimitedButtons", DailyLimitedButtonManager::SaveKey, "", CloudWritePolicy::ExistingOnly})};

}  // namespace

}  // namespace qs
