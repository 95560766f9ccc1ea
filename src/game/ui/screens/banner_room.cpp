#include "game/ui/screens/banner_room.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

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

bool Meets(const Rect& a, const Rect& b, float gap) { return !IsEmpty(Intersect(Inset(a, -gap), b)); }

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

std::optional<float> BannerRise(const Rect& banner, std::span<const Rect> keepClear, const Rect& screen, float gap) {
    float rise = 0;
    // Each rise may bring the banner onto a rectangle above the one that it left; there are at most as many rises.
    for (std::size_t pass = 0; pass <= keepClear.size(); ++pass) {
        const Rect at{banner.min + Vec2(0, rise), banner.max + Vec2(0, rise)};
        if (at.max.y > screen.max.y) return std::nullopt;
        float highest = rise;
        for (const Rect& kept : keepClear) {
            if (Meets(at, kept, gap)) highest = std::max(highest, kept.max.y + gap - banner.min.y);
        }
        if (highest == rise) return rise;
        rise = highest;
    }
    return std::nullopt;
}

}  // namespace qs
