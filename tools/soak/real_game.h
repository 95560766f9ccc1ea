#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/ui/inspection.h"

namespace qs::soak {

/// The game's own program in a process and a window of its own, touched through the X display. It asks no time server.
class RealGame {
public:
    /// Small, for the software rasteriser's sake.
    static constexpr glm::ivec2 Size{180, 320};

    /// With `now`, its clocks of the date start there, as libfaketime sets them; those that time frames run as ever.
    RealGame(const std::filesystem::path& program, std::filesystem::path saveDir,
             std::optional<DateTime> now = std::nullopt);
    RealGame(const RealGame&) = delete;
    ~RealGame();

    /// Until the game says that its scene and interface have faded in, for the first time in this launch. Throws if
    /// that takes longer than `seconds`, or the game ends or logs an error meanwhile.
    void WaitUntilReady(double seconds);
    /// At a pixel from the window's top left. Lost while there is no window yet.
    void Click(glm::ivec2 pixel);
    /// Moves the pointer there without pressing; what a touch there would land on is then reported.
    void Point(glm::ivec2 pixel);
    /// Drags what is under that pixel that many pixels along, and holds still before letting go, so that a list
    /// moves exactly that far and does not coast on.
    void Scroll(glm::ivec2 from, glm::ivec2 by);
    /// What the game last reported that a touch under the pointer would land on.
    std::optional<Landing> PointerLanding() const;
    /// One finger from one pixel to another; a click where they are the same.
    void Touch(glm::ivec2 from, glm::ivec2 to, double seconds);
    /// Whether this launch has put that text into the analytics.
    bool HasReported(std::string_view text) const;
    /// Throws if it has ended or has logged an error.
    void ExpectHealthy();
    /// SIGKILL.
    void Kill();

private:
    std::filesystem::path saveDir_;
    pid_t pid_ = 0;
    std::string window_;

    bool FindWindow();
};

}  // namespace qs::soak
