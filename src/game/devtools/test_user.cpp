/*
 * Decides who gets the debug tools and switches them on at scene start. The test-user check
 * combines the build's flag with a setting, unless an override answers first. The remote switch is
 * a separate way to the console and does not ask that check. Both share one gate state, which
 * holds the override and the launch's decision.
 */
#include "game/devtools/test_user.h"

#include "engine/base/context.h"
#include "engine/scene/scene.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/debug_rules.h"
#include "services/publisher/remote_config.h"
#include "services/publisher/settings.h"

// Both are given by the build; nothing read at run time can change them.
#ifndef QUILLSTONE_TEST_BUILD
#define QUILLSTONE_TEST_BUILD 0
#endif
#ifndef QUILLSTONE_EDITOR
#define QUILLSTONE_EDITOR 0
#endif

namespace qs {
namespace {

struct GateState {
    TestFlightChecker::Override override;
    /// Of the first `DebuggerManager` of the launch.
    bool decided = false;
    bool consoleStarted = false;
};

GateState& Gate() { return Slot<GateState>(); }

}  // namespace

bool BuildFlags::BuiltForTesting() { return QUILLSTONE_TEST_BUILD != 0; }
bool BuildFlags::RunningInEditor() { return QUILLSTONE_EDITOR != 0; }

bool TestFlightChecker::IsTestUser() {
    const Override& override = Gate().override;
    if (override.answer) return *override.answer;
    const bool built = override.builtForTesting.value_or(BuildFlags::BuiltForTesting());
    // Without registered settings the answer is no.
    const Settings* settings = Context::Current().Find<Settings>();
    return devtools::IsTestUser(built, settings && settings->testBuild);
}

// Replaces both parts at once, so an empty `Override` clears an earlier one.
void TestFlightChecker::SetOverride(Override value) { Gate().override = value; }

void TestFlightManager::Start() {
    if (!TestFlightChecker::IsTestUser()) return;
    // Both are empty when the scene was built for a player.
    if (debugCanvasObject) debugCanvasObject->SetActive(true);
    if (debugConsoleObject) debugConsoleObject->SetActive(true);
}

bool DebuggerManager::ConsoleStarted() { return Gate().consoleStarted; }

void DebuggerManager::Start() {
    GateState& gate = Gate();
    // Every later game scene brings its own manager, which removes its node here and leaves the
    // first decision standing.
    if (gate.decided) {
        node().Destroy();
        return;
    }
    // Set even if the switch turns out to be off, so it is read once a launch.
    gate.decided = true;
    node().KeepAcrossScenes();
    gate.consoleStarted = RemoteConfig::GetBool(RemoteKey, false);
    if (gate.consoleStarted) DebugConsole::Ensure().node().SetActive(true);
}

}  // namespace qs
