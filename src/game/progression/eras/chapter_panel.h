#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/eras): the bodies.
class ChapterPanel : public MonoSingleton<ChapterPanel> {
public:
    void Init() {}
    void OpenPanel() {}
    void ClosePanel() {}
    void PlayUnlockChapterAnimation(int /*unlockedChapterIndex*/) {}
};

}  // namespace qs
