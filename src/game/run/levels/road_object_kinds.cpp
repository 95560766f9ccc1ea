#include "game/run/levels/road_object_kinds.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/progression/evolve/evolve_corn.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_object.h"

namespace qs {
namespace {

constexpr RoadObjectKind Kinds[] = {
    // TODO(run/levels): the builders of these.
    {"CraftGate", 5, nullptr},
    {"CoinGate", 5, nullptr},
    {"FireRateGate", 5, nullptr},
    {"RangeGate", 5, nullptr},
    {"Money", 3, nullptr},
    {"Crystal", 3, nullptr},
    {"Barricade", 4, nullptr},
    {"Spinner", 5, nullptr},
    {"Crate", 2.5f, nullptr},
    {"Belt", 5, nullptr},
    {"Troop", 1.5f, nullptr},

    {"Totem", 2.5f, [](Node& node, const RoadObject&) { BuildEvolveCorn(node); }},

    // TODO(heroes/skills): the skill area's builder.
    {"SkillArea", road::Width, nullptr},

    // TODO(run/raids): the builders of the raids' enemies and managers.
    {"Giant", 4, nullptr},
    {"GiantManager", 0, nullptr},
    {"TowerBoss", 5, nullptr},
    {"BreakThroughManager", 0, nullptr},
};

}  // namespace

std::span<const RoadObjectKind> RoadObjectKinds() { return Kinds; }

const RoadObjectKind& FindRoadObjectKind(std::string_view name) {
    for (const RoadObjectKind& kind : Kinds) {
        if (kind.name == name) return kind;
    }
    throw std::runtime_error(fmt::format("no kind of road object is called \"{}\"", name));
}

}  // namespace qs
