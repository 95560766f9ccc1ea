#pragma once

#include "engine/base/event.h"

namespace qs {

/// The app around the game: start-up, ads, the clock, settings, tutorials and the profile.
struct AppEvents {
    // Settings
    Event<> OnQualitySettingsChanged;

    // Tutorials
    Event<> OnOnboardingCompleted;

    // Ads and start-up
    Event<> OnRewardedAdWatched;
    Event<> OnAdManagerInitialized;
    Event<> OnAdsDisabled;
    Event<> OnGameInitialized;

    // The clock, which is silent during a run
    Event<> OnSecondsTick;
    Event<> OnDayChanged;

    // Profile
    Event<> OnPlayerAvatarChanged;
};

}  // namespace qs
