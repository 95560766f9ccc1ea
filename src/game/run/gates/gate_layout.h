#pragma once

namespace qs {

class Node;
struct RoadObject;

void BuildCraftGate(Node& node, const RoadObject& object);
void BuildCoinHarvester(Node& node, const RoadObject& object);
// An upgrade gate pairs itself with the one that was placed at the same z before it.
void BuildFireRateGate(Node& node, const RoadObject& object);
void BuildRangeGate(Node& node, const RoadObject& object);

}  // namespace qs
