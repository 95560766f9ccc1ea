#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/storage/prefs.h"
#include "game/core/game_manager.h"
#include "services/publisher/analytics.h"
#include "support/engine_test.h"

namespace qs {

/// A game manager without a start-up, on an empty save, at noon on 10 March 2026.
class CoreTest : public EngineTest {
protected:
    CoreTest() {
        Clock::Set(DateTime(2026, 3, 10, 12));
        Clock::SetZone(TimeSpan{});
        NewNode().Add<GameManager>();
    }

    static GameManager& Game() { return *GameManager::Instance(); }

    /// Adds a manager and initialises it, in place of any earlier one.
    template <class Manager>
    static Manager& Start() {
        if (const auto earlier = Manager::Instance()) earlier->Destroy();
        auto& manager = NewNode().Add<Manager>();
        manager.Init();
        return manager;
    }

    static void ActivateCard(const std::string& name) {
        Prefs::SetString("Card_" + name + "_Data", R"({"IsActive":true})");
    }
};

/// The parameters of the analytics events of one name, each as its values in a row: "Money 50 150 gift".
inline std::vector<std::string> Reported(std::string_view name) {
    std::vector<std::string> rows;
    for (const AnalyticsEvent& event : Slot<AnalyticsLog>().Recent(name)) {
        std::string row;
        for (const auto& [key, value] : event.parameters.Members()) row += (row.empty() ? "" : " ") + ToJsonText(value);
        std::erase(row, '"');
        rows.push_back(row);
    }
    return rows;
}

}  // namespace qs
