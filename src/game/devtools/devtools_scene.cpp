#include "game/devtools/devtools_scene.h"

#include "game/devtools/debug_canvas_manager.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/test_user.h"
#include "game/devtools/tournament_display.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildDevtools(Node& root) {
    DebugCanvasManager& canvas = BuildDebugCanvas(UIManager::Instance()->canvas->node());
    DebugConsole& console = DebugConsole::Ensure();

    auto& gate = root.AddChild("TestFlightManager").Add<TestFlightManager>();
    gate.debugCanvasObject = canvas.node();
    gate.debugConsoleObject = console.node();

    root.AddChild("DebuggerManager").Add<DebuggerManager>();
    root.AddChild("TournementDisplay").Add<TournementDisplay>();
}

}  // namespace qs
