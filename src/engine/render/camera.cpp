/*
 * Converts between the world and the screen for the camera that was enabled last. HalfExtent turns
 * the field of view and the screen's shape into the size of the view one unit ahead, and the point
 * conversions and GetView all build on it, so drawing and picking agree.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

constexpr float ReferenceAspect = 9.f / 16;

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

// When the last enabled camera is off, the result is none, even if an earlier one is still on.
Ref<Camera> Camera::Main() {
    const Ref<Camera> camera = Slot<MainCamera>().camera;
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Camera::OnEnable() { Slot<MainCamera>().camera = this; }

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = Screen::Size();
    // The width is fixed and the height follows the screen: 60 degrees give a half width of 0.325,
    // and a half height of 0.577 at 9:16 but 0.65 at 9:18.
    const float halfWidth = std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2) * ReferenceAspect;
    return {halfWidth, halfWidth * screen.y / screen.x};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    constexpr float LeastDistance = 1e-3f;
    const Vec3 local = glm::conjugate(node().Rotation()) * (world - node().Position());
    // Keeps the divisor away from zero but leaves its sign, which mirrors points behind the
    // camera.
    const float distance = std::copysign(std::max(std::abs(local.z), LeastDistance), local.z);
    return {(Vec2{local} / (HalfExtent() * distance) + 1.f) / 2.f * Screen::Size(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float distance) const {
    // With z at 1, the distance counts along the camera's forward axis and not along the slanted
    // ray.
    const Vec3 direction{(screen / Screen::Size() * 2.f - 1.f) * HalfExtent(), 1};
    return node().Position() + node().Rotation() * direction * distance;
}

bool Camera::Sees(Vec3 world) const {
    const Vec3 screen = WorldToScreen(world);
    // The check on z is needed because a mirrored point from behind can fall within the screen.
    return screen.z > 0 && Rect{{}, Screen::Size()}.Contains(screen);
}

View Camera::GetView() const {
    return ViewFrom(node().Position(), node().Rotation(), HalfExtent(), environment.fogEnd);
}

UiView CurrentUiView(Vec2 pixelSize) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {.pixelSize = pixelSize};
    const View view = camera->GetView();
    // With fog from 100 to 200, the two distances below are 130 and 150.
    const Environment& air = camera->environment;
    // Labels go before the things that carry them do, or the far road would be a heap of numbers.
    return {view.worldToCamera, view.projection, pixelSize, Lerp(air.fogStart, air.fogEnd, 0.3f),
            Lerp(air.fogStart, air.fogEnd, 0.5f)};
}

View ViewFrom(Vec3 eye, Quat rotation, Vec2 halfExtent, float range) {
    // The extent is given for one unit ahead, so it is scaled to the near plane, where the frustum
    // is measured.
    const Vec2 half = halfExtent * Camera::NearPlane;
    return {.worldToCamera = glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(Mat4{1}, -eye),
            .projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Camera::NearPlane, Camera::FarPlane),
            .range = range};
}

}  // namespace qs
