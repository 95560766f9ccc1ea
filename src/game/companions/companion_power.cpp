/*
 * Adds up the battle power of equipped pets and owned mounts from whatever managers stand at the
 * time. Sums saturate rather than overflow.
 */
#include "game/companions/companion_power.h"

#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/game_config.h"
#include "game/progression/battle_power/battle_power_terms.h"

namespace qs {

int PetBattlePower() {
    int power = 1;
    const Ref<PetCardsManager> pets = PetCardsManager::Instance();
    if (!pets) return power;
    for (const PetData* pet : pets->GetEquippedPets()) {
        power = SaturatingAdd(power, battle_power::OfPet(pets->GetPetLevel(*pet), RarityLevel(pet->rarity)));
    }
    return power;
}

int MountBattlePower() {
    const Ref<MountContentPanelController> content = MountContentPanelController::Instance();
    const int statsIndex = content ? content->GetCurrentStatsIndex() : 0;
    // Index 0, also used when the panel is missing, means no stats, and then owned mounts add
    // nothing either.
    if (statsIndex < 1) return 0;

    int power = battle_power::OfMountStats(statsIndex);
    const auto& mounts = Config().mountDataSOs;
    // The index serves both as the position in the config and as the key of the save, so
    // reordering the config would pair mounts with the wrong saves.
    for (int i = 0; i < Count(mounts); ++i) {
        const MountSave* save = MountSaveLoad::GetMountSave(i);
        if (!save || mounts[i].mountEffectStructs.empty()) continue;
        const MountCardStatusType status = save->mountCardStatusType;
        // Unlocked mounts count even when not ridden; `isMounted` is passed on for `OfMount` to
        // weigh.
        if (status != MountCardStatusType::Unlocked && status != MountCardStatusType::Mounted) continue;
        const bool isMounted = i == MountSaveLoad::GetMountedIndex();
        power = SaturatingAdd(power,
                              battle_power::OfMount(save->mountLevel, RarityLevel(mounts[i].mountRarity), isMounted));
    }
    return power;
}

}  // namespace qs
