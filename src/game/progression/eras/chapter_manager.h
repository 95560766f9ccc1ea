#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/eras): everything.
class ChapterManager : public MonoSingleton<ChapterManager> {
public:
    void Init() {}
};

}  // namespace qs
