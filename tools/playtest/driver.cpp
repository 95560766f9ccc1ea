/*
 * Drives an Application in fixed frames and keeps what has to outlast a single launch: the save
 * folder, the clock, the frame and launch counts, and the switches for network, disk and test
 * user. Boot makes the game and applies that state; the waits, touches and key presses all advance
 * it through Step. Stop keeps the clock and destroys the game. Errors that the game logs are
 * collected as they come and thrown by CheckErrors, after each frame among other points, unless
 * they are allowed.
 */
#include "playtest/driver.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/net/network.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "game/core/flow/scene_controller.h"
#include "game/devtools/test_user.h"
#include "playtest/sight.h"
#include "playtest/spoil.h"
#include "services/local_backend/local_backend.h"
#include "services/local_services.h"
#include "services/publisher/connectivity.h"
#include "services/publisher/identity.h"
#include "services/publisher/remote_config.h"

namespace qs {

namespace {

constexpr int Finger = 0;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillstone-playtest-XXXXXX";
    if (!mkdtemp(pattern.data())) throw PlaytestFailure("cannot make the folder " + pattern);
    return pattern;
}

/// The game makes a random one, which the local backend keeps and answers by: one from the seed makes a run repeatable.
void GiveUserId(const std::filesystem::path& saveDir, std::uint64_t seed) {
    const std::filesystem::path file = UserIdFile(saveDir);
    // An id that is already there stays, so later launches on the same folder remain the same
    // player whatever the seed.
    if (std::filesystem::exists(file)) return;
    std::filesystem::create_directories(saveDir);
    std::mt19937_64 draw(seed);
    WriteFileAtomically(file, fmt::format("{:016x}{:016x}\n", draw(), draw()));
}

/// While it lives, and `full`, no file can grow: a write fails as on a full disk, rather than ending the process.
class FullDisk {
public:
    explicit FullDisk(bool full) : full_(full) {
        if (!full_) return;
        // Growing a file past the limit raises SIGXFSZ, which by default ends the process;
        // ignored, it leaves the write to fail with an error. Both settings hold for the whole
        // process, not just for the game.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0, as a lowered hard limit could not be raised again
        // without privileges.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        if (!full_) return;
        // The limit goes back before the handler, so that the signal's default action cannot meet
        // a limit of 0.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    bool full_;
    void (*handler_)(int) = nullptr;
    rlimit before_{};
};

}  // namespace

// ownsSaveDir_ has to be settled before the body fills in the folder.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)), ownsSaveDir_(options_.saveDir.empty()), clock_(options_.now) {
    if (ownsSaveDir_) options_.saveDir = MakeTemporaryFolder();
}

// The game goes first, so that it no longer uses the folder being removed. The error code keeps
// remove_all from throwing out of a destructor when the removal fails.
Driver::~Driver() {
    game_.reset();
    std::error_code ignored;
    if (ownsSaveDir_) std::filesystem::remove_all(options_.saveDir, ignored);
}

void Driver::RequireRunning() const {
    if (!game_) throw PlaytestFailure("the game is not running");
}

Application& Driver::Game() const {
    RequireRunning();
    return *game_;
}

void Driver::RequireStopped() const {
    if (game_) throw PlaytestFailure("the game is running");
}

void Driver::Set(const std::string& key, PrefValue value) {
    RequireStopped();
    EditSave(options_.saveDir, [&] { Slot<PrefsStore>().Set(key, value); });
}

void Driver::Unset(const std::string& key) {
    RequireStopped();
    EditSave(options_.saveDir, [&] { Slot<PrefsStore>().Delete(key); });
}

void Driver::Spoil(const std::string& key, const std::string& from, const std::string& to) {
    RequireStopped();
    SpoilStoredValue(options_.saveDir, key, from, to);
}

void Driver::SetRemote(const std::string& key, const std::string& value) {
    RemoteConfig::Store(options_.saveDir, key, value);
}

// Both values are replaced together, so leaving out the second clears an earlier one. They are
// kept because Boot applies them again to each launch.
void Driver::SetTestUser(std::optional<bool> answer, std::optional<bool> builtForTesting) {
    testUser_ = answer;
    builtForTesting_ = builtForTesting;
    if (game_) TestFlightChecker::SetOverride({.answer = testUser_, .builtForTesting = builtForTesting_});
}

void Driver::Boot(const std::function<void()>& prepare) {
    RequireStopped();
    GiveUserId(options_.saveDir, options_.seed);
    game_ = std::make_unique<Application>(options_.saveDir, [this] {
        // Only collects, since an exception thrown here would pass through the game's own code;
        // CheckErrors throws later.
        Slot<LogSink>().observer = [this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors_.emplace_back(message);
        };
        // Each launch draws differently, yet a repeated run draws the same: with seed 1 the first
        // launch is seeded with 1 and the second with 1 + 2^32 = 4294967297. The cast comes before
        // the shift, which is too wide for a 32-bit int.
        Random::Seed(options_.seed + (static_cast<std::uint64_t>(launches_++) << 32));
        Clock::Set(clock_);
        if (!std::getenv("TZ")) Clock::SetZone(TimeSpan{});
        Screen::FitTo(options_.size);
        Slot<Network>().SetLockstep(true);
        TestFlightChecker::SetOverride({.answer = testUser_, .builtForTesting = builtForTesting_});
        ApplyOnline();
    });
    // Runs with game_ already set and no frame played, so a call such as Refuse, which needs a
    // running game, works in it.
    if (prepare) prepare();
}

void Driver::Launch(const std::function<void()>& prepare) {
    Boot(prepare);
    WaitForScene();
    // A new era opens with a fly-over, and only then fades its interface in.
    WaitUntil(IsGameReady, "the interface");
}

void Driver::Quit() {
    {
        // The inner block lifts the limit again before Stop, so it covers the engine's quitting
        // alone. Kill leaves that call out.
        const FullDisk disk(diskFull_);
        Game().engine().Quit();
    }
    Stop();
}

void Driver::Kill() {
    RequireRunning();
    Stop();
}

// The clock is read while the game still exists, and the next Boot starts from it. Errors are
// checked last, so that those logged during destruction count and a throw finds the game already
// gone.
void Driver::Stop() {
    clock_ = Clock::UtcNow();
    game_.reset();
    CheckErrors();
}

void Driver::SetPaused(bool paused) {
    Game().engine().SetPaused(paused);
    CheckErrors();
}

void Driver::SetOnline(bool online) {
    online_ = online;
    if (game_) ApplyOnline();
}

void Driver::Refuse(const std::string& path, int status, const std::string& message) {
    RequireRunning();
    LocalBackend* const backend = Context::Current().Find<LocalBackend>();
    if (!backend) throw PlaytestFailure("the settings name a server of their own, which the driver cannot steer");
    backend->Force(path, {.status = status, .body = Json::Object({{"error_code", status}, {"msg", message}}).Dump()});
}

void Driver::ApplyOnline() const {
    // The device says so, and every host is out of reach: the local services and any that the settings name.
    Slot<Connectivity>().reachable = online_;
    Slot<Network>().SetReachable(online_);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine& engine = Game().engine();
        {
            // Only the game's frames: what the driver prints and saves between them is written.
            const FullDisk disk(diskFull_);
            frameRunner ? frameRunner(engine) : engine.Frame(FrameSeconds);
        }
        ++frames_;
        CheckErrors();
    }
}

void Driver::Wait(double seconds) { Step(RoundToInt(seconds / FrameSeconds)); }

// Tests the condition before the first frame, so one that already holds costs no time. The
// deadline counts played frames, 120 s being 7200, so neither a slow machine nor AdvanceClock uses
// it up.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    RequireRunning();
    const double deadline = PlayedSeconds() + Patience;
    while (!condition()) {
        if (PlayedSeconds() >= deadline)
            throw PlaytestFailure(fmt::format("waited {} s in vain for {}", Patience, what));
        Step();
    }
}

void Driver::WaitForText(std::string_view text) {
    WaitUntil([&] { return Sight::Shows(text); }, fmt::format("\"{}\"", text));
}

void Driver::WaitForScene() { WaitUntil(HasGameSceneFadedIn, "the game scene"); }

void Driver::WaitForNextScene() {
    RequireRunning();
    // The present scene may have faded in already, which alone would end the wait at once, so the
    // reference to its root has to turn empty first.
    WaitUntil([old = Ref<Node>(Scene::Root())] { return !old && HasGameSceneFadedIn(); }, "the next scene");
}

void Driver::AdvanceClock(double seconds) {
    if (!game_) {
        clock_ = clock_.AddSeconds(seconds);
    } else if (seconds >= 0) {
        // The device's clock and the server's both count on from real time.
        Slot<FrameTime>().realNow += seconds;
    } else {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
    }
}

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

void Driver::Type(const std::string& text) {
    RequireRunning();
    if (!Input::FocusedField()) throw PlaytestFailure("no text field has the focus");
    Input::Type(text);
    Step();
}

void Driver::PressKey(std::string_view key) {
    RequireRunning();
    if (key == "enter") {
        Input::PressKey(Key::Enter);
    } else if (key == "backspace") {
        Input::PressKey(Key::Backspace);
    } else if (key == "escape") {
        Input::PressKey(Key::Escape);
    } else {
        throw PlaytestFailure("the keys are enter, backspace and escape");
    }
    Step();
}

// Looks for the target again before each frame, so the point returned is the one that passed the
// last test. A target that is gone throws at once instead of using up the wait. The text in what
// must be a whole clause, such as "Play" is covered, as it serves both as that failure and inside
// the message for the timeout.
Vec2 Driver::WhenItTakesPresses(const std::function<std::optional<Vec2>()>& find, std::string_view what) {
    std::optional<Vec2> point;
    WaitUntil(
        [&] {
            point = find();
            if (!point) throw PlaytestFailure(std::string(what));
            return TakesPressAt(*point);
        },
        fmt::format("a press to act where {} is not", what));
    return *point;
}

void Driver::TapText(std::string_view text) {
    Expect(text);
    Tap(WhenItTakesPresses([&] { return Sight::TapPointOfText(text); }, fmt::format("\"{}\" is covered", text)));
}

void Driver::TapNode(std::string_view name) {
    RequireRunning();
    Tap(WhenItTakesPresses([&] { return Sight::TapPointOfNode(name); },
                           fmt::format("no node named {} is in view and within reach", name)));
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    RequireRunning();
    WaitUntil([&] { return TakesPressAt(from); }, "a press to act where the touch begins");
    if (onStroke) onStroke({from, to, seconds, PlayedSeconds()});
    Input::Press(Finger, from);
    Step();
    // At least one frame, so that a tap is also held for a moment. A drag of 0.25 s takes 15, and
    // its last move, at 15/15, lands on the end point.
    const int frames = std::max(RoundToInt(seconds / FrameSeconds), 1);
    for (int i = 1; i <= frames; ++i) {
        if (to != from) Input::Move(Finger, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Input::Release(Finger, to);
    Step();
}

void Driver::Mash(Vec2 point, double seconds) {
    RequireRunning();
    // About ten taps a second.
    constexpr int FramesDown = 2, FramesUp = 4;
    // The time is checked only between taps, so a tap once begun is finished. Each takes 2 + 4 = 6
    // frames: 0.25 s, or 15 frames, gives 3 taps over 18.
    for (const double end = PlayedSeconds() + seconds; PlayedSeconds() < end;) {
        if (onStroke) onStroke({point, point, 0, PlayedSeconds()});
        Input::Press(Finger, point);
        Step(FramesDown);
        Input::Release(Finger, point);
        Step(FramesUp);
    }
}

void Driver::Expect(std::string_view text) const {
    RequireRunning();
    if (!Sight::Shows(text)) throw PlaytestFailure(fmt::format("\"{}\" does not show", text));
}

void Driver::ExpectNo(std::string_view text) const {
    RequireRunning();
    if (Sight::Shows(text)) throw PlaytestFailure(fmt::format("\"{}\" shows", text));
}

PrefValues Driver::SavedValues() const {
    // The file can lag behind the running game, as when the disk is full, so it is read only when
    // there is no game to ask.
    if (game_) return Slot<PrefsStore>().Values();
    SaveContents contents;
    const SaveFile file(options_.saveDir, contents);
    return contents.values;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    RequireRunning();
    SaveScreenshot(file, options_.size.x, options_.size.y);
    CheckErrors();
}

void Driver::CheckErrors() {
    // Taking the list out empties errors_ before anything is thrown, so the next check does not
    // report the same errors again. An allowed text matches anywhere in a message and stays
    // allowed for the driver's life.
    for (const std::string& error : std::exchange(errors_, {})) {
        const auto allows = [&](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(allowedErrors_, allows)) throw PlaytestFailure("the game logged an error: " + error);
    }
}

}  // namespace qs
