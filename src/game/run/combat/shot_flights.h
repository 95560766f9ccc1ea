#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tweener.h"

namespace qs {

class Projectile;

/// Moves every shot in the air on, in one loop a frame among the tweens, as though each flew by tweens of its own: a
/// leg moves from the frame after its start, and a landing comes before the tweens made after the leg began.
class ShotFlights final : public Component, TweenLane {
public:
    /// The scene's, made with the first shot.
    static ShotFlights& OfScene();

    ShotFlights();

    /// Moves it from the next frame on, after what began before it; what it was doing before is forgotten.
    void Add(Projectile& shot);

private:
    struct Leg {
        std::uint64_t mark;
        Ref<Projectile> shot;
    };

    void BeginFrame() override;
    void PlayUntil(std::uint64_t mark, float seconds) override;

    /// In the order of their start. A shot that began another leg since is left where it was, and dropped later.
    std::vector<Leg> legs_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

}  // namespace qs
