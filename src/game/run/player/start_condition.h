#pragma once

#include <boost/describe/enum.hpp>

namespace qs {

/// When a moving road piece sets off.
enum class StartCondition { Default, OnLevelStart, OnInteracted, OnShotReceived };
BOOST_DESCRIBE_ENUM(StartCondition, Default, OnLevelStart, OnInteracted, OnShotReceived)

}  // namespace qs
