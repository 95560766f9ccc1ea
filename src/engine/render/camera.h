#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/scene/node.h"

namespace qs {

struct UiView;

/// The eye through which the world is drawn; it looks along its node's +Z. Screen points are canvas units from the
/// bottom left.
class Camera final : public Component {
public:
    static constexpr float NearPlane = 1, FarPlane = 900;

    /// The camera that was enabled last, or none.
    static Ref<Camera> Main();

    /// Degrees from top to bottom on a 9:16 screen. A taller screen sees more above and below, and as much across.
    float fieldOfView = 60;
    Environment environment;

    /// z is the distance ahead of the camera: negative behind it, where x and y are mirrored.
    Vec3 WorldToScreen(Vec3 world) const;
    /// The point that is seen at `screen`, `distance` ahead of the camera.
    Vec3 ScreenToWorld(Vec2 screen, float distance) const;
    /// Whether the point is in front of the camera and on the screen.
    /// Nothing in the game asks it yet: tests check the view with it.
    bool Sees(Vec3 world) const;

    View GetView() const;

private:
    void OnEnable() override;
    /// Half the width and height of what is seen one unit ahead.
    Vec2 HalfExtent() const;
};

/// How world canvases are seen through the main camera, on a canvas of that many pixels.
UiView CurrentUiView(Vec2 pixelSize);

/// The view along the rotation's +Z; `halfExtent` is half the width and height of what is seen one unit ahead.
View ViewFrom(Vec3 eye, Quat rotation, Vec2 halfExtent, float range);

}  // namespace qs
