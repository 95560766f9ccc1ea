#pragma once

namespace qs {

class Hero;
class Node;
struct HeroData;

/// A hero's figure with the ability of its variant, on a new child of `parent`.
Hero& BuildHero(Node& parent, const HeroData& data);

}  // namespace qs
