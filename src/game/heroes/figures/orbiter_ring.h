#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace qs {

/// One thing that circles a hero.
struct HeroOrbiter {
    /// At the ring's centre; its turn is the orbiter's place on the ring.
    Ref<Node> orbiterPivotTransform;
    /// What is seen.
    Ref<Node> orbiterTransform;
};

/// The things of one model that circle a hero.
class OrbiterRing {
public:
    static constexpr float OrbiterScale = 0.5f;

    OrbiterRing(Node& hero, std::string model);

    const std::vector<HeroOrbiter>& Orbiters() const { return orbiters_; }
    int Size() const { return Count(orbiters_); }

    /// Adds so many, and spreads all of them evenly.
    void Add(int count);
    /// Adds as many as there are, and leaves the spread as it is.
    void Double() { Create(Size()); }
    void Clear();

private:
    void Create(int count);

    Ref<Node> orbitParent;
    std::string model_;
    std::vector<HeroOrbiter> orbiters_;
};

}  // namespace qs
