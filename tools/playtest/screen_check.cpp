#include "playtest/screen_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/pass_layout.h"
#include "game/shop/pass/quest_notifications.h"
#include "game/ui/guidance/dialogue_box.h"
#include "game/ui/kit/theme.h"
#include "game/ui/notices/save_trouble_notice.h"
#include "game/ui/screens/ui_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {
namespace {

/// Screen points by which a text may stray: the rounding of a glyph's edge.
constexpr float Slack = 3;
/// What lies over a text at this opacity or more hides it from the text above.
constexpr float CoveringAlpha = 0.5f;
/// Fainter texts are fading, as pages do when one gives way to the next: they may cross.
constexpr float SettledAlpha = 0.9f;
/// Two texts overlap when they share so much of the lower one's height, and `Slack` of width.
constexpr float OverlapShare = 0.25f;
/// The frames after a tap on which it looks, the last at rest.
constexpr int OpeningFrames[] = {1, 2, 3, 4, 6, 8, 11, 15, 20, 26, 34, 44, 56, 70, 90};
/// How many screens deep the walk goes from the pre-run screen.
constexpr int MostDepth = 6;

/// What starts a level or a raid, or leaves a scene: the walk plays one level of its own at the end.
const std::set<std::string, std::less<>> Untapped = {"TapToStart"};

/// A known case let through: a part of a fault's line as printed, on the screens whose name holds `screen`.
struct Allowance {
    std::string_view screen;
    std::string_view fault;
};

/// Known cases let through, each with why.
constexpr Allowance Allowed[] = {
    // A fund's top card drops in from above, over the page's title, for the first frames of its opening.
    {"", "overlaps \"Raid Fund\""},
    {"", "overlaps \"Mine Fund\""},
    {"", "overlaps \"Prestige Fund\""},
    {"", "overlaps \"Tower Fund\""},
    {"", "overlaps \"Race Fund\""},
    // The weapon stack's level-up banner: its text comes in at twice its size, and shrinks as it shakes.
    {"", "\"LEVEL UP!\" is cut by its box"},
    {"", "overlaps \"LEVEL UP!\""},
    {"", "\"LEVEL UP!\" overlaps"},
    // A crafted weapon flies from the anvil to the weapon stack, across the Pass row for a few frames.
    {"@CraftCard", "overlaps \"Tracked\""},
    {"@CraftCard", "lies under TrackedQuestsButton"},
    // The energy that a level takes rises from its counter as the level starts, over whatever lies above it.
    {"run", "overlaps \"-1\""},
};

bool IsAllowed(std::string_view screen, std::string_view fault) {
    return std::ranges::any_of(Allowed, [&](const Allowance& allowed) {
        return screen.find(allowed.screen) != screen.npos && fault.find(allowed.fault) != fault.npos;
    });
}

std::string Quote(std::string_view text) {
    constexpr std::size_t Longest = 48;
    return fmt::format("\"{}{}\"", text.substr(0, Longest), text.size() > Longest ? "…" : "");
}

bool Strays(float inner, float outer, bool below) { return below ? inner < outer - Slack : inner > outer + Slack; }

/// Whether the lines stray out of the rectangle on an axis along which it sets a limit.
bool Overflows(const Rect& lines, const Rect& box) {
    for (int axis = 0; axis < 2; ++axis) {
        if (box.Size()[axis] <= 0) continue;
        if (Strays(lines.min[axis], box.min[axis], true) || Strays(lines.max[axis], box.max[axis], false)) return true;
    }
    return false;
}

/// The nearest ancestor that draws a ground under the text: the panel, card or badge that it is written on.
const Node* GroundOf(const Node& node) {
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        const auto* image = parent->Get<Image>();
        if (image && image->IsEnabled() && image->color.a > 0 && !image->pictureOnly) return parent;
    }
    return nullptr;
}

/// Whether lines written on a ground run off its side. A caption whose middle lies off the ground is beside it, as
/// under an icon, and may be wider; so may lines that go off its top or bottom, as a tile's caption over its edge.
bool RunsOffSide(const Rect& lines, const Rect& ground) {
    const Vec2 middle = (lines.min + lines.max) / 2.f;
    if (middle.x < ground.min.x || middle.x > ground.max.x || middle.y < ground.min.y || middle.y > ground.max.y) {
        return false;
    }
    return Strays(lines.min.x, ground.min.x, true) || Strays(lines.max.x, ground.max.x, false);
}

/// A text and its outline, its shadow or its children belong together.
bool AreRelated(const VisibleText& a, const VisibleText& b) {
    return a.node->IsWithin(*b.node) || b.node->IsWithin(*a.node) || a.text == b.text;
}

struct Drawn {
    const VisibleText* text;
    int order;
    float alpha;
    /// Its rectangle on the screen holds more than its lines.
    bool turned;
    /// Effects fly over everything, as a text that follows a thing of the world or a prize on its way to a counter.
    bool flies;
};

/// A graphic that hides what lies below it, where it is drawn.
struct Cover {
    Rect rect;
    int order;
};

/// An image as a player sees it: a box where it is wholly opaque, or a picture, which keeps its shape in the middle of
/// its rectangle, in its square.
struct Shape {
    const Node* node;
    Rect rect;
    int order;
};

/// A picture that is neither fading, nor turning, nor partly filled.
std::optional<Shape> SettledPicture(const UiItem& item, int order) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || !image->sprite || image->spin != 0 || image->fillAmount < 1) return {};
    if (image->color.a * item.scope.alpha < SettledAlpha) return {};
    const Mat4& matrix = image->node().WorldMatrix();
    if (matrix[0].y != 0 || matrix[1].x != 0) return {};
    const Rect rect = image->node().LocalRect();
    const float half = std::min(rect.Size().x, rect.Size().y) / 2;
    const Rect square = Intersect(TransformRect(matrix, {rect.Center() - half, rect.Center() + half}), item.scope.clip);
    if (IsEmpty(square)) return {};
    return Shape{&image->node(), square, order};
}

/// A box that hides what lies below it. A picture's shape is not known, and most of its square may show through.
std::optional<Shape> SolidBox(const UiItem& item, int order) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || image->sprite) return {};
    const Rect rect = OpaqueScreenRect(item);
    if (IsEmpty(rect)) return {};
    return Shape{&image->node(), rect, order};
}

/// Whether a graphic spreads over the whole screen, as the backdrop of a popup, a page or a change of scene does.
bool IsScreenLayer(const UiItem& item) {
    const Graphic& graphic = *item.graphic;
    if (graphic.color.a * item.scope.alpha <= 0 && !graphic.raycastTarget) return false;
    const Rect rect =
        Intersect(TransformRect(graphic.node().WorldMatrix(), graphic.node().LocalRect()), item.scope.clip);
    return Encloses(Inset(rect, -1), Screen::Bounds());
}

/// Whether so much of a text lies on a rectangle that a player reads it as on, or under, it.
bool LiesOn(const Rect& text, const Rect& rect) {
    const Rect shared = Intersect(text, rect);
    return shared.Size().x > Slack && shared.Size().y > OverlapShare * text.Size().y;
}

/// The canvas that draws a node: a popup or a page has its own.
const Canvas* CanvasOf(const Node& node) { return node.GetInParent<Canvas>(); }

/// The layer of the interface that a node is in, as the pre-run screen, the popups or the overlays; none outside them.
const Node* LayerOf(const Node& node) {
    const Ref<UIManager> ui = UIManager::Instance();
    const Node* layers = ui && ui->uiCanvasGroup ? &ui->uiCanvasGroup->node() : nullptr;
    for (const Node* at = &node; layers && at; at = at->Parent()) {
        if (at->Parent() == layers) return at;
    }
    return nullptr;
}

/// Whether two nodes are parts of one screen, rather than one of a popup, a page, a bubble or a toast laid over it.
bool AreOnOneScreen(const Node& a, const Node& b) { return CanvasOf(a) == CanvasOf(b) && LayerOf(a) == LayerOf(b); }

/// The card or button that a node is part of.
const Node* CardOf(const Node& node) {
    const auto* control = node.GetInParent<Selectable>();
    return control ? &control->node() : nullptr;
}

bool IsSettled(const Drawn& drawn) { return !drawn.turned && !drawn.flies && drawn.alpha >= SettledAlpha; }

/// Two texts of unrelated nodes that overlap, unless something opaque is drawn between them over all they share.
void AddOverlaps(const std::vector<Drawn>& drawn, const std::vector<Cover>& covers, std::vector<std::string>& faults) {
    for (auto a = drawn.begin(); a != drawn.end(); ++a) {
        for (auto b = a + 1; b != drawn.end(); ++b) {
            const Rect shared = Intersect(a->text->rect, b->text->rect);
            const float lower = std::min(a->text->rect.Size().y, b->text->rect.Size().y);
            if (shared.Size().x <= Slack || shared.Size().y <= OverlapShare * lower) continue;
            if (!IsSettled(*a) || !IsSettled(*b) || AreRelated(*a->text, *b->text)) continue;
            const auto [first, last] = std::minmax(a->order, b->order);
            const bool hidden = std::ranges::any_of(covers, [&](const Cover& cover) {
                return cover.order > first && cover.order < last && Encloses(Inset(cover.rect, -1), shared);
            });
            if (!hidden) faults.push_back(Quote(a->text->text) + " overlaps " + Quote(b->text->text));
        }
    }
}

/// A text that an opaque box of its own screen, drawn after it, hides in part. What a popup, a page, a bubble or a
/// toast lays over the screen hides the screen below on purpose: it has a canvas or a layer of its own, or a backdrop
/// over all of the screen is drawn first. A text's own children, as an icon set into it, are part of it.
void AddCoveredTexts(const std::vector<Drawn>& drawn, const std::vector<Shape>& boxes, const std::vector<int>& layers,
                     std::vector<std::string>& faults) {
    for (const Drawn& text : drawn) {
        if (!IsSettled(text)) continue;
        const Node& node = *text.text->node;
        for (const Shape& box : boxes) {
            if (box.order < text.order || box.node->IsWithin(node) || !AreOnOneScreen(*box.node, node)) continue;
            const bool overLayer =
                std::ranges::any_of(layers, [&](int layer) { return layer > text.order && layer <= box.order; });
            if (!overLayer && LiesOn(text.text->rect, box.rect)) {
                faults.push_back(Quote(text.text->text) + " lies under " + box.node->name);
                break;
            }
        }
    }
}

/// A row of a list whose foot cuts it, while what the foot hides of the row lies on an opaque box of the same screen
/// that is drawn after the list on the ground that the list stands on, as a card's shortcut set right under it: the row
/// then reads as lying under that box. A list in a window of its own, whose frame ends at its foot, is cut by that
/// frame. It sees the rows' boxes, as their cards and buttons; a row of pictures alone, or a picture over the row, it
/// cannot see. A list's head, where rows scroll away under a heading, it leaves alone.
void AddListRowsUnderBoxes(const std::vector<UiItem>& items, const std::vector<Shape>& boxes,
                           const std::vector<int>& layers, std::vector<std::string>& faults) {
    std::set<const Node*> rows;
    for (int i = 0; i < Count(items); ++i) {
        const auto* image = dynamic_cast<const Image*>(items[i].graphic);
        const Node* node = image ? &image->node() : nullptr;
        const auto* list = node ? node->GetInParent<ScrollView>() : nullptr;
        if (!list || !list->content || !node->IsWithin(*list->content) || image->sprite) continue;
        const Node* ground = GroundOf(list->node());
        if (!ground) continue;
        const Rect groundRect = TransformRect(ground->WorldMatrix(), ground->LocalRect());
        const Node* row = node;
        while (row->Parent() != list->content.Get()) row = row->Parent();
        const Rect shown = OpaqueScreenRect(items[i]);
        UiItem unclipped = items[i];
        unclipped.scope.clip = {Vec2(-1e9f), Vec2(1e9f)};
        const Rect whole = OpaqueScreenRect(unclipped);
        if (IsEmpty(shown) || rows.contains(row)) continue;
        // What the list's foot hides of it.
        const Rect hidden{whole.min, {whole.max.x, shown.min.y}};
        for (const Shape& box : boxes) {
            if (box.order < i || box.node->IsWithin(list->node()) || !AreOnOneScreen(*box.node, *node) ||
                !Encloses(Inset(groundRect, -Slack), box.rect))
                continue;
            const bool overLayer =
                std::ranges::any_of(layers, [&](int layer) { return layer > i && layer <= box.order; });
            const Rect shared = Intersect(hidden, box.rect);
            if (!overLayer && hidden.Size().y > Slack && shared.Size().x > Slack && shared.Size().y > Slack) {
                faults.push_back(fmt::format("a row of its list, {}, runs under {}", row->name, box.node->name));
                rows.insert(row);
                break;
            }
        }
    }
}

/// A heading, as a reveal's title or a panel's, or the top bar's level: a text of heading size or larger.
bool IsHeading(const Text& text) { return text.fontSize >= Theme::HeadingSize; }

/// The banner of a quest done, which comes by itself over whatever shows; none before the game has built it.
const Node* QuestBanner() {
    const Ref<QuestNotificationManager> manager = QuestNotificationManager::Instance();
    return manager && manager->View() ? manager->View()->notificationLabelRect.Get() : nullptr;
}

/// A heading of a screen that the banner of a quest done lies on, whether at rest or as it slides by. A dimmer
/// between them is no excuse: a heading reads through one, as the top bar's level does through the finish panel's.
void AddHeadingsUnderBanners(const std::vector<Drawn>& drawn, const std::vector<Shape>& boxes,
                             std::vector<std::string>& faults) {
    const Node* banner = QuestBanner();
    if (!banner) return;
    for (const Drawn& text : drawn) {
        const Node& node = *text.text->node;
        if (!IsSettled(text) || !IsHeading(*node.Get<Text>()) || node.IsWithin(*banner)) continue;
        for (const Shape& box : boxes) {
            if (box.order > text.order && box.node->IsWithin(*banner) && LiesOn(text.text->rect, box.rect)) {
                faults.push_back(Quote(text.text->text) + " lies under the banner " + box.node->name);
                break;
            }
        }
    }
}

/// Less of a banner than this in view on one frame, and none on the next, is the end of its slide away.
constexpr float VanishingShare = 0.25f;
/// Fainter than this, a banner cannot be seen.
constexpr float UnseenAlpha = 0.05f;

/// How much of the banner's rectangle the screen shows, from 0 to 1; none while it is switched off or faded out.
float ShareInView(const Node& banner) {
    if (!banner.IsActive()) return 0;
    for (const Node* at = &banner; at; at = at->Parent()) {
        const auto* group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha < UnseenAlpha) return 0;
        if (group && group->ignoreParentGroups) break;
    }
    const Rect rect = Screen::RectOf(banner);
    const Rect shown = Intersect(rect, Screen::Bounds());
    if (IsEmpty(rect) || IsEmpty(shown)) return 0;
    return shown.Size().x * shown.Size().y / (rect.Size().x * rect.Size().y);
}

/// The banner's rectangle at its own size: the punch as its bar fills grows it for a moment, in place.
Rect AtOwnSize(const Node& banner) {
    const Rect rect = Screen::RectOf(banner);
    const Vec2 half = rect.Size() / (2.f * glm::max(Vec2(banner.Scale()), Vec2(0.01f)));
    return {rect.Center() - half, rect.Center() + half};
}

bool IsNear(const Rect& a, const Rect& b) {
    constexpr float Still = 0.5f;
    return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(Still))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(Still)));
}

/// The labels of tabs and buttons that the banner, resting on `rect`, lies on: texts of a control that read in full
/// and are drawn before the banner, with nothing between them that hides the label anyway, as an opaque box over it or
/// a popup's backdrop or canvas, which lays the control under the popup on purpose.
std::vector<std::string> LabelsUnderBanner(const Node& banner, const Rect& rect) {
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Drawing);
    const auto first = std::ranges::find(items, &banner, [](const UiItem& item) { return &item.graphic->node(); });
    const Ref<Node> effects = UIManager::Instance() ? UIManager::Instance()->UISpacePanel : Ref<Node>();
    std::vector<std::string> faults;
    // Nor while a screen in front hides it, as an ad does.
    if (first == items.end() || std::any_of(first + 1, items.end(), [&](const UiItem& item) {
            return !item.graphic->node().IsWithin(banner) && IsScreenLayer(item);
        })) {
        return faults;
    }
    for (auto item = items.begin(); item < first; ++item) {
        const auto* text = dynamic_cast<const Text*>(item->graphic);
        const Node& node = item->graphic->node();
        const Mat4& matrix = node.WorldMatrix();
        if (!text || text->GetText().empty() || !CardOf(node) || matrix[0].y != 0 || matrix[1].x != 0) continue;
        if (effects && node.IsWithin(*effects)) continue;
        if (text->color.a * item->scope.alpha < SettledAlpha) continue;
        const Rect lines = Intersect(TransformRect(matrix, text->Bounds()), item->scope.clip);
        const Rect shared = Intersect(lines, rect);
        if (shared.Size().x <= Slack || shared.Size().y <= Slack) continue;
        const bool hidden = std::any_of(item + 1, first, [&](const UiItem& between) {
            return IsScreenLayer(between) || Encloses(Inset(OpaqueScreenRect(between), -1), lines);
        });
        if (!hidden) faults.push_back(Quote(text->PlainText()) + " lies under the resting banner " + banner.name);
    }
    return faults;
}

/// Whether the text, or a node between it and its ground, is grown past its size, as a text that pops in.
bool IsGrown(const Node& node, const Node* ground) {
    for (const Node* at = &node; at && at != ground; at = at->Parent()) {
        if (at->Scale().x > 1.01f || at->Scale().y > 1.01f) return true;
    }
    return false;
}

/// A text that, as it pops in grown past its size, runs off the side of the card that it is written on. At rest the
/// walk looks at every text's sides.
void AddGrownTextsOffTheirGround(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    for (const Drawn& text : drawn) {
        const Node& node = *text.text->node;
        const Node* ground = GroundOf(node);
        if (!IsSettled(text) || !ground || node.GetInParent<ScrollView>() || !IsGrown(node, ground)) continue;
        const Rect lines = TransformRect(node.WorldMatrix(), node.Get<Text>()->Bounds());
        if (RunsOffSide(lines, TransformRect(ground->WorldMatrix(), ground->LocalRect()))) {
            faults.push_back(Quote(text.text->text) + " runs off " + ground->name + " as it pops in");
        }
    }
}

/// The lines of a text after its first, on the screen; empty for a text of one line.
Rect LaterLines(const Text& text) {
    const int count = text.LineCount();
    if (count < 2) return {};
    Rect lines = TransformRect(text.node().WorldMatrix(), text.Bounds());
    lines.max.y -= lines.Size().y / static_cast<float>(count);
    return lines;
}

/// A text that wraps onto a picture of its own card or button, as a title whose second line sits on the card's icon
/// while its first stands above it. A count or a caption set on a picture on purpose is one line, or lies on it from
/// its first line on.
void AddTextsOnTheirCardsPictures(const std::vector<Drawn>& drawn, const std::vector<Shape>& pictures,
                                  std::vector<std::string>& faults) {
    for (const Drawn& text : drawn) {
        const Node& node = *text.text->node;
        const Node* card = CardOf(node);
        const Rect later = LaterLines(*node.Get<Text>());
        if (!card || IsEmpty(later) || !IsSettled(text)) continue;
        const Rect lines = Intersect(TransformRect(node.WorldMatrix(), node.Get<Text>()->Bounds()), text.text->rect);
        const Rect first{{lines.min.x, later.max.y}, lines.max};
        for (const Shape& picture : pictures) {
            const Node& below = *picture.node;
            if (picture.order > text.order || !below.IsWithin(*card) || node.IsWithin(below)) continue;
            if (LiesOn(Intersect(later, text.text->rect), picture.rect) &&
                Intersect(first, picture.rect).Size().y <= Slack) {
                faults.push_back(Quote(text.text->text) + " wraps onto " + below.name + " of " + card->name);
                break;
            }
        }
    }
}

/// The same toast more than once at a time, as when one refusal is made again before the first has gone.
void AddRepeatedToasts(const std::vector<VisibleText>& visible, std::vector<std::string>& faults) {
    std::map<std::string, std::set<const Node*>> toasts;
    for (const VisibleText& text : visible) {
        if (const auto* toast = text.node->GetInParent<DialogueBox>()) toasts[text.text].insert(&toast->node());
    }
    for (const auto& [text, shown] : toasts) {
        if (shown.size() > 1) faults.push_back(Quote(text) + " shows in more than one toast at once");
    }
}

/// The notice of the save that is up, which the player must read over whatever else shows; none between notices.
const Node* SaveNotice() {
    const Ref<Node> root = Scene::Root();
    // Its trouble is told until the notice closes.
    if (!root || !Slot<PrefsStore>().PendingTrouble()) return nullptr;
    for (const Ref<SaveTroubleNotice>& notice : root->GetAllInChildren<SaveTroubleNotice>()) {
        if (const Node* shown = notice->Shown()) return shown;
    }
    return nullptr;
}

/// The rectangle on the screen of what the item draws.
Rect ScreenRectOf(const UiItem& item) {
    const Node& node = item.graphic->node();
    return Intersect(TransformRect(node.WorldMatrix(), node.LocalRect()), item.scope.clip);
}

/// A text of the save's notice that anything else at least half opaque is drawn over, on any frame, as a dialogue of
/// a tutorial, its dimmer and its box: the player could not read what became of the save.
void AddSaveNoticeUnderOthers(const std::vector<UiItem>& items, std::vector<std::string>& faults) {
    const Node* notice = SaveNotice();
    if (!notice) return;
    for (int i = 0; i < Count(items); ++i) {
        const auto* text = dynamic_cast<const Text*>(items[i].graphic);
        if (!text || !text->node().IsWithin(*notice) || text->GetText().empty()) continue;
        const Rect lines = Intersect(TransformRect(text->node().WorldMatrix(), text->Bounds()), items[i].scope.clip);
        if (IsEmpty(lines) || text->color.a * items[i].scope.alpha < SettledAlpha) continue;
        for (int j = i + 1; j < Count(items); ++j) {
            const Node& over = items[j].graphic->node();
            if (over.IsWithin(*notice) || items[j].graphic->color.a * items[j].scope.alpha < CoveringAlpha) continue;
            if (LiesOn(lines, ScreenRectOf(items[j]))) {
                faults.push_back(Quote(text->PlainText()) + " of the save's notice lies under " +
                                 CanvasOf(over)->node().name);
                break;
            }
        }
    }
}

/// The label of a box set aslant, as a discount's tag on a card's corner: turned, but not by a quarter or a half, as
/// a shade that is turned over to fade the other end of a list is. None for any other graphic, as a trail that flies
/// by.
const Text* TagLabel(const UiItem& item) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || image->sprite || image->spin != 0 || image->color.a * item.scope.alpha < SettledAlpha) return nullptr;
    constexpr float Aslant = 0.02f;
    const Vec2 axis = Normalized(Vec3(image->node().WorldMatrix()[0]));
    if (std::abs(axis.x) <= Aslant || std::abs(axis.y) <= Aslant) return nullptr;
    const Text* label = image->node().GetInChildren<Text>();
    return label && !label->GetText().empty() ? label : nullptr;
}

/// How much of a rectangle of the screen a turned box covers, from 0 to 1.
float ShareUnder(const Rect& rect, const Node& box) {
    constexpr int Columns = 12, Rows = 6;
    const Mat4 toBox = glm::inverse(box.WorldMatrix());
    const Rect shape = box.LocalRect();
    int under = 0;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const Vec2 at = rect.min + rect.Size() * Vec2((column + 0.5f) / Columns, (row + 0.5f) / Rows);
            const Vec2 local(toBox * Vec4(at, 0, 1));
            under +=
                local.x >= shape.min.x && local.x <= shape.max.x && local.y >= shape.min.y && local.y <= shape.max.y;
        }
    }
    return static_cast<float>(under) / (Columns * Rows);
}

/// A tag, a box set aslant with a label, that shares its place at rest with a text or a box of the same screen,
/// whichever is drawn first, as a card's discount and the pill of the bar beside the card: a text of its own card
/// too, but not the card or the panel that it is set on. The check looks at the tag's own turned shape.
void AddTagsOverOthers(const std::vector<UiItem>& items, const std::vector<int>& layers,
                       std::vector<std::string>& faults) {
    // So much of a text or a box under it reads as covered, beyond a glyph's edge.
    constexpr float CoveredShare = 0.05f;
    for (int t = 0; t < Count(items); ++t) {
        const Text* label = TagLabel(items[t]);
        if (!label) continue;
        const Node& tag = items[t].graphic->node();
        const Rect tagRect = ScreenRectOf(items[t]);
        for (int i = 0; i < Count(items); ++i) {
            const Graphic& below = *items[i].graphic;
            const Node& node = below.node();
            const auto* text = dynamic_cast<const Text*>(&below);
            const auto* box = dynamic_cast<const Image*>(&below);
            const bool shows = below.color.a * items[i].scope.alpha >= (text ? SettledAlpha : CoveringAlpha);
            if (!shows || (!text && (!box || box->sprite)) || tag.IsWithin(node) || node.IsWithin(tag)) continue;
            const auto [first, last] = std::minmax(i, t);
            if (i == t || !AreOnOneScreen(tag, node) || IsScreenLayer(items[i]) ||
                std::ranges::any_of(layers, [&](int layer) { return layer > first && layer <= last; }))
                continue;
            const Rect rect = text ? Intersect(TransformRect(node.WorldMatrix(), text->Bounds()), items[i].scope.clip)
                                   : ScreenRectOf(items[i]);
            if (IsEmpty(Intersect(rect, tagRect)) || ShareUnder(rect, tag) < CoveredShare) continue;
            const std::string what = text ? Quote(text->PlainText()) : node.name + " of " + node.Parent()->name;
            faults.push_back(
                fmt::format("the tag {} {} {}", Quote(label->PlainText()), i < t ? "lies on" : "lies under", what));
        }
    }
}

}  // namespace

std::vector<std::string> TextFaults(bool atRest) {
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Drawing);
    std::unordered_map<const Node*, std::pair<int, float>> orders;
    std::vector<Cover> covers;
    std::vector<Shape> boxes;
    std::vector<Shape> pictures;
    std::vector<int> layers;
    for (int i = 0; i < Count(items); ++i) {
        const UiItem& item = items[i];
        const Node& node = item.graphic->node();
        if (dynamic_cast<const Text*>(item.graphic)) {
            orders.emplace(&node, std::pair(i, item.graphic->color.a * item.scope.alpha));
            continue;
        }
        if (item.graphic->color.a * item.scope.alpha >= CoveringAlpha) {
            covers.push_back({Intersect(TransformRect(node.WorldMatrix(), node.LocalRect()), item.scope.clip), i});
        }
        if (const auto box = SolidBox(item, i)) boxes.push_back(*box);
        if (const auto picture = SettledPicture(item, i)) pictures.push_back(*picture);
        if (IsScreenLayer(item)) layers.push_back(i);
    }

    const Ref<Node> effects = UIManager::Instance() ? UIManager::Instance()->UISpacePanel : Ref<Node>();
    const std::vector<VisibleText> visible = Sight::Texts();
    std::vector<Drawn> drawn;
    std::vector<std::string> faults;
    for (const VisibleText& text : visible) {
        const auto order = orders.find(text.node.Get());
        if (text.inWorld || order == orders.end()) continue;
        const Node& node = *text.node;
        const Mat4& matrix = node.WorldMatrix();
        drawn.push_back({&text, order->second.first, order->second.second, matrix[0].y != 0 || matrix[1].x != 0,
                         effects && node.IsWithin(*effects)});
        const Rect lines = TransformRect(matrix, node.Get<Text>()->Bounds());
        // A list may scroll its rows out of its mask, and out of the screen.
        const bool listed = node.GetInParent<ScrollView>() != nullptr;
        if (Overflows(lines, TransformRect(matrix, node.LocalRect()))) {
            faults.push_back(Quote(text.text) + " is cut by its box");
        } else if (!listed && Overflows(Intersect(lines, Screen::Bounds()), text.rect)) {
            faults.push_back(Quote(text.text) + " is cut by a mask");
        } else if (atRest && !listed && Overflows(lines, Screen::Bounds())) {
            faults.push_back(Quote(text.text) + " is cut by the screen");
        } else if (const Node* ground = GroundOf(node);
                   atRest && ground && !listed &&
                   RunsOffSide(lines, TransformRect(ground->WorldMatrix(), ground->LocalRect()))) {
            faults.push_back(Quote(text.text) + " runs off " + ground->name);
        }
    }
    AddOverlaps(drawn, covers, faults);
    if (atRest) AddCoveredTexts(drawn, boxes, layers, faults);
    if (atRest) AddListRowsUnderBoxes(items, boxes, layers, faults);
    AddHeadingsUnderBanners(drawn, boxes, faults);
    if (!atRest) AddGrownTextsOffTheirGround(drawn, faults);
    AddTextsOnTheirCardsPictures(drawn, pictures, faults);
    AddRepeatedToasts(visible, faults);
    AddSaveNoticeUnderOthers(items, faults);
    if (atRest) AddTagsOverOthers(items, layers, faults);
    return faults;
}

std::vector<std::string> BannerWatch::Look(const Node* banner, std::int64_t frame) {
    std::vector<std::string> faults;
    // A second look at the same frame sees nothing new, and would take a banner that slides for one at rest.
    if (banner && banner_.Get() == banner && frame == frame_) return faults;
    const float inView = banner ? ShareInView(*banner) : 0;
    const Rect rect = inView > 0 ? AtOwnSize(*banner) : Rect{};
    const bool same = banner && banner_.Get() == banner;
    if (same && frame == frame_ + 1 && inView_ >= VanishingShare && inView <= 0) {
        faults.push_back("the banner " + banner->name + " vanishes in one frame");
    }
    // Where it lay at the look before, it rests: while it slides it passes over what it may.
    if (same && inView > 0 && inView_ > 0 && IsNear(rect, rect_)) {
        std::ranges::move(LabelsUnderBanner(*banner, rect), std::back_inserter(faults));
    }
    banner_ = banner;
    frame_ = frame;
    rect_ = rect;
    inView_ = inView;
    return faults;
}

namespace {

/// The names from the root down, which a list's rows share.
std::string PathOf(const Node& node) {
    std::string path = node.name;
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) path.insert(0, parent->name + "/");
    return path;
}

using Signature = std::set<std::string>;

/// How many rows of a list, which share one path, it taps: the first, and a few after it that may differ.
constexpr int MostRows = 3;

/// Each control in view by its path; the rows after the first that share it by "#2" and so on.
std::vector<std::pair<std::string, Vec2>> NamedTargets() {
    std::vector<std::pair<std::string, Vec2>> named;
    std::map<std::string, int> seen;
    for (const TapTarget& target : TapTargets()) {
        const std::string path = PathOf(*target.node);
        const int row = ++seen[path];
        if (row <= MostRows) named.emplace_back(row == 1 ? path : fmt::format("{}#{}", path, row), target.point);
    }
    return named;
}

Signature Controls() {
    Signature controls;
    for (const auto& named : NamedTargets()) controls.insert(named.first);
    return controls;
}

/// Whether two screens are one, allowing a badge or a button that came or went.
bool IsSameScreen(const Signature& a, const Signature& b) {
    std::vector<std::string> shared;
    std::ranges::set_intersection(a, b, std::back_inserter(shared));
    const std::size_t all = a.size() + b.size() - shared.size();
    return all == 0 || 5 * shared.size() >= 4 * all;
}

class ScreenWalk {
public:
    ScreenWalk(Driver& driver, const ScreenCheckOptions& options, std::ostream& out)
        : driver_(driver), options_(options), out_(out) {}

    void Walk() {
        // What the launch brings up by itself, as the end of a race that ended while the game was away.
        WatchOpening("launch");
        bot::GoHome(driver_);
        Look("home", 0, true);
        // A screen that it cannot find again is left; the pre-run screen it walks until it has tapped all there is.
        std::vector<std::string> taps;
        std::vector<Signature> way;
        while (!WalkScreen("home", taps, way)) ComeBack({}, {}, {});
        PlayALevel();
        WatchBannersOnTheBar();
    }

    int FaultCount() const { return Count(reported_); }
    int ScreenCount() const { return screens_; }
    int TapCount() const { return Count(tapped_); }

private:
    /// `bannerOnly` looks at the banner of a quest done alone, as on the frames between those that it looks at in full.
    void Look(const std::string& screen, int frame, bool atRest, bool bannerOnly = false) {
        if (!options_.only.empty() && screen.find(options_.only) == screen.npos) return;
        std::vector<std::string> faults = bannerOnly ? std::vector<std::string>{} : TextFaults(atRest);
        std::ranges::move(BannerFaults(), std::back_inserter(faults));
        for (const std::string& fault : faults) {
            // Once, on the first screen that shows it.
            if (IsAllowed(screen, fault) || !reported_.insert(fault).second) continue;
            const glm::ivec2 size = driver_.Options().size;
            out_ << fmt::format("{} at {}x{}, frame {}: {}\n", screen, size.x, size.y, frame, fault);
            if (options_.screenshots) {
                driver_.Screenshot(fmt::format("screen-check-{}x{}-{}.png", size.x, size.y, Count(reported_)));
            }
        }
    }

    /// What the banner of a quest done does now, on the frame that the game has drawn last.
    std::vector<std::string> BannerFaults() {
        const auto drawn = std::llround(driver_.PlayedSeconds() / Driver::FrameSeconds) + (isInFrame_ ? 1 : 0);
        return bannerWatch_.Look(QuestBanner(), drawn);
    }

    void WatchOpening(const std::string& screen) {
        int frame = 0;
        for (const int sample : OpeningFrames) {
            driver_.Step(sample - frame);
            frame = sample;
            Look(screen, frame, sample == OpeningFrames[std::size(OpeningFrames) - 1]);
        }
        LookAtListEnds(screen, frame);
    }

    /// The rows that the screen at rest leaves below a list's fold: each list in view is moved to its end, looked at,
    /// and put back where it was, so that the taps that follow find their controls.
    void LookAtListEnds(const std::string& screen, int frame) {
        const Ref<Node> root = Scene::Root();
        if (!root) return;
        for (const Ref<ScrollView>& list : root->GetAllInChildren<ScrollView>()) {
            if (!list) continue;
            const Vec2 was = list->NormalizedPosition();
            const int axis = list->vertical ? 1 : 0;
            const float end = list->vertical ? 0.f : 1.f;
            if (std::abs(was[axis] - end) < 0.01f) continue;
            list->StopMovement();
            list->vertical ? list->SetVerticalPosition(end) : list->SetHorizontalPosition(end);
            driver_.Step(1);
            if (!list) continue;
            if (list->NormalizedPosition() != was) Look(screen + " (at the list's end)", frame, true);
            list->vertical ? list->SetVerticalPosition(was.y) : list->SetHorizontalPosition(was.x);
            list->StopMovement();
            driver_.Step(1);
        }
    }

    /// Taps each control of this screen once, looks into what it opens and comes back. False when it cannot. A tap
    /// that leads to one of the screens on the way here has closed this one, and opens nothing.
    bool WalkScreen(const std::string& screen, std::vector<std::string>& taps, std::vector<Signature>& way) {
        const Signature before = Controls();
        const Ref<Node> scene = Scene::Root();
        way.push_back(before);
        bool cameBack = true;
        for (const std::string& control : before) {
            if (tapped_.contains(control) || Untapped.contains(control.substr(control.rfind('/') + 1))) continue;
            const auto point = PointOf(control);
            if (!point) continue;
            tapped_.insert(control);
            const std::string opened = screen + " > @" + control.substr(control.rfind('/') + 1);
            TapAndWatch(*point, opened);
            const Signature after = Controls();
            const bool opens =
                IsMenu() && std::ranges::none_of(way, [&](const Signature& on) { return IsSameScreen(on, after); });
            if (opens) {
                ++screens_;
                if (options_.list) out_ << opened << '\n';
                if (Count(way) < MostDepth) {
                    taps.push_back(control);
                    WalkScreen(opened, taps, way);
                    taps.pop_back();
                }
            }
            if (!ComeBack(before, scene, taps)) {
                cameBack = false;
                break;
            }
        }
        way.pop_back();
        return cameBack;
    }

    /// A quest's banner over the screen, on every frame from its slide in until it has gone: a banner comes by itself
    /// over whatever shows, and the walk may meet none of its own.
    void WatchABanner(const std::string& screen) {
        if (!ShowABanner()) return;
        constexpr int MostFrames = 6 * 60;
        const auto manager = QuestNotificationManager::Instance();
        for (int frame = 1; frame <= MostFrames && manager && manager->HasBanners(); ++frame) {
            driver_.Step();
            Look(screen + " (a quest's banner)", frame, false);
        }
    }

    /// Over the pre-run screen and each page of its bar, with its tabs; after the level, so that the walk and the level
    /// go as they would without.
    void WatchBannersOnTheBar() {
        bot::GoHome(driver_);
        WatchABanner("home");
        for (const auto& [control, point] : NamedTargets()) {
            const std::string name = control.substr(control.rfind('/') + 1);
            if (!name.ends_with("Tab")) continue;
            bot::GoHome(driver_);
            const auto at = PointOf(control);
            if (!at) continue;
            driver_.Tap(*at);
            driver_.Wait(1.5);
            WatchABanner("home > @" + name);
        }
    }

    /// The banner of today's first quest, as it shows when that quest is done; false where there is none.
    static bool ShowABanner() {
        const auto pass = BattlePassPanel::Instance();
        const auto manager = QuestNotificationManager::Instance();
        const QuestData* quest = pass ? pass->QuestAt({QuestFrequency::Daily, 0}) : nullptr;
        if (!quest || !manager || manager->HasBanners()) return false;
        manager->QueueQuestNotification(*quest, 0);
        return true;
    }

    /// And into the next scene, if the tap leads there.
    void TapAndWatch(Vec2 point, const std::string& screen) {
        const Ref<Node> scene = Scene::Root();
        driver_.Tap(point);
        WatchOpening(screen);
        if (!scene) driver_.WaitForScene();
    }

    static bool IsMenu() { return CurrentGameState() != GameState::Playing; }

    static std::optional<Vec2> PointOf(const std::string& control) {
        for (const auto& [name, point] : NamedTargets()) {
            if (name == control) return point;
        }
        return std::nullopt;
    }

    /// By the back key, or else from the pre-run screen by the same taps; from the first scene, if the screen lay in
    /// another that has gone since.
    bool ComeBack(const Signature& screen, const Ref<Node>& scene, const std::vector<std::string>& taps) {
        if (scene && IsSameScreen(Controls(), screen)) return true;
        if (scene && IsMenu()) {
            driver_.PressKey("escape");
            driver_.Wait(1);
            if (IsSameScreen(Controls(), screen)) return true;
        }
        if (!scene) {
            driver_.Quit();
            driver_.Launch();
        }
        bot::GoHome(driver_);
        for (const std::string& control : taps) {
            const auto point = PointOf(control);
            if (!point) return false;
            const Ref<Node> root = Scene::Root();
            driver_.Tap(*point);
            driver_.Wait(1.5);
            if (!root) driver_.WaitForScene();
        }
        return IsSameScreen(Controls(), screen);
    }

    /// Through skill areas, whose cards are revealed as it runs: it looks at every frame from the tap on.
    void PlayALevel() {
        bot::GoHome(driver_);
        int frame = 0;
        bool ended = false;
        bool finished = false;
        int finishFrame = 0;
        driver_.frameRunner = [&](Engine& engine) {
            engine.Frame(Driver::FrameSeconds);
            // As a quest that the level completes, whose banner comes a moment before the finish panel.
            if (!ended && CurrentGameState() != GameState::Playing) {
                ended = true;
                ShowABanner();
            }
            // The driver counts this frame once it has run.
            isInFrame_ = true;
            finished ? Look("run > finish", ++finishFrame, false, true) : Look("run", ++frame, false);
            isInFrame_ = false;
        };
        try {
            bot::Run(driver_);
            // The finish panel as it opens, with what comes over it by itself, as a banner of the level's quests. The
            // banner is looked at on every frame: it may go from one to the next.
            finished = true;
            WatchOpening("run > finish");
        } catch (...) {
            driver_.frameRunner = {};
            throw;
        }
        driver_.frameRunner = {};
    }

    Driver& driver_;
    const ScreenCheckOptions& options_;
    std::ostream& out_;
    std::set<std::string> tapped_;
    std::set<std::string> reported_;
    int screens_ = 0;
    BannerWatch bannerWatch_;
    bool isInFrame_ = false;
};

}  // namespace

void CheckScreens(Driver& driver, const ScreenCheckOptions& options, std::ostream& out) {
    ScreenWalk walk(driver, options, out);
    walk.Walk();
    out << fmt::format("The screen check tapped {} controls, which opened {} screens, and played a level.\n",
                       walk.TapCount(), walk.ScreenCount());
    if (walk.FaultCount() > 0) {
        throw PlaytestFailure(
            fmt::format("{} texts are cut, covered or repeated; see the lines above", walk.FaultCount()));
    }
}

}  // namespace qs
