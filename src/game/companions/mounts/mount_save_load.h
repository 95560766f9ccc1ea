#pragma once

#include "engine/base/context.h"

namespace qs {

enum class MountCardStatusType { None, Locked, Unlocked, Mounted, WaitingUnlock, SpecialUnlockCondition };

struct MountSave {
    int mountLevel = -1;
    MountCardStatusType mountCardStatusType{};
};

/// The owned mounts.
// TODO(companions/mounts): the save. Only tests set the mounted index.
struct MountSaveLoad {
    /// Null for an index without a mount.
    static const MountSave* GetMountSave(int /*index*/) { return nullptr; }
    /// -1 when the player is on foot.
    static int GetMountedIndex() { return Slot<MountSaveLoad>().mountedIndex; }

    int mountedIndex = -1;
};

}  // namespace qs
