#pragma once

#include <cstdint>

#include "engine/base/date_time.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The game's clock and its heartbeat, which beats once a second until the level starts.
class TimeManager : public MonoSingleton<TimeManager> {
public:
    void Init();

    /// The network time plus the remote offset, in UTC. Every schedule and day boundary follows it.
    static DateTime GetCurrentServerDateTime();
    static std::int64_t GetCurrentServerUnixSeconds();
    /// Outside the game scene, the offset of the last one.
    static std::int64_t RefreshServerTimeSecondsOffset();

    /// By the device's clock and zone.
    static std::int64_t GetRemainingSeconsToLocalMidnight();
    /// To the last second of the server's month, read in the device's zone.
    static std::int64_t GetRemainingSeconsToEndOfTheMonth();

    /// Game seconds of all launches.
    float GetTotalPlayTime() const;
    /// In the device's local time. The first call stores it.
    static DateTime GetFirstInstallDate();
    static int GetDaysSinceInstall();

    /// A brief dip of the time scale, unless there was one lately.
    void EnterSlowMo();

private:
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Task Beat();
    void CheckForDayChanged();
    void SavePlayTime();
    Task DipTimeScale();

    Routine heartbeat_;
    bool isSlowedDown_ = false;
    DateTime lastDate;
    double lastSlowMoTime = -100;
};

}  // namespace qs
