#pragma once

#include <string_view>

namespace qs {

/// Opens a page of authored topics over everything else, until the player closes it.
void ShowInfoPage(std::string_view assetPath);

}  // namespace qs
