#pragma once

#include <functional>
#include <map>
#include <string>

namespace qs {

/// assets/sounds/clips.json: the file of each clip name.
using ClipTable = std::map<std::string, std::string, std::less<>>;

}  // namespace qs
