/*
 * Fills the rows of artifact sets and works out set tiers from the collection that
 * ArtifactSaveManager holds. A refresh looks up the set by the row's id, fills its texts and
 * member cells, then lights the effects up to the current tier. Init refreshes the rows and
 * subscribes to unlocks and star-ups, which refresh the rows showing that artifact. Tiers are
 * computed anew on each request, so no cached value has to be kept in step.
 */
#include "game/equipment/artifacts/artifact_sets_manager.h"

#include "game/core/currency/currency_manager.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

ArtifactCollection& Collection() { return ArtifactSaveManager::Instance()->Collection(); }

}  // namespace

void ArtifactSetItemController::AutoInit(const ArtifactItemDataSO& artifact) {
    // This refers to an entry inside the collection's vector; asking for an id without an entry
    // may grow that vector, so look up no other artifact while holding it.
    const ArtifactItemSave& save = Collection().GetOrCreateSaveItem(artifact.artifactId);
    const bool isLocked = save.status != ArtifactItemStatusType::Unlocked;
    platformImage->color = ArtifactPanelManager::GetArtifactColorByRarity(artifact.artifactRarity);
    platformImage->greyed = isLocked;
    itemImage->sprite = artifact.artifactIcon;
    lockImage->SetActive(isLocked);
    // An artifact with an unlock price of 0 shows no card bar even while locked, so SetCount never
    // gets a target of 0.
    fragmentGo->SetActive(isLocked && artifact.artifactUnlockCardCount > 0);
    if (fragmentGo->IsActiveSelf()) fragmentSliced->SetCount(save.currentCardCount, artifact.artifactUnlockCardCount);
    starsGo->SetActive(!isLocked);
    const int stars = std::max(save.currentStarLevel, 0);
    for (int i = 0; i < Count(starGos); ++i) starGos[i]->SetActive(i < stars);
    exclamationMark->ToggleExlamation(CheckIsThereItemAction(artifact, save, Balance(CurrencyType::StarDust)));
}

void ArtifactItemSetController::Init(const ArtifactItemSetDataSO& set) {
    setNameTMP->SetText(set.setName);
    for (int i = 0; i < Count(basicEffectTMPs); ++i) {
        const bool hasTier = i < Count(set.artifactSetBassicEffectValues);
        basicEffectTMPs[i]->node().SetActive(hasTier);
        if (hasTier) basicEffectTMPs[i]->SetText(SetBasicEffectText(set, i));
    }
    for (const Ref<ArtifactSetItemController>& cell : artifactSetItemControllers) {
        // A cell whose id has no definition keeps what it showed before.
        if (const ArtifactItemDataSO* artifact = Collection().FindDefinition(cell->artifactId))
            cell->AutoInit(*artifact);
    }
}

void ArtifactItemSetController::SetBasicEffectTmpsAlphaByIndex(int tier) {
    for (int i = 0; i < Count(basicEffectTMPs); ++i) {
        // The tier is an index: -1 dims every effect, while 1 lights slots 0 and 1. Only alpha
        // changes, so the text keeps its hue.
        basicEffectTMPs[i]->color.a = i <= tier ? 1 : basicEffectTmpsDisableAlpha;
    }
}

int ArtifactSetsManager::GetSetBasicEffectTierIndex(const ArtifactItemSetDataSO& set) const {
    return SetBasicEffectTierIndex(set, Collection());
}

float ArtifactSetsManager::GetTotalBasicEffectValueForType(ArtifactSetBasicEffectType type) const {
    float total = 0;
    for (const ArtifactItemSetDataSO& set : Artifacts().sets) {
        // Tiers add up within a set: with values 5, 10 and 15, tier 1 contributes 15, and tier -1
        // contributes 0.
        if (set.artifactSetBasicEffectType == type) total += SetBasicEffectValue(set, GetSetBasicEffectTierIndex(set));
    }
    return total;
}

void ArtifactSetsManager::Init() {
    RefreshAllSets();
    // Repeated calls still refresh the rows above, but add the handlers only once.
    if (std::exchange(isSubscribed_, true)) return;
    EquipmentEvents& events = TheEvents<EquipmentEvents>();
    events.OnArtifactUnlockedItem.Add(this, &ArtifactSetsManager::SetArtifactItemData);
    events.OnArtifactStarUpItem.Add(this, &ArtifactSetsManager::SetArtifactItemData);
}

void ArtifactSetsManager::RefreshAllSets() {
    for (const Ref<ArtifactItemSetController>& row : artifactItemSetControllers) {
        if (row) RefreshSet(*row);
    }
}

void ArtifactSetsManager::RefreshSet(ArtifactItemSetController& row) {
    const ArtifactItemSetDataSO* set = Artifacts().FindSet(row.setId);
    if (!set) return;
    row.Init(*set);
    row.SetBasicEffectTmpsAlphaByIndex(GetSetBasicEffectTierIndex(*set));
}

void ArtifactSetsManager::SetArtifactItemData(const ArtifactItemDataSO& artifact) {
    // Every row that shows it: its set's tier may have moved.
    for (const Ref<ArtifactItemSetController>& row : artifactItemSetControllers) {
        if (!row) continue;
        // Matches the ids of the row's cells, not the set's member list.
        const bool shows = std::ranges::any_of(
            row->artifactSetItemControllers, [&](const auto& cell) { return cell->artifactId == artifact.artifactId; });
        if (shows) RefreshSet(*row);
    }
}

}  // namespace qs
