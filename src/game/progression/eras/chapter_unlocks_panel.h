#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/eras): everything.
class ChapterUnlocksPanel : public MonoSingleton<ChapterUnlocksPanel> {
public:
    void Init() {}
};

}  // namespace qs
