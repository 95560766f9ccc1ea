#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"
#include "support/reported.h"

namespace qs {

class GameManager;

/// A game manager without a start-up, on an empty save, at noon on 10 March 2026.
class CoreTest : public EngineTest {
protected:
    CoreTest();

    static GameManager& Game();

    /// Adds a manager and initialises it, in place of any earlier one.
    template <class Manager>
    static Manager& Start() {
        if (const auto earlier = Manager::Instance()) earlier->Destroy();
        auto& manager = NewNode().Add<Manager>();
        manager.Init();
        return manager;
    }

    static void ActivateCard(const std::string& name) {
        Prefs::SetString("Card_" + name + "_Data", R"({"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"})");
    }
};

}  // namespace qs
