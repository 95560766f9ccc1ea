/*
 * Declares the builders that furnish a node as a pickup source.
 */
#pragma once

namespace qs {

class Node;
struct RoadObject;

void BuildMoneySource(Node& node, const RoadObject& object);
void BuildDiamondCrystal(Node& node, const RoadObject& object);

}  // namespace qs
