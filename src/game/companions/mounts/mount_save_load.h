#pragma once

#include "engine/base/context.h"

namespace qs {

/// The owned mounts.
// TODO(companions/mounts): the save. Only tests set the mounted index.
struct MountSaveLoad {
    /// -1 when the player is on foot.
    static int GetMountedIndex() { return Slot<MountSaveLoad>().mountedIndex; }

    int mountedIndex = -1;
};

}  // namespace qs
