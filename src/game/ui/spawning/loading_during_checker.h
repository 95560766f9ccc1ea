#pragma once

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace qs {

class CanvasGroup;

/// The overlay with a spinner that blocks all touches while a panel loads.
class LoadingDuringChecker : public MonoSingleton<LoadingDuringChecker> {
public:
    LoadingDuringChecker(CanvasGroup& group, Node& spinner);

    void OpenPanel();
    void ClosePanel();

private:
    void OnDisable() override { spinTween_.Kill(); }

    Ref<CanvasGroup> canvasGroup;
    Ref<Node> loadingRect;
    Tween spinTween_;
    bool isPanelOpened_ = false;
};

void BuildLoadingOverlay(Node& layer);

}  // namespace qs
