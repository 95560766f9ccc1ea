#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "game/core/rarity.h"

namespace qs {

// TODO(companions/mounts): the kind of effect and its values.
struct MountEffectStruct {};
BOOST_DESCRIBE_STRUCT(MountEffectStruct, (), ())

// TODO(companions/mounts): its name, pictures and costs, and the table's file.
struct MountDataSO {
    Rarity mountRarity{};
    std::vector<MountEffectStruct> mountEffectStructs;
};
BOOST_DESCRIBE_STRUCT(MountDataSO, (), (mountRarity, mountEffectStructs))

}  // namespace qs
