#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace qs {

/// The bundle of one treasure.
struct TreasureReward {
    int coal = 0;
    int ruby = 0;
    int gem = 0;
    bool operator==(const TreasureReward&) const = default;
};

/// The stored form: the opened treasures, and the bundle given to each treasure, in parallel lists.
struct TreasureSaveData {
    int version = 2;
    std::vector<std::string> ids;
    std::vector<std::string> rewardIds;
    std::vector<int> rewardCoal;
    std::vector<int> rewardRuby;
    std::vector<int> rewardGem;
};
BOOST_DESCRIBE_STRUCT(TreasureSaveData, (), (version, ids, rewardIds, rewardCoal, rewardRuby, rewardGem))

/// Which treasures were opened and what each one holds, so that a treasure opens once and always shows the same bundle.
/// A treasure is known by its rectangle in stream rows, which stays while the window moves.
class TreasureSaveSystem {
public:
    static constexpr const char* PrefsKey = "TreasureCollected_V1";

    static std::string MakeId(int streamRowMin, int streamRowMax, int cMin, int cMax);

    bool IsCollected(const std::string& id) const { return !id.empty() && collected_.contains(id); }
    /// Saves when it is new.
    void MarkCollected(const std::string& id);
    /// None for an empty id or one that was never given a bundle.
    std::optional<TreasureReward> TryGetReward(const std::string& id) const;
    void SetReward(const std::string& id, const TreasureReward& reward, bool saveImmediately);
    bool HasAnyRewards() const { return !rewards_.empty(); }

    void LoadNow();
    void SaveNow() const;
    /// Forgets every treasure, for tools and tests; nothing in the game calls it.
    void ClearTreasureSaves();

private:
    std::set<std::string> collected_;
    std::map<std::string, TreasureReward> rewards_;
};

}  // namespace qs
