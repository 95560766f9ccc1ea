#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

struct MountChestDataSO;

/// Opens every mount chest key at once, for one mount card each.
class MountChestController : public MonoSingleton<MountChestController> {
public:
    static constexpr const char* DataPath = "data/mount_chests.json";

    static const MountChestDataSO& Data();
    /// Keys are only spent for an opening that yields cards; the cards are shown in the rewards popup.
    void OnChestButtonClicked();
    /// The level of the mount content, which sets the odds.
    static int CurrentMountProgression();
};

}  // namespace qs
