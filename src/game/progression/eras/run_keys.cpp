/*
 * Clears six saved keys in one scope; with EvolveLevel gone from the active scope, EvolveManager
 * reads level 0.
 */
#include "game/progression/eras/run_keys.h"

#include "game/persistence/gameplay_save_scope_storage.h"

namespace qs {

void DeleteRunKeys(GameplaySaveScope scope) {
    for (const char* key :
         {"AnvilButtonSaveData", "BrokenObstacles", "EvolveLevel", "HighScore", "IncomeLevel", "WeaponStackSaveData"}) {
        GameplaySaveScopeStorage::DeleteKey(key, scope);
    }
}

}  // namespace qs
