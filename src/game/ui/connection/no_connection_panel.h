#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class CanvasGroup;

/// Freezes the game while there is no network. The game needs none, so the shipped scene leaves it out.
class NoConnectionPanel : public MonoSingleton<NoConnectionPanel> {
public:
    Ref<CanvasGroup> canvasGroup;
    bool isPanelOpen = false;

    /// Checks now, and at the start and the end of the level.
    void Init();
    void CheckInternetConnection();
    void OpenPanel();
    void ClosePanel();
    void TryCLosePanel();
};

/// Nothing in the game builds it yet; tests do.
NoConnectionPanel& BuildNoConnectionPanel(Node& layer);

}  // namespace qs
