/*
 * Adds the tools' nodes under the given root. The debug canvas and the console are made only for a
 * test user and handed to the gate, whose `Start` switches them on.
 */
#include "game/devtools/devtools_scene.h"

#include "game/devtools/debug_canvas_manager.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/test_user.h"
#include "game/devtools/tournament_display.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildDevtools(Node& root) {
    auto& gate = root.AddChild("TestFlightManager").Add<TestFlightManager>();
    // A player's scene carries none of it.
    if (TestFlightChecker::IsTestUser()) {
        // The UI manager and its canvas must exist by now.
        gate.debugCanvasObject = BuildDebugCanvas(UIManager::Instance()->canvas->node()).node();
        gate.debugConsoleObject = DebugConsole::Ensure().node();
    }

    root.AddChild("DebuggerManager").Add<DebuggerManager>();
    root.AddChild("TournementDisplay").Add<TournementDisplay>();
}

}  // namespace qs
