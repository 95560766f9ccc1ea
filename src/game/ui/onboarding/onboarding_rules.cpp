/*
 * Matches the stored completions to the configured table and picks the tutorial to launch.
 * `NextOnboarding` pairs entries with rows by index, so it must be given a list that
 * `AlignOnboardings` made from the same table.
 */
#include "game/ui/onboarding/onboarding_rules.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"

#include <algorithm>

namespace qs {

const AssetKind AssetKinds[] = {
    AssetKind::List<OnboardingRequierements>(TablePath(&GameConfig::onboardingRequierements))};

OnboardingCompleteDataList AlignOnboardings(const OnboardingTable& table, const OnboardingCompleteDataList& stored) {
    OnboardingCompleteDataList aligned;
    for (const OnboardingRequierements& row : table) {
        const auto entry = std::ranges::find(stored.list, row.featureType, &OnboardingCompleteData::featureType);
        // A feature with no stored entry starts as not completed.
        aligned.list.push_back({row.featureType, entry != stored.list.end() && entry->isCompleted});
    }
    return aligned;
}

std::optional<FeatureType> NextOnboarding(const OnboardingTable& table, const OnboardingCompleteDataList& aligned,
                                          int era, int played) {
    std::optional<FeatureType> first;
    for (std::size_t i = 0; i < aligned.list.size(); ++i) {
        const OnboardingRequierements& row = table.at(i);
        if (aligned.list[i].isCompleted || era < row.chapterIndex) continue;
        // With rows A (chapter 1, level 10) and B (chapter 2, level 5), era 2 and 6 levels played,
        // A is only remembered in `first`; B is due, and so A is returned. With 4 levels played
        // neither is due, and the result is empty.
        if (played >= row.worldPlayedLevelIndex) return first.value_or(row.featureType);
        if (!first && era > row.chapterIndex) first = row.featureType;
    }
    return std::nullopt;
}

}  // namespace qs
