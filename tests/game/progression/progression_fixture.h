#pragma once

#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "services/publisher/analytics.h"
#include "support/game_test.h"

namespace qs {

class GameManager;

/// A player on level 4 of the first era, with the fly-over behind them.
class ProgressionFixture : public GameTest {
protected:
    ProgressionFixture() {
        game.Set("LevelNo", 3);
        game.Set("IsChapterNew", 0);
        game.Set("ReviewRequested", 1);
    }

    /// Into the second era, past its tutorials.
    void SetSecondEra() {
        game.Set("CurrentChapterIndex", 1);
        game.Set("PrestigeLevel", 2);
    }

    static void SwitchToRace();

    static GameManager& Game();
    static ChapterManager& Chapters() { return *ChapterManager::Instance(); }
    static PrestigeManager& Prestige() { return *PrestigeManager::Instance(); }

    /// The parameters of the one event of that name.
    static std::string ReportedJson(std::string_view name) {
        const auto events = Slot<AnalyticsLog>().Recent(name);
        return events.size() == 1 ? events.front().parameters.Dump() : fmt::format("{} events", events.size());
    }
};

}  // namespace qs
