/*
 * Keeps two tables in memory, the opened ids and the bundle of each id, and stores both as one
 * record under a single key. A save always writes both tables whole, so a bundle set without
 * saving reaches storage with the next save. Loading empties both tables first, so whatever was
 * not saved by then is gone.
 */
#include "game/mine/treasure_save.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/record.h"
#include "game/persistence/saved_keys.h"

namespace qs {

// MakeId(12, 14, 3, 5) gives "sr:12-14|c:3-5". The text is the stored identity, so another format
// would no longer match saved entries.
std::string TreasureSaveSystem::MakeId(int streamRowMin, int streamRowMax, int cMin, int cMax) {
    return fmt::format("sr:{}-{}|c:{}-{}", streamRowMin, streamRowMax, cMin, cMax);
}

void TreasureSaveSystem::MarkCollected(const std::string& id) {
    // A repeated id is not inserted again, so it costs no write.
    if (!id.empty() && collected_.insert(id).second) SaveNow();
}

std::optional<TreasureReward> TreasureSaveSystem::TryGetReward(const std::string& id) const {
    const auto found = rewards_.find(id);
    if (found == rewards_.end()) return std::nullopt;
    return found->second;
}

void TreasureSaveSystem::SetReward(const std::string& id, const TreasureReward& reward, bool saveImmediately) {
    if (id.empty()) return;
    rewards_[id] = reward;
    if (saveImmediately) SaveNow();
}

void TreasureSaveSystem::LoadNow() {
    collected_.clear();
    rewards_.clear();
    const auto record = TryLoadRecord<TreasureSaveData>(PrefsKey);
    if (!record) return;
    for (const std::string& id : record->ids) {
        if (!id.empty()) collected_.insert(id);
    }
    // The shortest list sets the count: three ids with two gem values load two bundles, and no
    // index runs past a list.
    const std::size_t n = std::min(
        {record->rewardIds.size(), record->rewardCoal.size(), record->rewardRuby.size(), record->rewardGem.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (!record->rewardIds[i].empty())
            rewards_[record->rewardIds[i]] = {record->rewardCoal[i], record->rewardRuby[i], record->rewardGem[i]};
    }
}

void TreasureSaveSystem::SaveNow() const {
    TreasureSaveData record{.ids = {collected_.begin(), collected_.end()}};
    // One pass fills all four lists, which keeps index i on the same treasure in each.
    for (const auto& [id, reward] : rewards_) {
        record.rewardIds.push_back(id);
        record.rewardCoal.push_back(reward.coal);
        record.rewardRuby.push_back(reward.ruby);
        record.rewardGem.push_back(reward.gem);
    }
    SaveRecord(PrefsKey, record);
}

void TreasureSaveSystem::ClearTreasureSaves() {
    collected_.clear();
    rewards_.clear();
    Prefs::DeleteKey(PrefsKey);
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"TreasureCollectedV1", TreasureSaveSystem::PrefsKey, ""})};

}  // namespace

}  // namespace qs
