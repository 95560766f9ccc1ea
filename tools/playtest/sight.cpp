/*
 * Turns a text on show or a node's name into a screen point to tap, and prints what is in view.
 * The text lookups and the description all start from `Texts`, while names are found by a walk
 * down the node trees. Nothing is kept between calls, so each answer tells of the scene as it
 * stood at that call.
 */
#include "playtest/sight.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"

namespace qs::Sight {
namespace {

std::optional<UiView> CameraView() {
    const auto camera = Camera::Main();
    if (!camera) return std::nullopt;
    const View view = camera->GetView();
    return UiView{.view = view.worldToCamera, .projection = view.projection};
}

bool Contains(const VisibleText& visible, std::string_view text) { return visible.text.find(text) != text.npos; }

/// Whether what catches a touch on a caption is drawn over it.
bool IsCovered(const VisibleText& caption) {
    const Ref<Node> hit = HitTest(caption.rect.Center());
    if (!hit || hit == caption.node) return false;
    // A caption in the world counts as passed from the start, since the walk goes over the
    // screen's items: a visible one that catches the touch then covers it.
    bool pastCaption = caption.inWorld;
    for (const UiItem& item : CollectScreenItems(WalkFor::Drawing)) {
        const Node* node = &item.graphic->node();
        // Items come in drawing order, so a catcher met after the caption lies over it and one met
        // before lies behind. One with an alpha of 0 hides nothing and is passed by.
        if (node == hit.Get() && item.graphic->color.a > 0) return pastCaption;
        pastCaption = pastCaption || node == caption.node.Get();
    }
    return false;
}

bool ReachesAControl(Vec2 point) {
    const Ref<Node> hit = HitTest(point);
    return hit && FindPressTarget(*hit);
}

std::optional<Vec2> TapPoint(const VisibleText& visible) {
    if (!visible.inWorld && FindPressTarget(*visible.node)) return TapPointOf(*visible.node);
    return IsCovered(visible) ? std::nullopt : std::optional(visible.rect.Center());
}

/// Every place to tap a node on that path below `parent`, in the order of the tree.
void TapPointsBelow(Node& parent, std::string_view path, std::vector<Vec2>& points) {
    const std::size_t slash = path.find('/');
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (!child.IsActive()) continue;
        if (child.name == path.substr(0, slash)) {
            if (slash != path.npos) {
                TapPointsBelow(child, path.substr(slash + 1), points);
            } else if (const auto point = TapPointOf(child)) {
                points.push_back(*point);
            }
        }
        // Goes on with the whole path even below a match, so "A/B" finds an A at any depth and a B
        // at any depth under it.
        TapPointsBelow(child, path, points);
    }
}

std::string Place(Vec2 point) {
    const Vec2 fractions = point / Screen::Size();
    // Screen points count y from the bottom: one three quarters of the way up prints as 0.25.
    // `FromFractions` undoes this flip.
    return fmt::format("{:.2f} {:.2f}", fractions.x, 1 - fractions.y);
}

}  // namespace

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts = VisibleTexts(CameraView());
    for (VisibleText& visible : texts) std::ranges::replace(visible.text, '\n', ' ');
    return texts;
}

bool Shows(std::string_view text) {
    return std::ranges::any_of(Texts(), [&](const VisibleText& visible) { return Contains(visible, text); });
}

std::optional<Vec2> TapPointOfText(std::string_view text) {
    const std::vector<VisibleText> texts = Texts();
    // With "Play" and "Play again" on show, "Play" takes only the first, while "Pla" matches both.
    const bool exact = std::ranges::count(texts, text, &VisibleText::text) > 0;
    std::optional<Vec2> inert;
    for (auto visible = texts.rbegin(); visible != texts.rend(); ++visible) {
        if (exact ? visible->text != text : !Contains(*visible, text)) continue;
        const auto point = TapPoint(*visible);
        if (point && ReachesAControl(*point)) return point;
        // Remembers the topmost match that reaches no control, for use only if none below it
        // reaches one.
        if (!inert) inert = point;
    }
    return inert;
}

std::optional<Vec2> TapPointOfNode(std::string_view name) {
    // "Name#2" is the second of them.
    std::size_t ordinal = 1;
    if (const std::size_t hash = name.rfind('#'); hash != name.npos && hash + 1 < name.size()) {
        const std::string_view digits = name.substr(hash + 1);
        // "Slot#" and "Slot#b" keep the hash as part of the name, and "Slot#0" means the first.
        if (std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
            ordinal = std::max<std::size_t>(std::stoul(std::string(digits)), 1);
            name = name.substr(0, hash);
        }
    }
    std::vector<Vec2> points;
    TapPointsBelow(Scene::Root(), name, points);
    // The count runs on from the scene: after two reachable matches there, "#3" is the first one
    // here.
    TapPointsBelow(Scene::PersistentRoot(), name, points);
    if (points.size() < ordinal) return std::nullopt;
    return points[ordinal - 1];
}

std::string Describe() {
    std::string lines;
    for (const VisibleText& visible : Texts()) {
        lines += fmt::format("text\t{}\t{}\n", Place(visible.rect.Center()), visible.text);
    }
    for (const TapTarget& target : TapTargets()) {
        lines += fmt::format("tap\t{}\t@{}\n", Place(target.point), target.node->name);
    }
    return lines;
}

Vec2 FromFractions(Vec2 fractions) { return Vec2(fractions.x, 1 - fractions.y) * Screen::Size(); }

}  // namespace qs::Sight
