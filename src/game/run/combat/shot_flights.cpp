#include "game/run/combat/shot_flights.h"

#include "engine/base/context.h"
#include "engine/scene/scene.h"
#include "game/run/combat/projectile.h"

namespace qs {
namespace {

struct SceneShotFlights {
    Ref<ShotFlights> flights;
};

}  // namespace

ShotFlights& ShotFlights::OfScene() {
    Ref<ShotFlights>& flights = Slot<SceneShotFlights>().flights;
    if (!flights) flights = Scene::Root().AddChild("ShotFlights").Add<ShotFlights>();
    return *flights;
}

ShotFlights::ShotFlights() { Slot<Tweener>().AddLane(*this, *this); }

void ShotFlights::Add(Projectile& shot) {
    shot.legMark_ = Slot<Tweener>().Mark();
    legs_.push_back({shot.legMark_, shot});
}

void ShotFlights::BeginFrame() {
    std::erase_if(legs_, [](const Leg& leg) {
        const Projectile* shot = leg.shot.Get();
        return !shot || shot->legMark_ != leg.mark || shot->flight_.GetLeg() == ShotFlight::Leg::None;
    });
    next_ = 0;
    end_ = legs_.size();
}

void ShotFlights::PlayUntil(std::uint64_t mark, float seconds) {
    while (next_ < end_ && legs_[next_].mark < mark) {
        // A copy: a landing may start legs, which go at the end.
        const Leg leg = legs_[next_++];
        Projectile* shot = leg.shot.Get();
        if (shot && shot->legMark_ == leg.mark) shot->Fly(seconds);
    }
}

}  // namespace qs
