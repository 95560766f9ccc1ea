#pragma once

#include <deque>
#include <string>

#include "engine/base/log.h"
#include "game/devtools/race_save_manager.h"
#include "game/ui/kit/panels.h"

namespace qs {

class CanvasRenderStateChecker;

/// The lines that the console's log shows, the newest last.
struct DebugLogBuffer {
    static constexpr int Capacity = 400;
    std::deque<std::pair<LogLevel, std::string>> lines;
    /// Counts every line ever added, so that a view can tell that it is behind.
    std::int64_t added = 0;
    bool capturing = false;
};

/// The debug console, in the game's own window: a small button opens it over everything, with the log, the game's
/// options and, for a test user, the developers' commands. It lives across scenes; nothing outside the process sends
/// it commands.
class DebugConsole final : public Component {
public:
    /// Builds it on first use, switched off. Switching its node on shows the button.
    static DebugConsole& Ensure();
    /// Keeps the lines of the log from now on, for the console to show, beside whoever listened before.
    static void CaptureLog();

    void Open();
    void Close();
    bool IsOpen() const;
    void ShowPage(int index);
    /// The debug canvas covers the screen while it is shown; the console's button stands aside for it meanwhile.
    void SetCovered(bool covered);

private:
    void Awake() override;
    void Update() override;
    void Build();
    void BuildOptionsPage(Node& content);
    void BuildTournamentPage(Node& content);
    void BuildToolsPage(Node& content);
    void BuildRaceSavePage(Node& content);
    void RefreshLog();
    void RefreshRaceSave();

    Ref<kit::TileButton> openButton_;
    kit::PanelView panel_;
    Ref<kit::TabBar> tabs_;
    std::vector<Ref<Node>> pages_;
    Ref<Text> log_;
    std::int64_t shownLines_ = -1;
    bool covered_ = false;

    RaceSaveManager raceSave_;
    bool rawView_ = false;
    Ref<Node> raceEntries_;
    Ref<InputField> rawField_;
    Ref<Text> raceStatus_;
    Ref<Node> cursor_;
    Ref<CanvasRenderStateChecker> renderLog_;
};

}  // namespace qs
