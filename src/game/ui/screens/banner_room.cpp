#include "game/ui/screens/banner_room.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/ui/kit/theme.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

/// Fainter texts than this are not read yet.
constexpr float ReadAlpha = 0.05f;
/// Rectangles that share less than this, on either side, only touch.
constexpr float Touching = 0.01f;

struct Marked {
    std::vector<Ref<KeepsBannersClear>> all;
};

/// Whether a player sees the node now, or is about to: it is active, and no group above it is faded out, unless the
/// group takes touches already, as one does from the frame on which it is opened.
bool IsInView(const Node& node) {
    if (!node.IsActive()) return false;
    for (const Node* at = &node; at; at = at->Parent()) {
        const auto* group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha <= 0 && !group->blocksRaycasts) return false;
        if (group && group->ignoreParentGroups) break;
    }
    return true;
}

bool Meets(const Rect& a, const Rect& b, float gap) {
    const Vec2 shared = Intersect(Inset(a, -gap), b).Size();
    return shared.x > Touching && shared.y > Touching;
}

/// Whether a graphic lies over the whole screen, as the backdrop of a popup or a page does, or the cover between
/// scenes: what is drawn before it belongs to a screen behind.
bool SpansTheScreen(const UiItem& item) {
    const Graphic& graphic = *item.graphic;
    if (graphic.color.a * item.scope.alpha <= 0 && !graphic.raycastTarget) return false;
    const Rect rect = Intersect(Screen::RectOf(graphic.node()), item.scope.clip);
    return Encloses(Inset(rect, -1), Screen::Bounds());
}

}  // namespace

KeepsBannersClear::KeepsBannersClear() {
    std::erase_if(Slot<Marked>().all, [](const Ref<KeepsBannersClear>& marked) { return !marked; });
    Slot<Marked>().all.emplace_back(this);
}

std::vector<Rect> RectsToKeepClear() {
    std::vector<Rect> rects;
    for (const Ref<KeepsBannersClear>& marked : Slot<Marked>().all) {
        if (marked && marked->IsEnabled() && IsInView(marked->node())) rects.push_back(Screen::RectOf(marked->node()));
    }
    return rects;
}

std::vector<Rect> LabelsToLeaveInView(const Node& banner) {
    // What flies over everything, as a crafted weapon on its way to the stack, passes by.
    const Ref<UIManager> ui = UIManager::Instance();
    const Node* effects = ui && ui->UISpacePanel ? ui->UISpacePanel.Get() : nullptr;
    std::vector<Rect> labels;
    for (const UiItem& item : CollectScreenItems(WalkFor::Drawing)) {
        const Node& node = item.graphic->node();
        if (node.IsWithin(banner) || (effects && node.IsWithin(*effects))) continue;
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text) {
            // A screen in front: the labels behind it are not the player's to read.
            if (SpansTheScreen(item)) labels.clear();
            continue;
        }
        const bool isLabel = node.GetInParent<Selectable>() || text->fontSize >= Theme::HeadingSize;
        if (!isLabel || text->GetText().empty() || text->color.a * item.scope.alpha < ReadAlpha) continue;
        const Rect rect = Intersect(TransformRect(node.WorldMatrix(), text->Bounds()), item.scope.clip);
        if (!IsEmpty(rect)) labels.push_back(rect);
    }
    return labels;
}

std::optional<float> BannerShift(const Rect& banner, std::span<const Rect> keepClear, std::span<const Rect> labels,
                                 const Rect& screen, float gap) {
    const auto covers = [&](float shift) {
        const Rect at{banner.min + Vec2(0, shift), banner.max + Vec2(0, shift)};
        const auto meets = [&](const Rect& rect) { return Meets(at, rect, gap); };
        return at.max.y > screen.max.y + Touching || at.min.y < screen.min.y - Touching ||
               std::ranges::any_of(keepClear, meets) || std::ranges::any_of(labels, meets);
    };
    const bool mayGoDown = std::ranges::none_of(keepClear, [&](const Rect& rect) { return Meets(banner, rect, gap); });
    // The nearest free spot is where it is, or a spot where it touches the gap around a rectangle or the screen's edge.
    std::vector<float> shifts{0, screen.max.y - banner.max.y, screen.min.y - banner.min.y};
    for (const auto& rects : {keepClear, labels}) {
        for (const Rect& rect : rects) {
            shifts.push_back(rect.max.y + gap - banner.min.y);
            shifts.push_back(rect.min.y - gap - banner.max.y);
        }
    }
    std::optional<float> best;
    for (const float shift : shifts) {
        if ((shift < 0 && !mayGoDown) || covers(shift)) continue;
        // The nearer; of two as near, the higher.
        if (!best || std::abs(shift) < std::abs(*best) || (std::abs(shift) == std::abs(*best) && shift > *best)) {
            best = shift;
        }
    }
    return best;
}

}  // namespace qs
