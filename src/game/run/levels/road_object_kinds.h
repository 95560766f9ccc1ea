#pragma once

#include <string_view>

namespace qs {

class Node;
struct RoadObject;

/// One kind of thing that a level file can place.
struct RoadObjectKind {
    std::string_view name;
    /// How much of the road's width it takes.
    float width;
    /// Makes it on a node that already stands in its place.
    void (*build)(Node& node, const RoadObject& object);
    /// Whether it would hide the crowd after being passed, and so has to go.
    bool isTall = false;
};

/// Throws for an unknown name.
const RoadObjectKind& FindRoadObjectKind(std::string_view name);

/// Lets level files place a kind that an area above the road builds, from that area's scene builder. A name that is
/// registered again keeps its first kind.
void RegisterRoadObjectKind(const RoadObjectKind& kind);

}  // namespace qs
