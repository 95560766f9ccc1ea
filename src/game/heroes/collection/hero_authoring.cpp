/*
 * Expands a hero's compact authoring rules into full lists right after the hero is read from JSON.
 * Each rule rewrites the hero in place, and the token costs depend on the track, so the track is
 * repeated first.
 */
#include "game/heroes/collection/hero_authoring.h"

#include <algorithm>

#include "engine/base/json_record.h"
#include "engine/base/math.h"
#include "game/heroes/collection/hero_data.h"

namespace qs {

void RepeatScrollSkillDatas(HeroData& hero) {
    auto& track = hero.ScrollSkillDatas;
    const int lastStep = Count(track) - 1;
    const int first = std::max(RoundToInt(hero.ScrollSkillLoop.x), 0);
    const int named = RoundToInt(hero.ScrollSkillLoop.y);
    // With four steps and a loop of (1, -1, 3), the stretch is steps 1 to 3; it is appended twice
    // more, giving ten steps.
    const int last = named == -1 ? lastStep : std::min(named, lastStep);
    if (last < first) return;
    // A copy, because inserting into the track can invalidate iterators that point into it.
    const std::vector stretch(track.begin() + first, track.begin() + last + 1);
    for (int i = 1; i < RoundToInt(hero.ScrollSkillLoop.z); ++i)
        track.insert(track.end(), stretch.begin(), stretch.end());
}

void CalculateFormula(HeroData& hero) {
    const Vec3 rule = hero.FormulaVariables;
    if (rule.z < 1) return;
    hero.NeedCardCounts.clear();
    for (int i = 0; i < SaturateToInt(rule.z); ++i)
        hero.NeedCardCounts.push_back(rule.x + rule.y * static_cast<float>(i));
}

void CalculateHeroCardFormula(HeroData& hero) {
    const Vec3 rule = hero.HeroTokenFormulaVariables;
    if (rule.z < 1) return;
    auto& costs = hero.HeroTokenNeedCounts;
    costs.assign(SaturateToInt(rule.z), 0);
    float markers = 0;
    for (int i = 0; i < std::min(Count(costs), Count(hero.ScrollSkillDatas)); ++i) {
        // Free markers advance the count too: base -5 with increase 5 gives 0, 0, 5. Other steps
        // stay at zero.
        if (hero.ScrollSkillDatas[i].IsLevelMarker) costs[i] = std::max(rule.x + rule.y * markers++, 0.f);
    }
}

void JsonConverter<HeroData>::Read(const Json& json, HeroData& out, JsonStyle style) {
    detail::ReadRecord(json, out, style, detail::MembersOf<HeroData>{});
    RepeatScrollSkillDatas(out);
    CalculateFormula(out);
    CalculateHeroCardFormula(out);
}

}  // namespace qs
