/*
 * Drives the game's one-second beat and what hangs on it, and derives server time, play time and
 * install date. Init starts the beat and subscribes the day check to it. Server time is the
 * network clock plus an offset taken from the GameManager, and it decides when a day has changed.
 * The offset and the earlier play time live in a launch-wide slot, while the last date and the
 * slow motion state belong to this object.
 */
#include "game/core/time/time_manager.h"

#include <optional>

#include "engine/async/wait.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/time/server_time_utility.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

constexpr const char* PlayTimeKey = "PreviousPlayTime";
constexpr const char* InstallDateKey = "FirstInstallDate";

constexpr double SlowMotionCooldown = 15;
constexpr float SlowMotionScale = 0.15f;
constexpr float SlowMotionEnterSeconds = 0.025f;
constexpr float SlowMotionLeaveSeconds = 0.17f;

/// What the clock keeps from one scene to the next.
struct LaunchTime {
    std::int64_t serverOffset = 0;
    /// Read once, since what a pause stores already holds seconds of this launch.
    std::optional<float> earlierPlayTime;
};

float EarlierPlayTime() {
    std::optional<float>& seconds = Slot<LaunchTime>().earlierPlayTime;
    // With 100 stored and 20 played, a pause writes 120; reading that back would count the 20
    // twice.
    if (!seconds) seconds = Prefs::GetFloat(PlayTimeKey);
    return *seconds;
}

}  // namespace

void TimeManager::Init() {
    GameManager& game = *GameManager::Instance();
    RefreshServerTimeSecondsOffset();
    heartbeat_ = StartRoutine(Beat());
    game.OnSecondsTick.Add(this, &TimeManager::CheckForDayChanged);
    // Both calls are made for their effects: one caches the earlier total, the other stores an
    // install date if none can be read.
    EarlierPlayTime();
    GetFirstInstallDate();
    // With the beat stopped, the day check gets no more ticks from it during the level.
    game.OnLevelStarted.Add(this, [this] { heartbeat_.Stop(); });
}

// The clock

std::int64_t TimeManager::RefreshServerTimeSecondsOffset() {
    std::int64_t& offset = Slot<LaunchTime>().serverOffset;
    if (const auto game = GameManager::Instance()) offset = game->GetServerTimeSecondsOffset();
    return offset;
}

std::int64_t TimeManager::GetCurrentServerUnixSeconds() {
    return RefreshServerTimeSecondsOffset() + Slot<ServerTimeUtility>().GetServerTimeUnixSeconds();
}

DateTime TimeManager::GetCurrentServerDateTime() { return DateTime::FromUnixSeconds(GetCurrentServerUnixSeconds()); }

std::int64_t TimeManager::GetRemainingSeconsToLocalMidnight() {
    // Both ends are in UTC before the subtraction, so a change of the clocks during the day is
    // counted in.
    return Clock::ToUtc(Clock::LocalNow().Date().AddDays(1)).UnixSeconds() - Clock::UtcNow().UnixSeconds();
}

std::int64_t TimeManager::GetRemainingSeconsToEndOfTheMonth() {
    const DateTime now = GetCurrentServerDateTime();
    // Going through the first of the month handles every month length: any day of February 2026
    // gives 28 February, 23:59:59.
    const DateTime lastSecond = DateTime(now.Year(), now.Month(), 1).AddMonths(1).AddSeconds(-1);
    return Clock::ToUtc(lastSecond).UnixSeconds() - now.UnixSeconds();
}

// The heartbeat

Task TimeManager::Beat() {
    // Init subscribes the day check after starting this routine; the frame's wait puts the first
    // tick after that.
    co_await NextFrame();
    // The target moves by exactly 1 from the previous target, not from the time of waking, so late
    // frames do not add up and beats missed in a stall are made up.
    for (double next = Time::Now() + 1;; ++next) {
        GameManager::Instance()->OnSecondsTick.Invoke();
        co_await Until([next] { return Time::Now() >= next; });
    }
}

/// `lastDate` starts empty, so the first beat of every scene counts as a new day.
void TimeManager::CheckForDayChanged() {
    const DateTime today = GetCurrentServerDateTime().Date();
    // The test is for inequality, so a server date that moves back also raises the event.
    if (today == lastDate) return;
    GameManager::Instance()->OnDayChanged.Invoke();
    lastDate = today;
}

// Play time

float TimeManager::GetTotalPlayTime() const { return EarlierPlayTime() + static_cast<float>(Time::Now()); }

void TimeManager::OnApplicationPause(bool paused) {
    if (paused) SavePlayTime();
}

void TimeManager::OnApplicationQuit() { SavePlayTime(); }

void TimeManager::SavePlayTime() {
    Prefs::SetFloat(PlayTimeKey, GetTotalPlayTime());
    // A paused app may be killed without a quit call, so the total is written out at once.
    Prefs::Flush();
}

DateTime TimeManager::GetFirstInstallDate() {
    const std::string stored = Prefs::GetString(InstallDateKey);
    if (const auto utc = DateTime::Parse(stored)) return Clock::ToLocal(*utc);
    // Empty text is the ordinary first launch and gets no warning.
    if (!stored.empty()) Log::Warning("The stored \"{}\" cannot be read and is replaced.", InstallDateKey);

    const DateTime now = Clock::UtcNow();
    Prefs::SetString(InstallDateKey, Clock::ToLocal(now).FormatRoundTrip(Clock::ZoneOffset(now)));
    Prefs::Flush();
    return Clock::ToLocal(now);
}

int TimeManager::GetDaysSinceInstall() {
    const DateTime installed = GetFirstInstallDate();
    // Counts full 24-hour spans, not dates: installed at 20:00, the next morning at 10:00 is still
    // day 0.
    return (Clock::LocalNow() - installed).Days();
}

// Slow motion

void TimeManager::EnterSlowMo() {
    // The cooldown runs from the start of the last dip. The initial -100 lets the first one
    // through even at time 0.
    if (Time::Now() - lastSlowMoTime < SlowMotionCooldown) return;
    lastSlowMoTime = Time::Now();
    StartRoutine(DipTimeScale());
}

Task TimeManager::DipTimeScale() {
    // Raised for the whole dip, so that OnDisable knows the scale may be away from 1.
    isSlowedDown_ = true;
    co_await Tween::Value(this, 1.f, SlowMotionScale, SlowMotionEnterSeconds, Time::SetScale).SetEase(Ease::InCubic);
    co_await Tween::Value(this, SlowMotionScale, 1.f, SlowMotionLeaveSeconds, Time::SetScale).SetEase(Ease::InCubic);
    isSlowedDown_ = false;
}

/// The time scale outlives the scene, so a dip must not be left halfway.
void TimeManager::OnDisable() {
    if (isSlowedDown_) Time::SetScale(1);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PreviousPlayTime", PlayTimeKey, 0.0f}),
    SavedKey::Carried({"FirstInstallDate", InstallDateKey, "", CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
