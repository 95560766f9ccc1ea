#pragma once

#include <optional>
#include <vector>

#include "game/core/config/feature_unlock.h"

namespace qs {

struct OnboardingCompleteData {
    FeatureType featureType{};
    bool isCompleted = false;
};
BOOST_DESCRIBE_STRUCT(OnboardingCompleteData, (), (featureType, isCompleted))

struct OnboardingCompleteDataList {
    std::vector<OnboardingCompleteData> list;
};
BOOST_DESCRIBE_STRUCT(OnboardingCompleteDataList, (), (list))

using OnboardingTable = std::vector<OnboardingRequierements>;

/// One entry for each requirement, in their order, completed where the stored list says so.
OnboardingCompleteDataList AlignOnboardings(const OnboardingTable& table, const OnboardingCompleteDataList& stored);

/// The tutorial to launch, if any is due. Once one is, an earlier one whose era has passed goes first, whatever its
/// level count.
std::optional<FeatureType> NextOnboarding(const OnboardingTable& table, const OnboardingCompleteDataList& aligned,
                                          int era, int played);

}  // namespace qs
