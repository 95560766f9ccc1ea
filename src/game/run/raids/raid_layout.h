#pragma once

// The raids' kinds of road object.
namespace qs {

class Node;
struct RoadObject;

/// Its `value` picks the look, and its `toughness` scales the health.
void BuildGiant(Node& node, const RoadObject& object);
/// Stands where the giants get away.
void BuildGiantManager(Node& node, const RoadObject& object);
/// Its look and pace follow the floor.
void BuildTowerBoss(Node& node, const RoadObject& object);
void BuildBreakThroughManager(Node& node, const RoadObject& object);
/// Slows the crowd to `value` from here on, but only in a time travel, which shares its levels with the break-through.
void BuildTimeWarp(Node& node, const RoadObject& object);
/// `value` free troops, two abreast.
void BuildSquad(Node& node, const RoadObject& object);

}  // namespace qs
