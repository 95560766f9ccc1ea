#pragma once

#include <string>

namespace qs {

class Node;

/// What a page shows of a feature that a later era opens.
namespace LockedPage {

/// A feature's icon, greyed and padlocked, `y` above the middle.
void AddEmblem(Node& parent, const std::string& icon, float y);

}  // namespace LockedPage
}  // namespace qs
