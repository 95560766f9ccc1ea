#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace qs {

/// `{{"raid_type", "Tower"}, {"raid_difficulty", 3}}`
using AnalyticsParameters = std::vector<Json::Member>;

struct AnalyticsEvent {
    std::string name;
    int level = 0;
    std::string levelId;
    Json parameters;
};

/// Where events go, as `Slot<AnalyticsLog>()`: into a rotated file, one a line. Nothing leaves the machine.
class AnalyticsLog {
public:
    /// Narrows the file and its rotated part, which an earlier version may have left open to others.
    void Open(const std::filesystem::path& saveDir);
    void Add(AnalyticsEvent event);
    /// Those of the latest events that have this name, oldest first.
    /// For tests; nothing in the game reads the log back.
    std::vector<AnalyticsEvent> Recent(std::string_view name) const;

private:
    static constexpr std::size_t RecentCount = 256;
    static constexpr std::uintmax_t MaxFileBytes = 2 << 20;

    std::filesystem::path file_;
    std::deque<AnalyticsEvent> recent_;
};

/// Reporting never fails: an event that cannot be written is dropped.
namespace Analytics {

void Event(std::string_view name, int level, AnalyticsParameters parameters = {}, std::string_view levelId = {});
// These report "level_started", "level_completed", "level_failed" and "currency_transaction".
void LevelStarted(int level, std::string_view levelId, AnalyticsParameters parameters = {});
void LevelCompleted(int level, std::string_view levelId, AnalyticsParameters parameters = {});
void LevelFailed(int level, std::string_view levelId, AnalyticsParameters parameters = {});
void CurrencyTransaction(std::string_view currency, int level, std::int64_t amount, std::int64_t finalAmount,
                         std::string_view source);

/// Under which the save keeps `CurrentLevel`.
inline constexpr std::string_view CurrentLevelKey = "Tormalis.CurrentLevel";
/// The level last reported as started, also in an earlier launch; 0 before the first.
int CurrentLevel();

}  // namespace Analytics
}  // namespace qs
