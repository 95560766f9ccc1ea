#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(ui/audio): everything.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    void Init() {}
};

}  // namespace qs
