#pragma once

#include <array>
#include <memory>

#include <boost/describe.hpp>

#include "engine/tween/tween.h"
#include "game/companions/pets/pet_summon_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

enum class RarityPanelType { None, Summon, Build };
BOOST_DESCRIBE_ENUM(RarityPanelType, None, Summon, Build)

struct RarityTableView;

/// The chances of each rarity at one level of the summon or of the build, paged with two arrows.
class PetLevelRarityController : public MonoSingleton<PetLevelRarityController> {
public:
    /// Seconds in which a chance counts from what it shows to its new value.
    float smoothDuration = 0.45f;

    PetLevelRarityController();
    ~PetLevelRarityController() override;

    void OpenPanel(RarityPanelType type, int level);
    void StepLevel(int delta);
    void SetViewLevel(int levelIndex);
    /// -1 without rows.
    int GetMaxLevelIndex() const;

    /// Of the first entry of that rarity, negatives as 0; Legendary takes the largest.
    static float GetPercent(const PetLevelRarityListStruct* row, Rarity rarity);

private:
    const PetLevelRarityData& Table() const;
    void Close();
    /// Counts the row's text from what it shows to `target`, in place of a count under way.
    void CountPercent(int row, float target);

    std::unique_ptr<RarityTableView> view_;
    RarityPanelType rarityPanelType = RarityPanelType::None;
    int viewLevelIndex = 0;
    std::array<Tween, EnumCount<Rarity>> counts_;
};

}  // namespace qs
