/*
 * GetEraLook combines an era's look file with the troop ranks shared by all eras into one EraLook,
 * and caches it by era id. On a miss Assemble checks the file and builds the lists, with Dress
 * making one troop per rank; the position in a list is the level or size that EraLook's getters
 * take.
 */
#include "game/run/environment/era_look.h"

#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"
#include "game/run/environment/look_file.h"
#include "game/run/levels/run_progress.h"

namespace qs {

constexpr std::string_view TroopRanksPath = "data/troop_ranks.json";
const AssetKind AssetKinds[] = {AssetKind::Record<LookFile>("looks/"), AssetKind::List<TroopRank>(TroopRanksPath)};

namespace {

ModelSpec Dress(const LookFile& file, const TroopRank& rank) {
    ModelSpec troop{"troops/body", file.troopPalette, file.outfit};
    troop.palette["rank"] = rank.color;
    // Marks follow the outfit; both are extras of the same body.
    troop.extras.insert(troop.extras.end(), rank.marks.begin(), rank.marks.end());
    return troop;
}

EraLook Assemble(const std::string& path) {
    const auto& file = LoadAsset<LookFile>(path);
    // Checked up front because the getters need an entry to clamp to, and the wall colours are
    // looked up by these keys below.
    if (file.weapons.empty() || file.walls.empty() || !file.wallPalette.contains("wall") ||
        !file.wallPalette.contains("deep")) {
        throw AssetError(path + ": needs weapons, walls, and the wall colours \"wall\" and \"deep\"");
    }
    EraLook look{.environment = file.environment, .wallColor = file.wallPalette.at("wall")};
    for (const TroopRank& rank : LoadAsset<std::vector<TroopRank>>(TroopRanksPath))
        look.troops.push_back(Dress(file, rank));
    for (const WeaponLook& weapon : file.weapons) {
        Palette palette = weapon.palette;
        // insert skips keys already there, so a weapon's own colours win over the era's shared
        // ones.
        palette.insert(file.weaponPalette.begin(), file.weaponPalette.end());
        look.weapons.push_back({weapon.model, palette});
        look.projectiles.push_back({weapon.projectile.empty() ? weapon.model : weapon.projectile, palette});
    }
    for (int size = 0; size < Count(file.walls); ++size) {
        Palette palette = file.wallPalette;
        // Spreads the blend over the sizes: three walls get 0, 0.5 and 1 of the way from "wall" to
        // "deep".
        palette["wall"] = Lerp(look.wallColor, palette["deep"], InverseLerp(0, Count(file.walls) - 1, size));
        look.walls.push_back({file.walls[size], palette});
    }
    return look;
}

}  // namespace

const EraLook& GetEraLook(const std::string& eraId) {
    // A type of its own, as Slot finds its object by type.
    struct Cache : std::map<std::string, EraLook> {};
    Cache& cache = Slot<Cache>();
    if (const auto found = cache.find(eraId); found != cache.end()) return found->second;
    // Assemble runs before the entry is made, so a throw leaves no empty look behind. References
    // handed out earlier stay valid, as a map does not move its entries.
    return cache[eraId] = Assemble("looks/" + eraId + ".json");
}

const EraLook& CurrentEraLook() {
    const ChapterData* era = CurrentEra();
    return GetEraLook(era ? era->id : Config().Chapters[0].id);
}

}  // namespace qs
