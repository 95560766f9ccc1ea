#pragma once

#include <optional>

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The artifact chests that the player holds: chest i is the balance of the currency BronzeChest + i, and nothing
/// else is stored. Its node stays active, since the artifacts' badges ask before their panel is built.
class ArtifactChestSaveManager : public MonoSingleton<ArtifactChestSaveManager> {
public:
    static constexpr const char* ChestCurrencySource = "artifact_chest_save_manager";

    /// 0 or less: no cap. A cap shows no more than it and opens no more, but opening spends them all.
    int maxCountPerChest = -1;

    static std::optional<CurrencyType> TryGetCurrencyType(int chestId);
    /// 0 for an unknown chest.
    int GetChestCount(int chestId) const;
    /// Lowering spends the difference; raising sets the balance, with no event.
    void SetChestCount(int chestId, int newCount);
    /// Every kind at 0.
    void ClearSave();
    bool CheckForAnyOpenableChest() const;
};

}  // namespace qs
