#pragma once

namespace qs {

/// Whether the services can be reached, as `Slot<Connectivity>()`. The local ones always can, unless a test says
/// otherwise.
struct Connectivity {
    bool reachable = true;
};

}  // namespace qs
