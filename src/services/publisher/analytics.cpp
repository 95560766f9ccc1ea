/*
 * Records game events as lines of JSON and keeps the latest in memory. The functions in Analytics
 * build an event and pass it to the log's Add; LevelStarted also puts the level into the save,
 * where CurrentLevel finds it. Until Open has set a path, events stay in memory alone.
 */
#include "services/publisher/analytics.h"

#include "engine/base/clock.h"
#include "engine/base/context.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"

namespace qs {

void AnalyticsLog::Open(const std::filesystem::path& saveDir) {
    file_ = saveDir / "analytics.jsonl";
    KeepToOwnerWithKin(file_);
}

void AnalyticsLog::Add(AnalyticsEvent event) {
    if (!file_.empty()) {
        // The line is built from the event here, before the move below leaves it emptied.
        const Json line = Json::Object({{"time", Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ")},
                                        {"event", event.name},
                                        {"level", event.level},
                                        {"level_id", event.levelId},
                                        {"parameters", event.parameters}});
        AppendLine(file_, line.Dump(), MaxFileBytes);
    }
    // Makes room before adding, so the list holds 256 events at most and the 257th pushes out the
    // first.
    if (recent_.size() == RecentCount) recent_.pop_front();
    recent_.push_back(std::move(event));
}

std::vector<AnalyticsEvent> AnalyticsLog::Recent(std::string_view name) const {
    std::vector<AnalyticsEvent> events;
    for (const AnalyticsEvent& event : recent_) {
        if (event.name == name) events.push_back(event);
    }
    return events;
}

namespace Analytics {

int CurrentLevel() { return Prefs::GetInt(CurrentLevelKey); }

// Copies the name and the level id into strings, because the event outlives the views passed in.
void Event(std::string_view name, int level, AnalyticsParameters parameters, std::string_view levelId) {
    Slot<AnalyticsLog>().Add({std::string(name), level, std::string(levelId), Json::Object(std::move(parameters))});
}

void LevelStarted(int level, std::string_view levelId, AnalyticsParameters parameters) {
    // Completing or failing the level does not clear this, so CurrentLevel keeps naming it until
    // another one starts.
    Prefs::SetInt(CurrentLevelKey, level);
    Event("level_started", level, std::move(parameters), levelId);
}

void LevelCompleted(int level, std::string_view levelId, AnalyticsParameters parameters) {
    Event("level_completed", level, std::move(parameters), levelId);
}

void LevelFailed(int level, std::string_view levelId, AnalyticsParameters parameters) {
    Event("level_failed", level, std::move(parameters), levelId);
}

void CurrencyTransaction(std::string_view currency, int level, std::int64_t amount, std::int64_t finalAmount,
                         std::string_view source) {
    Event("currency_transaction", level,
          {{"currency", currency}, {"amount", amount}, {"final_amount", finalAmount}, {"source", source}});
}

}  // namespace Analytics
}  // namespace qs
