#pragma once

#include "engine/scene/node.h"
#include "services/ads/ad_service.h"

namespace qs {

/// Stands in for a full-screen ad: a plainly labelled countdown that ends by itself or is skipped. It has a canvas of
/// its own and outlives scenes, since an interstitial covers a level change.
class PlaceholderAd : public Component {
public:
    static constexpr float DurationSeconds = 3;

    /// Makes it the ad service's screen, unless that has one.
    static void Install();

private:
    Task Play(AdFormat format);
    void Close(AdResult result);

    Ref<Node> screen_;
};

}  // namespace qs
