#pragma once

namespace qs {

class Node;

/// The player at the origin: the steering, the trigger, the crowd and all else that runs along with it.
void BuildPlayer(Node& root);

}  // namespace qs
