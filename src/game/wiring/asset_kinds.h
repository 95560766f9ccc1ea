#pragma once

#include <string>
#include <string_view>

#include "engine/base/assets.h"

namespace qs {

/// Reads an asset as the game will, which also readies it for that use. Throws `AssetError`. Returns false, having read
/// nothing, for a file of no known kind.
bool LoadByKind(std::string_view path);
/// The file, read ahead as the type that `LoadByKind` will ask for; JSON for a file of no known type.
AssetToRead ReadAheadByKind(std::string path);

}  // namespace qs
