#include "game/run/combat/shot_thinner.h"

#include "engine/base/context.h"

namespace qs {
namespace {

struct ShotStream {
    int inFlight = 0;
    /// Each launch adds its share of a place in the picture, and is shown if that makes a whole one.
    float credit = 0;
};

}  // namespace

void ShotThinner::OnEnable() {
    ShotStream& stream = Slot<ShotStream>();
    stream.credit += std::min(MostShown / static_cast<float>(++stream.inFlight), 1.f);
    const bool isShown = stream.credit >= 1;
    if (isShown) --stream.credit;
    look_->SetActive(isShown);
}

void ShotThinner::OnDisable() { --Slot<ShotStream>().inFlight; }

}  // namespace qs
