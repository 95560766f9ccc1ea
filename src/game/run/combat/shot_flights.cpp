#include "game/run/combat/shot_flights.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/base/context.h"
#include "engine/scene/scene.h"
#include "game/run/combat/projectile.h"

namespace qs {
namespace {

struct SceneShotFlights {
    Ref<ShotFlights> flights;
};

/// How many legs ahead of its turn a shot is asked for. Most of the shots that land were last touched many frames
/// before, and their memory takes longer to come than a leg takes to play.
constexpr std::size_t ReadAhead = 8;

void Prefetch(const void* start, std::size_t bytes) {
    constexpr std::size_t CacheLine = 64;
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        __builtin_prefetch(static_cast<const char*>(start) + offset);
    }
}

}  // namespace

ShotFlights& ShotFlights::OfScene() {
    Ref<ShotFlights>& flights = Slot<SceneShotFlights>().flights;
    if (!flights) flights = Scene::Root().AddChild("ShotFlights").Add<ShotFlights>();
    return *flights;
}

ShotFlights::ShotFlights() { Slot<Tweener>().AddLane(*this, *this); }

bool ShotFlights::Leg::IsCurrent() const {
    const Projectile* projectile = shot.Get();
    return projectile && projectile->legMark_ == mark && projectile->flight_.GetLeg() != ShotFlight::Leg::None;
}

void ShotFlights::Add(Projectile& shot) {
    Tweener& tweener = Slot<Tweener>();
    const std::uint64_t mark = shot.legMark_ = tweener.Mark();
    shot.legStart_ = tweener.Clock();
    ShotFlights& flights = OfScene();
    if (shot.IsShown()) return flights.begun_.push_back({mark, shot});
    flights.unseen_.Add(mark, shot.legStart_, shot.flight_.Seconds(), shot);
}

std::uint64_t ShotFlights::BeginFrame(float) {
    // Legs that have been replaced or ended since are passed over as they come, not looked for here.
    flying_.insert(flying_.end(), begun_.begin(), begun_.end());
    begun_.clear();
    ending_.clear();
    unseen_.TakeDue(Slot<Tweener>().Clock(), ending_);
    due_.clear();
    std::ranges::merge(flying_, ending_ | std::views::transform([](const Unseen::Due& ending) {
                                    return Leg{ending.mark, ending.item};
                                }),
                       std::back_inserter(due_), {}, &Leg::mark, &Leg::mark);
    flying_.clear();
    next_ = 0;
    return NextDue();
}

void ShotFlights::ReadAheadOf(std::size_t index) const {
    // In three steps, each reading what the one before brought in: the entry of the shot's handle, the shot, its node.
    if (const std::size_t far = index + 2 * ReadAhead; far < due_.size()) Context::Prefetch(due_[far].shot.GetHandle());
    if (const std::size_t near = index + ReadAhead; near < due_.size()) {
        if (const Projectile* shot = due_[near].shot.Get()) Prefetch(shot, sizeof(Projectile));
    }
    if (const std::size_t next = index + ReadAhead / 2; next < due_.size()) {
        if (const Projectile* shot = due_[next].shot.Get()) Prefetch(&shot->node(), sizeof(Node));
    }
}

std::uint64_t ShotFlights::PlayUntil(std::uint64_t mark) {
    const double clock = Slot<Tweener>().Clock();
    while (next_ < due_.size() && due_[next_].mark < mark) {
        ReadAheadOf(next_);
        const Leg& leg = due_[next_++];
        if (!leg.IsCurrent()) continue;
        leg.shot->Fly(clock - leg.shot->legStart_);
        // Only a seen leg plays on past a frame; all of the frame's play before any begun in it.
        if (leg.IsCurrent()) flying_.push_back(leg);
    }
    return NextDue();
}

}  // namespace qs
