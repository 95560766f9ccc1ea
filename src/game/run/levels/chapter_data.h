#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/math.h"
#include "game/run/weapons/weapon_data.h"

namespace qs {

/// Eras come in timelines of this many.
inline constexpr int EraCountPerTimeline = 5;

/// The timeline that holds an era, counted from 0; an index below 0 is the first era's.
inline int TimelineIndexOf(int eraIndex, int eraCountPerTimeline = EraCountPerTimeline) {
    return std::max(eraIndex, 0) / std::max(eraCountPerTimeline, 1);
}

/// One era. Its troop, scenery and wall models are in the look record of the same `id`.
struct ChapterData {
    std::string id;
    std::string chapterName;
    std::string chapterThumbnail;
    std::string chapterIcon;
    Color skyColor;     ///< behind the thumbnail
    Color groundColor;  ///< under the thumbnail
    /// By weapon level.
    std::vector<WeaponData> weaponDatas;
    /// Scales weapon damage and the health of everything on the road alike.
    int damageMultiplier = 1;

    // The era's `ChapterConfig` fills these in.
    int levelEndLenght = 0;
    float levelEndHardnessMultiplier = 0;
    int desiredChapterCompleteLevelCount = 0;
    int desiredChapterPrestigeCount = 0;
    float anvilCostMultiplier = 0;
    float incrementalCostMultiplier = 0;
    float overallHardnessMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterData, (),
                      (id, chapterName, chapterThumbnail, chapterIcon, skyColor, groundColor, weaponDatas,
                       damageMultiplier))

}  // namespace qs
