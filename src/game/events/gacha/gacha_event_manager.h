#pragma once

#include "engine/base/date_time.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The gacha event's windows.
// TODO(events/gacha): everything; for now no event runs and none is coming, and it is in no scene.
class GachaEventManager : public MonoSingleton<GachaEventManager> {
public:
    /// Of the windows open now.
    int activeCount = 0;

    /// The start of the next window that has not opened yet.
    bool TryGetNearestUpcomingWindow(DateTime& /*start*/) const { return false; }
};

}  // namespace qs
