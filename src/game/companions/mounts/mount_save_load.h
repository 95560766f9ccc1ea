#pragma once

#include <string>

#include "game/companions/mounts/mount_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The one store of the mounts' state. Every change is made in `data` and stored by `SaveAll`; normal and race runs
/// share it.
class MountSaveLoad : public MonoSingleton<MountSaveLoad> {
public:
    static constexpr const char* settingsKey = "MountSystemSave.v1";
    /// At least the number of mount definitions, whose places index the list.
    static constexpr int initialMountCount = 12;

    /// Loads the stored record, or starts a fresh one, with one entry for each mount.
    void Init();
    void LoadAll();
    /// Repairs the record and stores it.
    void SaveAll();
    /// A fresh record in memory.
    void ResetRuntimeData();
    /// Forgets the stored record and the single mounts' keys too.
    void DeleteAll();
    /// Whether a record is stored; for tools and tests, as nothing in the game asks yet.
    bool HasSystemSave() const;
    static std::string MountKey(int index);

    /// A negative index dismounts; one past the list changes nothing. Anything else tells the game, even when the
    /// mount was already ridden.
    void SetMounted(int index);

    /// Adds cards of a mount and stores them, as a chest or an event's shop grants them; false for a mount that the
    /// list lacks. The mount stays unowned until it is unlocked.
    bool AddMountCards(int index, int amount);

    /// -1 when the player is on foot, as in a scene without the store.
    static int GetMountedIndex();
    /// Null for an index without a mount.
    static const MountSave* GetMountSave(int index);

    MountSystemSave data;
};

}  // namespace qs
