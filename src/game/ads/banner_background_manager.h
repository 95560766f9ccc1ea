#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The strip at the foot of the screen on which the placeholder banner stands. It shows only during a run, when
/// nothing to tap lies there, and lets touches through.
class BannerBackgroundManager : public MonoSingleton<BannerBackgroundManager> {
public:
    /// Gives the strip the banner's height.
    void ShowBannerBackground();

private:
    void Start() override;
    void Refresh();
    void SetRunning(bool isRunning);

    Ref<Node> banner_;
    bool isRunning_ = false;
};

}  // namespace qs
