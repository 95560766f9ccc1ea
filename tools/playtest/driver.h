#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/storage/save_file.h"

namespace qs {

class Application;
class Engine;

/// A step that could not be done, a check that does not hold, or an error that the game logged.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Left empty, a temporary folder that goes with the driver.
    std::filesystem::path saveDir;
    DateTime now{2026, 3, 10, 12};
    std::uint64_t seed = 1;
    /// Of the screen, in pixels.
    glm::ivec2 size{540, 960};
};

/// One finger down, along and up, in screen points: a tap where `from` is `to`.
struct Stroke {
    Vec2 from, to;
    double seconds = 0;
    /// When it began, in played seconds.
    double at = 0;
};

/// Plays the real game without a window, in fixed steps and only through touches. Whatever fails throws
/// `PlaytestFailure`. Points are screen points, as in the engine.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// How much game time anything is waited for.
    static constexpr double Patience = 120;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // While the game is not running

    void Set(const std::string& key, PrefValue value);
    void Unset(const std::string& key);
    /// Changes the first `from` in a stored value, a number's digits too, to `to` in the file itself, past the store,
    /// as a fault of the disk would: its checksum stays that of the value before, and the backup as it was.
    void Spoil(const std::string& key, const std::string& from, const std::string& to);
    void SetRemote(const std::string& key, const std::string& value);
    /// Whether this launch and later ones count as a test user's: `answer` decides alone; `builtForTesting` stands
    /// for the build's part of the check. None of either leaves the check as the build has it.
    void SetTestUser(std::optional<bool> answer, std::optional<bool> builtForTesting = std::nullopt);

    // Its life

    /// Starts the game without running a frame. `prepare` can then steer the services.
    void Boot(const std::function<void()>& prepare = {});
    /// Boots, and runs until the game scene and its interface have faded in.
    void Launch(const std::function<void()>& prepare = {});
    void Quit();
    void Kill();
    void SetPaused(bool paused);
    /// Whether any server can be reached, now and in later launches.
    void SetOnline(bool online);
    /// Has the local backend refuse the next request for the path, as "/player/save", with that status and message.
    void Refuse(const std::string& path, int status, const std::string& message);
    /// While full, no file that the game writes can grow, as on a full disk: the save's writes fail. The driver's own
    /// screenshots are still written.
    void SetDiskFull(bool full) { diskFull_ = full; }
    bool IsRunning() const { return game_ != nullptr; }
    void RequireRunning() const;

    // Time

    void Step(int frames = 1);
    void Wait(double seconds);
    /// `what` names it in the failure.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    void WaitForText(std::string_view text);
    /// Until the game scene is up and has faded in.
    void WaitForScene();
    /// The same for the scene that replaces this one.
    void WaitForNextScene();
    /// Lets real time pass without a frame. Going back only sets the device's clock, as a player could.
    void AdvanceClock(double seconds);
    /// All that has been played, over all launches.
    double PlayedSeconds() const { return static_cast<double>(frames_) * FrameSeconds; }

    // Touches

    // Each touch first waits until what it begins on takes presses, as a player waits for a popup to open.

    void Tap(Vec2 point);
    void TapText(std::string_view text);
    void TapNode(std::string_view name);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Taps there for that long, as fast as an impatient player does, and waits for nothing.
    void Mash(Vec2 point, double seconds);
    /// Into the text field that has the focus, as a keyboard would.
    void Type(const std::string& text);
    /// "enter", "backspace" or "escape".
    void PressKey(std::string_view key);

    // Checks

    void Expect(std::string_view text) const;
    void ExpectNo(std::string_view text) const;
    void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
    /// The save as it stands, whether the game runs or not.
    PrefValues SavedValues() const;
    void Screenshot(const std::filesystem::path& file);

    const DriverOptions& Options() const { return options_; }

    /// If set, it runs each frame in the driver's place, so that it can time or draw it.
    std::function<void(Engine&)> frameRunner;
    /// If set, told of each stroke of the finger as it begins, so that it can be played again elsewhere.
    std::function<void(const Stroke&)> onStroke;

private:
    Application& Game() const;
    void RequireStopped() const;
    void ApplyOnline() const;
    void Stop();
    void CheckErrors();
    /// Where `find` finds the target once a press there would act on it; it may move as it opens.
    Vec2 WhenItTakesPresses(const std::function<std::optional<Vec2>()>& find, std::string_view what);

    DriverOptions options_;
    bool ownsSaveDir_;
    DateTime clock_;  // while the game is not running
    bool online_ = true;
    bool diskFull_ = false;
    std::optional<bool> testUser_ = false;
    std::optional<bool> builtForTesting_;
    int launches_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::string> errors_;
    std::vector<std::string> allowedErrors_;
    std::unique_ptr<Application> game_;
};

}  // namespace qs
