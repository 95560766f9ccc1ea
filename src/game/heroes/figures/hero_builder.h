#pragma once

namespace qs {

class Hero;
class Node;
struct HeroData;

/// Whether every model of the hero's figure is there to be built.
bool HasFigure(const HeroData& data);
/// A hero's figure with the ability of its variant, on a new child of `parent`.
Hero& BuildHero(Node& parent, const HeroData& data);

}  // namespace qs
