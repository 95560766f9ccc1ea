/*
 * Keeps the size of the UI canvas, derived from the window's proportions, and converts between
 * screen points and node space. The width is fixed and the height follows the window within
 * limits; beyond these, Viewport centres the canvas and leaves bars.
 */
#include "engine/ui/screen.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace qs {
namespace {

struct ScreenShape {
    Vec2 size{Screen::Width, Screen::MinHeight};
};

Vec2 CanvasSizeFor(Vec2 windowPixels) {
    const float height = Screen::Width * windowPixels.y / std::max(windowPixels.x, 1.f);
    return {Screen::Width, std::clamp(height, Screen::MinHeight, Screen::MaxHeight)};
}

}  // namespace

Vec2 Screen::Size() { return Slot<ScreenShape>().size; }

void Screen::FitTo(Vec2 windowPixels) {
    const Vec2 size = CanvasSizeFor(windowPixels);
    // Stores the new size before the canvases are told, and skips them when nothing changed.
    if (std::exchange(Slot<ScreenShape>().size, size) == size) return;
    for (const auto& canvas : Canvas::Roots(CanvasSpace::Screen)) canvas->CoverScreen();
}

Rect Screen::Viewport(Vec2 windowPixels) {
    const Vec2 canvas = CanvasSizeFor(windowPixels);
    const Vec2 size = glm::round(canvas * std::min(windowPixels.x / canvas.x, windowPixels.y / canvas.y));
    const Vec2 corner = glm::floor((windowPixels - size) * 0.5f);
    return {corner, corner + size};
}

Vec2 Screen::ToLocal(const Node& node, Vec2 point) { return node.InverseTransformPoint(Vec3(point, 0)); }

Rect Screen::RectOf(const Node& node) { return TransformRect(node.WorldMatrix(), node.LocalRect()); }

bool Screen::Contains(const Node& node, Vec2 point) {
    const Mat4& matrix = node.WorldMatrix();
    const glm::mat2 axes(matrix);
    // A node scaled to nothing on an axis has no inverse and so contains no point.
    if (std::abs(glm::determinant(axes)) < std::numeric_limits<float>::epsilon()) return false;
    const Rect rect = node.LocalRect();
    return !IsEmpty(rect) && rect.Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
    const Vec2 right = matrix[0];
    const Vec2 up = matrix[1];
    const Vec2 middle = rect.Center();
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 center = right * middle.x + up * middle.y + Vec2(matrix[3]);
    // Absolute values make this the upright box around a turned rectangle: half sizes (2, 1)
    // turned by 90 degrees reach (1, 2).
    const Vec2 reach = glm::abs(right) * half.x + glm::abs(up) * half.y;
    return {center - reach, center + reach};
}

}  // namespace qs
