#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/node.h"

namespace qs {

class Button;
class CanvasGroup;
class PopupOffer;
class UiParticles;

/// A wheel of six segments that turns five times and stops on one of the first five, then flies the icon it stopped
/// on over to the offer behind it. It gives nothing itself.
class FortuneWheel final : public Component {
public:
    static constexpr float SegmentDegrees = 60;
    static constexpr float SpinSeconds = 4;

    Ref<Node> wheel;
    Ref<Node> pin;
    Curve turnCurve;
    /// Icon i sits on segment i.
    std::vector<Ref<Node>> rewards;
    Ref<CanvasGroup> firstPanelCanvasGroup;
    Ref<CanvasGroup> offerSectionCanvasGroup;
    Ref<Button> spinButton;
    /// Where the won icon lands.
    Ref<Node> secondPanelImageBackgroundTransform;
    Ref<Node> popupRectTransform;
    Ref<UiParticles> landingParticles;

    int rewardIndex = 0;
    float currentAngle = 0;
    float pinFlickCount = 0;

    /// One spin: the wheel's button, once a popup.
    void RotateWheel();
    void FlickPin();
    /// Turns the wheel to the angle, and flicks the pin at most once for the segments passed.
    void SetAngle(float angle);

    /// Five turns, and then the middle of the segment.
    static float StopAngle(int segment) { return static_cast<float>(segment) * SegmentDegrees + 1800 + 30; }

private:
    void ShowOffer();
};

/// The popup that carries the wheel. Nothing queues it.
PopupOffer& BuildFortuneWheelPopup(Node& layer);

}  // namespace qs
