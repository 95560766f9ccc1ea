#pragma once

#include <map>

#include "game/core/mono_singleton.h"
#include "game/ui/onboarding/onboarding_rules.h"

namespace qs {

/// Knows which feature tutorials are done and starts the next one that is due. A tutorial that ends calls
/// `SetOnboardingCompleted` and raises `OnOnboardingCompleted`.
class OnboardingManager : public MonoSingleton<OnboardingManager> {
public:
    static constexpr const char* OnboardingSaveKey = "OnboardingCompleteData";

    /// Each feature with a tutorial registers what starts it, from its area's scene builder.
    void RegisterTutorial(FeatureType featureType, void (*onboardMechanic)()) {
        tutorials_[featureType] = onboardMechanic;
    }

    void LoadOnboardingData();
    void SaveOnboardingData() const;
    void SetOnboardingCompleted(FeatureType featureType);

    bool AreAnyOnboardingsAvailable() const { return Next().has_value(); }
    void LaunchFirstAvailableOnboarding();

private:
    std::optional<FeatureType> Next() const;

    OnboardingCompleteDataList onboardingCompleteDataList;
    std::map<FeatureType, void (*)()> tutorials_;
};

}  // namespace qs
