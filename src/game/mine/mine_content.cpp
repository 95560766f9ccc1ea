/*
 * Registers the mine's content record with the asset system, loads it, and picks progressions by
 * name and patterns by tool.
 */
#include "game/mine/mine_content.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<MineContent>(MineContentPath)};

const CurrencyProgression* MineContent::Progression(const std::string& name) const {
    const auto found = std::ranges::find(progressions, name, &CurrencyProgression::name);
    return found == progressions.end() ? nullptr : &*found;
}

const ToolPattern& MineContent::PatternOf(ToolKind kind) const {
    switch (kind) {
        case ToolKind::Dynamite: return dynamitePattern;
        case ToolKind::Drill: return drillPattern;
        // Leaves the switch instead of returning, so a value outside the named kinds gets the
        // pickaxe's pattern too.
        case ToolKind::Pickaxe: break;
    }
    return pickaxePattern;
}

const MineContent& LoadMineContent() { return LoadAsset<MineContent>(MineContentPath); }

}  // namespace qs
