#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/mono_singleton.h"
#include "game/equipment/artifacts/artifact_rules.h"

namespace qs {

namespace kit {
class ProgressBar;
}  // namespace kit
class Button;
class ExclamationMark;

/// One member of a set's row: its picture, and its cards until it is unlocked or its stars after.
class ArtifactSetItemController final : public Component {
public:
    int artifactId = -1;
    Ref<Image> platformImage;
    Ref<Image> itemImage;
    Ref<Node> fragmentGo;
    Ref<kit::ProgressBar> fragmentSliced;
    Ref<Node> starsGo;
    std::vector<Ref<Node>> starGos;
    Ref<Node> lockImage;
    Ref<Button> button;
    Ref<ExclamationMark> exclamationMark;

    void AutoInit(const ArtifactItemDataSO& artifact);
};

/// One set: its name, the effect of each tier, dimmed until reached, and its members.
class ArtifactItemSetController final : public Component {
public:
    int setId = -1;
    Ref<Text> setNameTMP;
    /// One a tier.
    std::vector<Ref<Text>> basicEffectTMPs;
    std::vector<Ref<ArtifactSetItemController>> artifactSetItemControllers;
    /// Of the effects of tiers not reached.
    float basicEffectTmpsDisableAlpha = 0.35f;

    void Init(const ArtifactItemSetDataSO& set);
    void SetBasicEffectTmpsAlphaByIndex(int tier);
};

/// The sets' tiers and what they give the run, and the rows of the artifacts' page. Its node stays active, since the
/// run's bonuses ask before the page is built.
class ArtifactSetsManager : public MonoSingleton<ArtifactSetsManager> {
public:
    /// Row i shows set i; filled when the page is built.
    std::vector<Ref<ArtifactItemSetController>> artifactItemSetControllers;

    /// -1 until every member is unlocked; then by the weakest member's stars.
    int GetSetBasicEffectTierIndex(const ArtifactItemSetDataSO& set) const;
    /// Percent, over every set of that type.
    /// Nothing in the game asks for it yet.
    float GetTotalBasicEffectValueForType(ArtifactSetBasicEffectType type) const;

    /// Fills every row, and from then on follows unlocks and star-ups.
    void Init();
    void RefreshAllSets();

private:
    void RefreshSet(ArtifactItemSetController& row);
    void SetArtifactItemData(const ArtifactItemDataSO& artifact);

    bool isSubscribed_ = false;
};

}  // namespace qs
