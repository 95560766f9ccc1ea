#include "game/run/combat/shot_thinner.h"

#include <algorithm>
#include <utility>

#include "engine/base/context.h"

namespace qs {
namespace {

struct ShotStream {
    int inFlight = 0;
    int shown = 0;
    /// Each launch adds its share of a place in the picture, and is shown if that makes a whole one.
    float credit = 0;
};

}  // namespace

ShotThinner::ShotThinner(std::vector<Ref<Drawable>> looks) : looks_(std::move(looks)) {
    // Off while it waits in its pool, so that an unseen launch does not switch them on and straight off again.
    for (const auto& look : looks_) look->SetEnabled(false);
}

void ShotThinner::Launch() {
    ShotStream& stream = Slot<ShotStream>();
    stream.credit += std::min(MostShown / static_cast<float>(++stream.inFlight), 1.f);
    isShown_ = stream.credit >= 1 && stream.shown < MostShown;
    if (isShown_) {
        --stream.credit;
        ++stream.shown;
    } else {
        // A place is kept for the next launch after a shown shot lands, but no more pile up meanwhile.
        stream.credit = std::min(stream.credit, 1.f);
    }
    Show(isShown_);
}

void ShotThinner::Return() {
    ShotStream& stream = Slot<ShotStream>();
    --stream.inFlight;
    if (!std::exchange(isShown_, false)) return;
    --stream.shown;
    Show(false);
}

void ShotThinner::Show(bool shown) {
    for (const auto& look : looks_) {
        if (look) look->SetEnabled(shown);
    }
}

}  // namespace qs
