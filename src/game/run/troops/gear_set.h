#pragma once

#include <boost/describe/enum.hpp>

namespace qs {

/// The sets of gear. The lead troop shows a set's look, and a gear weapon fires its set's shots.
enum class GearSet { Demonic, Guardian, Rogue, Tribal, Valkyrie, God };
BOOST_DESCRIBE_ENUM(GearSet, Demonic, Guardian, Rogue, Tribal, Valkyrie, God)

}  // namespace qs
