#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/incremental): the bodies.
class IncrementalManager : public MonoSingleton<IncrementalManager> {
public:
    void Init() {}
    void HandleValueTexts(int /*incrementalIndex*/) {}
    void RefreshCurrencyPresentation() {}
};

}  // namespace qs
