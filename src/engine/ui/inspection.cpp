/*
 * Answers what a player could read, tap or hit on the screen as it stands now. Each query collects
 * the items afresh, and those later in the list lie over the earlier ones. The touch queries use
 * the same walk, raycast and search for a press target as the dispatch of real touches, and those
 * about a press made now also ask about popups and bursts. A Landing can be written as one line of
 * text and read back, rounded to whole points.
 */
#include "engine/ui/inspection.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "engine/ui/canvas_group.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace qs {
namespace {

/// Fainter text than this cannot be read.
constexpr float LeastAlpha = 0.05f;
/// Nor can lower text, in canvas units.
constexpr float LeastHeight = 4;

/// The item's text, unless it has none that shows.
const Text* ReadableText(const UiItem& item) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    // The text's own alpha and that of its surroundings multiply: 0.2 inside 0.2 gives 0.04, which
    // is too faint.
    const bool shows = text && text->visibleFraction > 0 && text->color.a * item.scope.alpha >= LeastAlpha;
    return shows && !text->GetText().empty() ? text : nullptr;
}

// Divides by w and maps -1..1 to the screen: a clip x of 0.5 with a w of 2 gives 0.25, which is
// 625 on a screen 1000 wide. Two opposite corners are projected and then sorted, since the
// projection may swap them.
Rect Project(const Mat4& toClip, const Rect& local) {
    const auto project = [&](Vec2 point) {
        const Vec4 clip = toClip * Vec4(point, 0, 1);
        return (Vec2(clip) / clip.w + 1.f) * 0.5f * Screen::Size();
    };
    const Vec2 a = project(local.min);
    const Vec2 b = project(local.max);
    return {glm::min(a, b), glm::max(a, b)};
}

void Add(std::vector<VisibleText>& texts, const Text& text, const Rect& rect, bool inWorld) {
    // The rectangle comes in already clipped, so a text of which only a thin strip shows is left
    // out too.
    if (IsEmpty(rect) || rect.Size().y < LeastHeight) return;
    std::string plain = text.PlainText();
    plain.erase(0, plain.find_first_not_of(' '));
    // For text of nothing but spaces the line before has erased everything; the search then finds
    // no position, adding 1 wraps that to 0, and erasing from 0 is valid on an empty string.
    plain.erase(plain.find_last_not_of(' ') + 1);
    if (!plain.empty()) texts.push_back({std::move(plain), rect, text.node(), inWorld});
}

/// The middle of `area` if `accepts` holds there, else another point of it where it does.
template <class Predicate>
std::optional<Vec2> FindPoint(const Rect& area, Predicate accepts) {
    if (IsEmpty(area)) return {};
    // The middle comes first so that the nicest point wins; the values near the edges find
    // controls that are mostly covered. At most 25 points are tried, so a gap between them can be
    // missed.
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (accepts(point)) return point;
        }
    }
    return {};
}

Rect TouchArea(const UiItem& item) { return Intersect(Screen::RectOf(item.graphic->node()), item.scope.clip); }

Node* PressTargetAt(const std::vector<UiItem>& items, Vec2 point) {
    const Graphic* hit = RaycastFirst(items, point);
    return hit ? FindPressTarget(hit->node()) : nullptr;
}

/// Whether a press made now at the point would act on the node that it lands on: not while it would go on with a burst
/// begun on a scene since gone, nor on what a popup that the burst closed covered.
bool PressNowActsOn(const Node& hit, Vec2 point) {
    return Input::BurstBeganOn().scene == Input::CurrentPicture().scene && CanvasGroup::TakesPress(hit) &&
           Input::BurstLetsActOn(point, hit);
}

}  // namespace

std::vector<VisibleText> VisibleTexts(const std::optional<UiView>& camera) {
    std::vector<VisibleText> texts;
    // World texts go in first, because the opaque screen items handled below may cover and remove
    // them.
    for (const WorldSheet& sheet : camera ? CollectWorldSheets(*camera) : std::vector<WorldSheet>{}) {
        for (const UiItem& item : sheet.items) {
            const Text* text = ReadableText(item);
            if (!text) continue;
            const Rect rect = Project(sheet.toClip * text->node().WorldMatrix(), text->Bounds());
            Add(texts, *text, Intersect(rect, Screen::Bounds()), true);
        }
    }
    for (const UiItem& item : CollectScreenItems(WalkFor::Drawing)) {
        if (const Text* text = ReadableText(item)) {
            Add(texts, *text, Intersect(TransformRect(text->node().WorldMatrix(), text->Bounds()), item.scope.clip),
                false);
        } else if (const Rect cover = OpaqueScreenRect(item); !IsEmpty(cover)) {
            // Only what was collected earlier lies beneath this item, so the erasing must happen
            // during the walk. The cover is grown by 1 to allow for texts that just reach over its
            // edge; a text that is covered in part stays.
            std::erase_if(texts, [&](const VisibleText& below) { return Encloses(Inset(cover, -1), below.rect); });
        }
    }
    return texts;
}

std::vector<TapTarget> TapTargets() {
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Touch);
    std::vector<TapTarget> targets;
    for (const UiItem& item : items) {
        Node* target = FindPressTarget(item.graphic->node());
        if (!target || !target->Get<PressHandler>()->IsTappable()) continue;
        // Several graphics can lead to one control. It is listed once, but a graphic without a
        // free point adds nothing, so the control's next graphic still gets its try.
        if (std::ranges::count(targets, Ref<Node>(target), &TapTarget::node) > 0) continue;
        // The topmost graphic at the point must lead to this same control, which rules out points
        // under a popup or a neighbour.
        const auto point = FindPoint(TouchArea(item), [&](Vec2 at) { return PressTargetAt(items, at) == target; });
        if (point) targets.push_back({target, *point});
    }
    return targets;
}

Ref<Node> HitTest(Vec2 point) {
    const Graphic* hit = RaycastFirst(CollectScreenItems(WalkFor::Touch), point);
    return hit ? &hit->node() : nullptr;
}

bool TakesPressAt(Vec2 point) {
    const Ref<Node> hit = HitTest(point);
    // A point that hits no graphic counts as taking the press, as there is nothing to refuse it.
    return !hit || PressNowActsOn(*hit, point);
}

Landing LandingAt(Vec2 point) {
    Landing landing{.point = point};
    const Ref<Node> hit = HitTest(point);
    if (!hit) return landing;
    // This is the rectangle of the graphic that was hit, which may be just a part of the control
    // that takes the press.
    landing.rect = Screen::RectOf(*hit);
    Node* target = FindPressTarget(*hit);
    landing.tappable = target && target->Get<PressHandler>()->IsTappable() && PressNowActsOn(*hit, point);
    if (const auto* list = hit->GetInParent<ScrollView>(); list && list->content) {
        landing.scrolled = Screen::RectOf(*list->content);
    }
    // Climbs from the hit node to the root and puts each name in front, giving for instance
    // "Canvas/Panel/Play"; the root gets no slash.
    for (const Node* node = hit.Get(); node; node = node->Parent()) {
        landing.path.insert(0, (node->Parent() ? "/" : "") + node->name);
    }
    return landing;
}

std::string ToText(const Landing& landing) {
    const auto whole = [](float points) { return static_cast<long>(std::lround(points)); };
    const auto rect = [&](const Rect& rect) {
        return fmt::format("{} {} {} {}", whole(rect.min.x), whole(rect.min.y), whole(rect.max.x), whole(rect.max.y));
    };
    // ParseLanding relies on this order. The path comes last because its names may contain spaces.
    return fmt::format("{} {} {} {} {} {}", whole(landing.point.x), whole(landing.point.y), rect(landing.rect),
                       landing.tappable ? 1 : 0, rect(landing.scrolled), landing.path);
}

std::optional<Landing> ParseLanding(std::string_view text) {
    const std::string line(text.substr(0, text.find('\n')));
    long n[10]{};
    int tappable = 0, end = 0;
    // The %n stores how many characters were read and does not count as a conversion, so a full
    // match returns 11.
    if (std::sscanf(line.c_str(), "%ld %ld %ld %ld %ld %ld %d %ld %ld %ld %ld%n", &n[0], &n[1], &n[2], &n[3], &n[4],
                    &n[5], &tappable, &n[6], &n[7], &n[8], &n[9], &end) != 11 ||
        (tappable != 0 && tappable != 1)) {
        return std::nullopt;
    }
    // Each index is the x of a pair: 0 is the point, 2 and 4 are the corners of the hit rectangle,
    // 6 and 8 those of the scrolled content.
    const auto at = [&](int first) { return Vec2(n[first], n[first + 1]); };
    const std::string_view path = std::string_view(line).substr(end);
    // Skips the space before the path; the check for empty keeps substr from throwing when the
    // line ends after the numbers.
    return Landing{
        at(0), std::string(path.substr(path.empty() ? 0 : 1)), {at(2), at(4)}, tappable == 1, {at(6), at(8)}};
}

std::optional<Vec2> TapPointOf(Node& node) {
    if (!node.IsActive()) return {};
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Touch);
    Node* control = FindPressTarget(node);
    const Rect area = Intersect(Screen::RectOf(node), Screen::Bounds());
    // A point inside the node where a press would reach the control that it belongs to, which may
    // be an ancestor.
    const auto onControl = FindPoint(area, [&](Vec2 at) { return control && PressTargetAt(items, at) == control; });
    if (onControl && control == &node) return onControl;

    // The node is not a control itself, or its own area offers no point: look for a graphic inside
    // it that is hit directly. Failing that, a label which catches no touches still gets the point
    // on the button behind it.
    for (const UiItem& item : items) {
        if (!item.graphic->node().IsWithin(node)) continue;
        const auto point = FindPoint(TouchArea(item), [&](Vec2 at) {
            const Graphic* hit = RaycastFirst(items, at);
            return hit && hit->node().IsWithin(node);
        });
        if (point) return point;
    }
    return onControl;
}

}  // namespace qs
