/*
 * Maps the kind names in level files to the functions that build them. The fixed table covers the
 * road's own kinds, and a second list takes those registered at run time. A lookup tries the table
 * first, then the list, and throws if neither has the name.
 */
#include "game/run/levels/road_object_kinds.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/base/context.h"
#include "game/run/gates/gate_layout.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_hint.h"
#include "game/run/levels/road_object.h"
#include "game/run/obstacles/obstacle_layout.h"
#include "game/run/pickups/source_layout.h"
#include "game/run/raids/raid_layout.h"
#include "game/run/troops/troop_builder.h"

namespace qs {
namespace {

constexpr bool Tall = true;

// A row without the last field is not tall, so the object stays in place after the leader has
// passed it.
constexpr RoadObjectKind Kinds[] = {
    {"CraftGate", 5, BuildCraftGate, Tall},
    {"CoinGate", 5, BuildCoinHarvester, Tall},
    {"FireRateGate", 5, BuildFireRateGate, Tall},
    {"RangeGate", 5, BuildRangeGate, Tall},
    {"Money", 3, BuildMoneySource, Tall},
    {"Crystal", 3, BuildDiamondCrystal, Tall},
    {"Barricade", 4, BuildBarricade},
    {"Spinner", 5, BuildSpinner},
    {"Crate", 2.5f, BuildCrate, Tall},
    {"Belt", 5, BuildTreadmill},
    {"Troop", 1.5f, [](Node& node, const RoadObject&) { BuildFreeTroop(node); }},

    {"Hint", 0, BuildRoadHint},

    {"Squad", 2.5f, BuildSquad},
    {"TimeWarp", road::Width, BuildTimeWarp},
    {"Giant", 4, BuildGiant},
    {"GiantManager", 0, BuildGiantManager},
    {"TowerBoss", 5, BuildTowerBoss},
    {"BreakThroughManager", 0, BuildBreakThroughManager},
};

/// The kinds that areas above the road registered.
struct RegisteredRoadObjectKinds {
    // Only the view of each name is stored, so the characters behind it must outlive this list.
    std::vector<RoadObjectKind> kinds;
};

// Takes the fixed array as well as the vector. The result points into the container itself.
const RoadObjectKind* FindIn(const auto& kinds, std::string_view name) {
    for (const RoadObjectKind& kind : kinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

}  // namespace

// A registered kind cannot replace one of the table's names. Do not keep the reference across a
// registration: the vector may grow and move its elements.
const RoadObjectKind& FindRoadObjectKind(std::string_view name) {
    if (const RoadObjectKind* kind = FindIn(Kinds, name)) return *kind;
    if (const RoadObjectKind* kind = FindIn(Slot<RegisteredRoadObjectKinds>().kinds, name)) return *kind;
    throw std::runtime_error(fmt::format("no kind of road object is called \"{}\"", name));
}

void RegisterRoadObjectKind(const RoadObjectKind& kind) {
    std::vector<RoadObjectKind>& kinds = Slot<RegisteredRoadObjectKinds>().kinds;
    if (!FindIn(kinds, kind.name)) kinds.push_back(kind);
}

}  // namespace qs
