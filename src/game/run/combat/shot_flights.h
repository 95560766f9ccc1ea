#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/timer_queue.h"
#include "engine/tween/tweener.h"

namespace qs {

class Projectile;

/// Moves the shots on as though each flew by tweens of its own: a leg counts from the frame after its start, and in
/// the frame where it ends it lands before the tweens made after it began. Only the shots that are seen are moved in
/// every frame; the others wait by their end, and are put in place when they land.
class ShotFlights final : public Component, TweenLane {
public:
    /// The scene's, made with the first shot.
    static ShotFlights& OfScene();

    ShotFlights();

    /// Plays its leg from the next frame on; whatever it was doing before is forgotten.
    static void Add(Projectile& shot);

private:
    struct Leg {
        std::uint64_t mark;
        Ref<Projectile> shot;

        bool IsCurrent() const;
    };
    using Unseen = TimerQueue<Ref<Projectile>>;

    std::uint64_t BeginFrame(float seconds) override;
    std::uint64_t PlayUntil(std::uint64_t mark) override;
    std::uint64_t NextDue() const { return next_ < due_.size() ? due_[next_].mark : NothingDue; }
    /// Asks for the memory of the shots due a few legs after `index`.
    void ReadAheadOf(std::size_t index) const;

    /// Those seen that began since the frame did, in the order of their start.
    std::vector<Leg> begun_;
    /// Those seen that flew on in the last frame, in the order of their start: all before those begun since.
    std::vector<Leg> flying_;
    /// Those not seen, until they end.
    Unseen unseen_;
    std::vector<Unseen::Due> ending_;
    /// What plays in this frame, in the order of the legs' start.
    std::vector<Leg> due_;
    std::size_t next_ = 0;
};

}  // namespace qs
