#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(events/timed): everything.
class TimedEventsPanel : public MonoSingleton<TimedEventsPanel> {
public:
    void Init() {}
    void ClaimAllClaimable() {}
};

}  // namespace qs
