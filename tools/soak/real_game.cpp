#include "soak/real_game.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/base/files.h"
#include "playtest/driver.h"

namespace qs::soak {
namespace {

constexpr const char* LogFile = "output.log";
constexpr const char* AnalyticsFile = "analytics.jsonl";

/// Returns the first line that it printed.
std::string Xdotool(const std::string& arguments) {
    std::FILE* const output = popen(fmt::format("xdotool {} 2>/dev/null", arguments).c_str(), "r");
    if (!output) throw PlaytestFailure("cannot run xdotool");
    char line[64]{};
    const std::string text = std::fgets(line, sizeof line, output) ? line : "";
    pclose(output);
    return text.substr(0, text.find('\n'));
}

/// The library that `faketime` preloads, as it names it; asked of it, since only it knows where it was installed.
/// An answer that did not come is asked for again, up to a few times, and never kept.
const std::string& FakeTimeLibrary() {
    static std::mutex asking;
    static std::string library;
    const std::scoped_lock lock(asking);
    constexpr int Tries = 3;
    for (int attempt = 0; library.empty() && attempt < Tries; ++attempt) {
        std::FILE* const output = popen("faketime -f +0 printenv LD_PRELOAD 2>/dev/null", "r");
        if (!output) continue;
        char line[512]{};
        const std::string text = std::fgets(line, sizeof line, output) ? line : "";
        pclose(output);
        library = text.substr(0, text.find('\n'));
    }
    if (library.empty()) throw PlaytestFailure("a set clock needs the faketime program");
    return library;
}

}  // namespace

RealGame::RealGame(const std::filesystem::path& program, std::filesystem::path saveDir, std::optional<DateTime> now)
    : saveDir_(std::move(saveDir)) {
    WriteFileAtomically(saveDir_ / "settings.json", R"({"timeServerHost": ""})");
    for (const char* file : {LogFile, AnalyticsFile}) std::filesystem::remove(saveDir_ / file);
    const std::string size = fmt::format("{}x{}", Size.x, Size.y);
    const std::string fakeTime = now ? FakeTimeLibrary() : "";
    // faketime reads the time in the zone of TZ; without one the driver counts in UTC, and so must the game.
    const bool zoned = std::getenv("TZ") != nullptr;
    std::string start;
    if (now) {
        const std::time_t seconds = now->UnixSeconds();
        std::tm local{};
        const long offset = zoned && localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
        start = "@" + now->AddSeconds(static_cast<double>(offset)).Format("yyyy-MM-dd HH:mm:ss");
    }
    pid_ = fork();
    if (pid_ < 0) throw PlaytestFailure("cannot start the game");
    if (pid_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int log = creat((saveDir_ / LogFile).c_str(), S_IRUSR | S_IWUSR);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(log, stream);
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (now) {
        // "@" starts the clock there and lets it run.
        setenv("LD_PRELOAD", fakeTime.c_str(), 1);
        setenv("FAKETIME", start.c_str(), 1);
        setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
        if (!zoned) setenv("TZ", "UTC", 1);
    }
    execl(program.c_str(), program.c_str(), "--save-dir", saveDir_.c_str(), "--size", size.c_str(), "--report-ready",
          nullptr);
    std::perror(program.c_str());
    _exit(EXIT_FAILURE);
}

RealGame::~RealGame() { Kill(); }

void RealGame::WaitUntilReady(double seconds) {
    constexpr auto Poll = std::chrono::milliseconds(50);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (("\n" + ReadFile(saveDir_ / LogFile).value_or("")).find("\nready\n") == std::string::npos) {
        ExpectHealthy();
        if (std::chrono::steady_clock::now() > deadline) throw PlaytestFailure("the game never became ready");
        std::this_thread::sleep_for(Poll);
    }
}

bool RealGame::FindWindow() {
    if (window_.empty()) window_ = Xdotool(fmt::format("search --all --onlyvisible --pid {} --name Quillstone", pid_));
    return !window_.empty();
}

void RealGame::Click(glm::ivec2 pixel) { Touch(pixel, pixel, 0); }

void RealGame::Touch(glm::ivec2 from, glm::ivec2 to, double seconds) {
    constexpr double LeastPress = 0.04;
    constexpr double Frame = 1.0 / 60;
    if (!FindWindow()) return;
    // As the driver moves a finger: a step each frame, and let go in the frame after the last, so that a scroll is
    // flung as far.
    std::string moves;
    double hold = LeastPress;
    if (from != to) {
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / Frame)));
        for (int step = 1; step <= steps; ++step) {
            const glm::ivec2 at = from + (to - from) * step / steps;
            moves += fmt::format(" sleep {:.3f} mousemove --window {} {} {}", seconds / steps, window_, at.x, at.y);
        }
        hold = Frame;
    }
    Xdotool(fmt::format("mousemove --window {} {} {} mousedown 1{} sleep {:.3f} mouseup 1", window_, from.x, from.y,
                        moves, hold));
}

void RealGame::Point(glm::ivec2 pixel) {
    if (FindWindow()) Xdotool(fmt::format("mousemove --window {} {} {}", window_, pixel.x, pixel.y));
}

void RealGame::Scroll(glm::ivec2 from, glm::ivec2 by) {
    // The first step goes past the distance at which a drag begins, in the direction of the list, all at once: then
    // the list follows the whole way.
    constexpr int Jump = 8, Steps = 10;
    constexpr double Seconds = 0.3, Hold = 0.5;
    if (!FindWindow() || by == glm::ivec2(0)) return;
    const bool across = std::abs(by.x) > std::abs(by.y);
    const glm::ivec2 jump = across ? glm::ivec2(by.x > 0 ? Jump : -Jump, 0) : glm::ivec2(0, by.y > 0 ? Jump : -Jump);
    std::string moves = fmt::format(" mousemove --window {} {} {}", window_, from.x + jump.x, from.y + jump.y);
    for (int step = 1; step <= Steps; ++step) {
        const glm::ivec2 at = from + jump + (by - jump) * step / Steps;
        moves += fmt::format(" sleep {:.3f} mousemove --window {} {} {}", Seconds / Steps, window_, at.x, at.y);
    }
    Xdotool(fmt::format("mousemove --window {} {} {} mousedown 1 sleep 0.05{} sleep {:.3f} mouseup 1", window_, from.x,
                        from.y, moves, Hold));
}

std::optional<Landing> RealGame::PointerLanding() const {
    constexpr std::string_view Sign = "\nover ";
    std::string log = "\n" + ReadFile(saveDir_ / LogFile).value_or("");
    // Not a line that is still being written.
    log.erase(log.rfind('\n'));
    const std::size_t last = log.rfind(Sign);
    return last == std::string::npos ? std::nullopt : ParseLanding(std::string_view(log).substr(last + Sign.size()));
}

bool RealGame::HasReported(std::string_view text) const {
    return ReadFile(saveDir_ / AnalyticsFile).value_or("").find(text) != std::string::npos;
}

void RealGame::ExpectHealthy() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = 0;
    const std::string log = ReadFile(saveDir_ / LogFile).value_or("");
    if (pid_ == 0) throw PlaytestFailure("the game ended by itself:\n" + log);
    if (("\n" + log).find("\nerror") != std::string::npos) throw PlaytestFailure("the game logged:\n" + log);
}

void RealGame::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(std::exchange(pid_, 0), nullptr, 0);
}

}  // namespace qs::soak
