#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

/// The features that open with an era.
enum class FeatureType { Prestige, Gear, Patrol, Heroes, Blessings, Mining, Talents, Pet, Mounts, Artifacts, Race };
BOOST_DESCRIBE_ENUM(FeatureType, Prestige, Gear, Patrol, Heroes, Blessings, Mining, Talents, Pet, Mounts, Artifacts,
                    Race)

/// When a feature opens, and how the new era announces it.
struct FeaureUnlockData {
    FeatureType featureType{};
    std::string featureName;
    int unlockedEraIndex = 0;
    std::string featureIcon;
    bool showInChapterUnlocks = true;
};
BOOST_DESCRIBE_STRUCT(FeaureUnlockData, (),
                      (featureType, featureName, unlockedEraIndex, featureIcon, showInChapterUnlocks))

/// When the tutorial of a feature falls due. New ones go at the end of the table.
struct OnboardingRequierements {
    FeatureType featureType{};
    int chapterIndex = 0;
    /// Levels played in that era.
    int worldPlayedLevelIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnboardingRequierements, (), (featureType, chapterIndex, worldPlayedLevelIndex))

}  // namespace qs
