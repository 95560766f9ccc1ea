#pragma once

namespace qs {

class Node;
struct RoadObject;

void BuildBarricade(Node& node, const RoadObject& object);
/// A barricade that turns on a post.
void BuildSpinner(Node& node, const RoadObject& object);
void BuildCrate(Node& node, const RoadObject& object);
void BuildTreadmill(Node& node, const RoadObject& object);

/// Gives any road object the movement that its level asks for.
void AddMovers(Node& node, const RoadObject& object);

}  // namespace qs
