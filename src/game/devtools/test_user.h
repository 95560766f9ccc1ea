#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace qs {

/// What was fixed when the game was built.
namespace BuildFlags {
/// A debug or test build; a release build never is, whatever any file says.
bool BuiltForTesting();
/// Built for the development editor, which this game has none of: always false in a build that players get.
bool RunningInEditor();
}  // namespace BuildFlags

/// Stands in for the store's check of an install that testers were given. It answers from the build, which
/// `testBuild` of settings.json may narrow but never widen.
namespace TestFlightChecker {

bool IsTestUser();

/// For tests and the playtest driver, within this process: `answer` replaces the whole check, `builtForTesting`
/// only the build's part of it. None gives the build's own back.
struct Override {
    std::optional<bool> answer;
    std::optional<bool> builtForTesting;
};
void SetOverride(Override value);

}  // namespace TestFlightChecker

/// Turns the debug canvas and the console on, at the start of every game scene, for a test user.
class TestFlightManager final : public Component {
public:
    Ref<Node> debugCanvasObject;
    Ref<Node> debugConsoleObject;

private:
    void Start() override;
};

/// Starts the console when the remote switch "debugger_enabled" is on. The first one of a launch decides, once, and
/// lives on across scenes.
class DebuggerManager final : public Component {
public:
    static constexpr const char* RemoteKey = "debugger_enabled";

    /// Whether the first one found the switch on.
    /// For tests; nothing in the game asks.
    static bool ConsoleStarted();

private:
    void Start() override;
};

}  // namespace qs
