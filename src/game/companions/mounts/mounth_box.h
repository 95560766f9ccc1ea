#pragma once

#include "game/companions/companion_box.h"
#include "game/core/config/config_row.h"

namespace qs {

enum class Rarity;
struct MountDataSO;

/// The tile that shows the cards of one mount in a reward list; a tap names the mount.
class MounthBox : public CompanionBox {
public:
    /// The mount shown, held by its place in the mounts' table.
    ConfigRow<MountDataSO> mountData;
    Rarity rarity{};

    /// An amount below 1 shows none.
    void Setup(const MountDataSO* mount, Rarity mountRarity, int amount, Color rarityColor);

    /// The mount's level as its texts show it: 0 before its first upgrade, and without the store.
    /// Nothing in the game asks yet; tests do.
    static int GetMountLevel(const MountDataSO* mount);
};

MounthBox& BuildMounthBox(Node& parent);

}  // namespace qs
