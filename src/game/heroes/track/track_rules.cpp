/*
 * Works out the clamped progress, prices, skill values and texts of a hero's track without
 * touching the scene. Progress counts the bought steps, so it is also the index of the next one to
 * buy. SkillValues walks the steps below it once, and the description of the built-in skill takes
 * its number from there.
 */
#include "game/heroes/track/track_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/number_text.h"
#include "game/heroes/collection/hero_data.h"

namespace qs {
namespace {

float ValueOrZero(const std::map<ScrollSkillType, float>& values, ScrollSkillType type) {
    const auto found = values.find(type);
    return found == values.end() ? 0 : found->second;
}

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }

}  // namespace

// The upper bound is the count itself, not the last index: on a track of 12 steps, 12 means that
// all are bought.
int ClampProgress(const HeroData& hero, int progress) { return std::clamp(progress, 0, Count(hero.ScrollSkillDatas)); }

std::optional<StepCost> CostOfStep(const HeroData& hero, int step) {
    // The prices are in two lists of their own, either of which may be shorter than the track.
    if (!HasIndex(hero.ScrollSkillDatas, step) || !HasIndex(hero.NeedCardCounts, step) ||
        !HasIndex(hero.HeroTokenNeedCounts, step))
        return std::nullopt;
    return StepCost{hero.NeedCardCounts[step], hero.HeroTokenNeedCounts[step]};
}

SkillValues::SkillValues(const std::vector<ScrollSkillDataSO>& track, int progress) {
    int permaSteps = 0;
    for (int i = 0; i < std::min(progress, Count(track)); ++i) {
        const ScrollSkillDataSO& step = track[i];
        if (step.IsPermaSkill) {
            // Overwrites, since PermaValueAfter already gives the whole value: from 10 with an
            // increment of 5, the first perma step gives 15 and the second 20. The count runs
            // across perma steps of all types.
            permaSkillValues[step.ScrollSkillType] = step.PermaValueAfter(++permaSteps);
        } else {
            skillTotalValues[step.ScrollSkillType] += step.StartValue;
        }
    }
    if (permaSteps > 0) return;
    const auto first = std::ranges::find_if(track, &ScrollSkillDataSO::IsPermaSkill);
    // With no perma step bought, only the type of the track's first one gets its base value; other
    // types read as 0.
    if (first != track.end()) permaSkillValues[first->ScrollSkillType] = first->StartValue;
}

float SkillValues::GetPermaSkillValue(ScrollSkillType type) const { return ValueOrZero(permaSkillValues, type); }

float SkillValues::GetNormalSkillTotal(ScrollSkillType type) const { return ValueOrZero(skillTotalValues, type); }

std::string StepValueText(float value) { return NumberText(value, "0.##"); }

std::string ReplaceValueInString(std::string text, std::string_view placeholder, std::string_view value,
                                 std::string_view prefix, std::string_view postfix) {
    // An empty placeholder would match at each position, and the loop below would never end.
    if (placeholder.empty()) return text;
    const std::string filled = fmt::format("{}{}{}", prefix, value, postfix);
    // The search resumes after the inserted text, so a value that contains the placeholder is not
    // replaced again.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + filled.size()))
        text.replace(at, placeholder.size(), filled);
    return text;
}

std::string AddSpacesToPascalCase(std::string_view text) {
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A capital starts a word if a small letter stands before or after it, which keeps runs of
        // capitals together. Digits count as neither, so "Craft8" stays whole.
        const bool startsWord =
            i > 0 && IsUpper(text[i]) && (IsLower(text[i - 1]) || (i + 1 < text.size() && IsLower(text[i + 1])));
        if (startsWord) spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

std::string DescribeDefaultSkill(const HeroData& hero, int progress) {
    const float value = SkillValues(hero.ScrollSkillDatas, progress).GetPermaSkillValue(hero.ScrollSkillType);
    return ReplaceValueInString(hero.HeroDefaultSkillDescription, "*", StepValueText(value), hero.heroPerkTextPrefix,
                                hero.heroPerkTextPostfix);
}

}  // namespace qs
