#pragma once

#include <string_view>

namespace qs {

/// Reads an asset as the game will, which also readies it for that use. Throws `AssetError`. Returns false, having read
/// nothing, for a file of no known kind.
bool LoadByKind(std::string_view path);

}  // namespace qs
