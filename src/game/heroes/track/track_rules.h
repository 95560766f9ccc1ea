#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/heroes/track/scroll_skill_data.h"

namespace qs {

struct HeroData;

/// The price of one step of a track.
struct StepCost {
    float scrolls = 0;
    float tokens = 0;

    bool IsCoveredBy(int scrollBalance, int tokenBalance) const {
        return scrolls <= static_cast<float>(scrollBalance) && tokens <= static_cast<float>(tokenBalance);
    }
};

/// A stored progress, brought into the hero's track.
int ClampProgress(const HeroData& hero, int progress);
/// None past the end of the track, or for a step without a price.
std::optional<StepCost> CostOfStep(const HeroData& hero, int step);

/// What the bought steps of a track add up to.
class SkillValues {
public:
    SkillValues(const std::vector<ScrollSkillDataSO>& track, int progress);

    /// Its base value until the first perma step is bought.
    float GetPermaSkillValue(ScrollSkillType type) const;
    /// Nothing in the game asks for it alone yet.
    float GetNormalSkillTotal(ScrollSkillType type) const;
    /// Nothing in the game asks for the sum yet; tests do.
    float GetTotalValueForSkill(ScrollSkillType type) const {
        return GetNormalSkillTotal(type) + GetPermaSkillValue(type);
    }

private:
    std::map<ScrollSkillType, float> skillTotalValues;
    std::map<ScrollSkillType, float> permaSkillValues;
};

/// At most two decimals, so that a value stepped by tenths shows no float noise.
std::string StepValueText(float value);
/// Replaces every `placeholder`.
std::string ReplaceValueInString(std::string text, std::string_view placeholder, std::string_view value,
                                 std::string_view prefix, std::string_view postfix);
/// "DPSBonus" becomes "DPS Bonus".
std::string AddSpacesToPascalCase(std::string_view text);
/// What the hero's built-in skill does at that progress.
std::string DescribeDefaultSkill(const HeroData& hero, int progress);

}  // namespace qs
