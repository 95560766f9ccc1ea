#pragma once

namespace qs {

class Node;

// TODO(progression/evolve): the totem.
inline void BuildEvolveCorn(Node& /*node*/) {}

}  // namespace qs
