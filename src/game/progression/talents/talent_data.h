#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace qs {

enum class TalentType {
    Damage,
    CriticalDamage,
    CriticalChance,
    Range,
    AttackSpeed,
    BounceShotChance,
    DoubleShotChance,
    MultishotChance,
    MultishotCount,
    PierceShotChance,
    BurnChance,
    ElectricChance,
    BlastChance,
    EMPShotChance,
    TroopCount,
    MoneyIncome,
    DiamondIncome,
    PrestigeIncome,
    GemIncome,
    PickaxeCount
};
BOOST_DESCRIBE_ENUM(TalentType, Damage, CriticalDamage, CriticalChance, Range, AttackSpeed, BounceShotChance,
                    DoubleShotChance, MultishotChance, MultishotCount, PierceShotChance, BurnChance, ElectricChance,
                    BlastChance, EMPShotChance, TroopCount, MoneyIncome, DiamondIncome, PrestigeIncome, GemIncome,
                    PickaxeCount)

/// What it takes to research one level.
struct TalentUpgradeCosts {
    int coal = 0;
    int ruby = 0;
    /// In seconds.
    int researchTime = 0;
};
BOOST_DESCRIBE_STRUCT(TalentUpgradeCosts, (), (coal, ruby, researchTime))

struct TalentPrerequisite {
    /// Its id.
    int prerequisiteTalent = 0;
    int requiredLevel = 0;
};
BOOST_DESCRIBE_STRUCT(TalentPrerequisite, (), (prerequisiteTalent, requiredLevel))

/// A row of the tree holds either two side talents or one key talent.
enum class TalentSlot { Left, Key, Right };
BOOST_DESCRIBE_ENUM(TalentSlot, Left, Key, Right)

/// One row of assets/data/talents.json.
struct TalentData {
    /// As many as the confirmation panel can show.
    static constexpr int MaxPrerequisites = 2;

    int talentId = 0;
    std::string talentName;
    std::string talentIcon;
    std::string talentDescription;
    TalentType talentType{};
    std::string talentAttributeName;
    /// Only shown; it is no part of the effect.
    int baseValue = 0;
    int valuePerLevel = 0;
    std::string valuePrefix;
    std::string valueSuffix;
    /// Its place in the tree, from the top.
    int row = 0;
    TalentSlot slot = TalentSlot::Key;
    /// One for each level.
    std::vector<TalentUpgradeCosts> upgradeCosts;
    std::vector<TalentPrerequisite> prerequisites;

    int LevelCount() const { return static_cast<int>(upgradeCosts.size()); }
    bool IsMaxLevel(int level) const { return level >= LevelCount(); }
    /// Of the research that leads on from `level`.
    const TalentUpgradeCosts& CostAt(int level) const;
    std::string GetValueAtLevelText(int level) const;
};
BOOST_DESCRIBE_STRUCT(TalentData, (),
                      (talentId, talentName, talentIcon, talentDescription, talentType, talentAttributeName, baseValue,
                       valuePerLevel, valuePrefix, valueSuffix, row, slot, upgradeCosts, prerequisites))

/// Null when there is none of that id.
const TalentData* FindTalent(const std::vector<TalentData>& talents, int talentId);

namespace TalentGridEditor {

/// An authoring tool, which nothing in the game calls. Grows each side talent's first cost into five levels, and makes
/// every prerequisite ask for half of that talent's levels.
void SetTalentCostsAndPrequisites(std::vector<TalentData>& talents);

}  // namespace TalentGridEditor
}  // namespace qs
