#include "engine/ui/canvas_walk.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

/// How far outside the view, in world units, the origin of a world canvas may lie and still show some of it.
constexpr float WorldMargin = 6;
constexpr float NearestDepth = 0.1f;
/// How far in front of a sheet that is always on top, in world units, another sheet may lie and still be drawn under
/// it: enough for the planes of what it labels, too little for a panel that stands clearly nearer.
constexpr float OnTopReach = 3;

class Walker {
public:
    explicit Walker(WalkFor purpose) : purpose_(purpose), independent_(CanvasGroup::IndependentNodes()) {}

    void Walk(const Node& node, UiScope scope, std::vector<UiItem>& items) const {
        const Vec3 scale = node.Scale();
        if (!node.IsActive() || scale.x == 0 || scale.y == 0) return;

        const std::size_t first = items.size();
        for (int i = 0; i < node.ComponentCount(); ++i) {
            auto* element = dynamic_cast<UiElement*>(&node.ComponentAt(i));
            if (!element) continue;
            element->Affect(scope);
            if (Graphic* graphic = element->AsGraphic(); graphic && Counts(*graphic)) items.push_back({graphic});
        }
        const bool open =
            scope.shown && !IsEmpty(scope.clip) && (purpose_ == WalkFor::Drawing || scope.receivesTouches);
        const bool included = open && (purpose_ == WalkFor::Drawing ? scope.alpha > 0 : scope.blocksRaycasts);
        if (!included) items.resize(first);
        for (std::size_t i = first; i < items.size(); ++i) items[i].scope = scope;

        if (!included && !(open && HoldsIndependentGroup(node))) return;
        for (int i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), scope, items);
    }

private:
    bool Counts(const Graphic& graphic) const {
        return graphic.IsEnabled() && (purpose_ == WalkFor::Drawing || graphic.raycastTarget);
    }
    bool HoldsIndependentGroup(const Node& node) const {
        return std::ranges::any_of(independent_, [&](const Node* other) { return other->IsWithin(node); });
    }

    WalkFor purpose_;
    std::vector<const Node*> independent_;
};

bool Catches(const UiItem& item, Vec2 point) {
    const Graphic& graphic = *item.graphic;
    return item.scope.clip.Contains(point) && Screen::Contains(graphic.node(), point) &&
           (!graphic.raycastFilter || graphic.raycastFilter(point));
}

/// Turns whatever hangs on `node` about that node's origin until it faces the camera.
Mat4 FacingCamera(const Node& node, const Mat4& view) {
    const Mat4& world = node.WorldMatrix();
    const glm::mat3 axes(glm::normalize(Vec3(world[0])), glm::normalize(Vec3(world[1])), Normalized(Vec3(world[2])));
    const glm::mat3 roll = glm::mat3_cast(glm::angleAxis(glm::radians(node.LocalEuler().z), Axis::Forward));
    const glm::mat3 turn = glm::transpose(glm::mat3(view)) * roll * glm::transpose(axes);
    Mat4 matrix(turn);
    matrix[3] = Vec4(node.Position() - turn * node.Position(), 1);
    return matrix;
}

/// Whether the sheet that `toClip` projects reads back to front on screen: seen from behind, or mirrored by a
/// negative scale. It compares the turn from its x axis to its y axis at its origin on screen, as the projection
/// bends them there.
bool ReadsMirrored(const Mat4& toClip, const Mat4& world) {
    const Mat4 sheet = toClip * world;
    const Vec4 origin = sheet[3];
    const auto onScreen = [&](const Vec4& axis) { return Vec2(axis) * origin.w - Vec2(origin) * axis.w; };
    const Vec2 x = onScreen(sheet[0]);
    const Vec2 y = onScreen(sheet[1]);
    return x.x * y.y - x.y * y.x < 0;
}

/// Mirrors what hangs on `world` about the plane through its origin and its y axis.
Mat4 MirroredAcrossY(const Mat4& world) { return world * glm::scale(Mat4(1), {-1, 1, 1}) * glm::inverse(world); }

}  // namespace

std::vector<UiItem> CollectScreenItems(WalkFor purpose) {
    const Walker walker(purpose);
    std::vector<UiItem> items;
    for (const auto& canvas : Canvas::Roots(CanvasSpace::Screen)) {
        walker.Walk(canvas->node(), {.clip = Screen::Bounds()}, items);
    }
    const auto order = [](const UiItem& item) { return item.scope.sortOrder; };
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::stable_sort(items, {}, order);
    return items;
}

std::vector<WorldSheet> CollectWorldSheets(const UiView& view) {
    const Walker walker(WalkFor::Drawing);
    const Mat4 toClip = view.projection * view.view;
    const Vec2 margin = Vec2(view.projection[0][0], view.projection[1][1]) * WorldMargin;
    const Rect unclipped{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};

    std::vector<WorldSheet> sheets;
    for (const auto& canvas : Canvas::Roots(CanvasSpace::World)) {
        const Node& node = canvas->node();
        if (!node.IsActive()) continue;
        const Mat4& world = node.WorldMatrix();
        const Vec4 origin = toClip * world[3];
        if (origin.w < NearestDepth || origin.w >= view.fadeEnd) continue;
        if (std::abs(origin.x) > origin.w + margin.x || std::abs(origin.y) > origin.w + margin.y) continue;
        if (Normalized(Vec3(world[0])) == Vec3(0) || Normalized(Vec3(world[1])) == Vec3(0)) continue;

        WorldSheet sheet{canvas.Get(), origin.w, canvas->faceCamera ? toClip * FacingCamera(node, view.view) : toClip};
        // Words never show their back: a sheet seen from behind, or through a mirror, is turned to read.
        if (ReadsMirrored(sheet.toClip, world)) sheet.toClip = sheet.toClip * MirroredAcrossY(world);
        const float alpha = 1 - InverseLerp(view.fadeStart, view.fadeEnd, origin.w);
        walker.Walk(node, {.clip = unclipped, .alpha = alpha}, sheet.items);
        if (!sheet.items.empty()) sheets.push_back(std::move(sheet));
    }
    std::ranges::stable_sort(sheets, std::greater{}, [](const WorldSheet& sheet) {
        return sheet.canvas->alwaysOnTop ? sheet.depth - OnTopReach : sheet.depth;
    });
    return sheets;
}

Rect OpaqueScreenRect(const UiItem& item) {
    const Rect local = item.graphic->OpaqueRect();
    const Mat4& matrix = item.graphic->node().WorldMatrix();
    const bool isTurned = matrix[0].y != 0 || matrix[1].x != 0;
    if (item.scope.alpha < 1 || IsEmpty(local) || isTurned) return {};
    return Intersect(TransformRect(matrix, local), item.scope.clip);
}

std::vector<Ref<Graphic>> RaycastAll(Vec2 point) {
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Touch);
    std::vector<Ref<Graphic>> hits;
    for (const UiItem& item : items | std::views::reverse) {
        if (Catches(item, point)) hits.push_back(item.graphic);
    }
    return hits;
}

Graphic* RaycastFirst(const std::vector<UiItem>& items, Vec2 point) {
    for (const UiItem& item : items | std::views::reverse) {
        if (Catches(item, point)) return item.graphic;
    }
    return nullptr;
}

}  // namespace qs
