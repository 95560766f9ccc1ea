/*
 * Builds the scene nodes of a skill area: a model on the ground and, 4.5 units further on, an
 * upright world-space canvas. The returned view hands out the empty tile row, the progress bar and
 * two hero badges for others to fill.
 */
#include "game/heroes/skills/skill_area_layout.h"

#include "engine/render/model.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// World units per canvas unit, which makes the board 650 x 0.0175 = 11.375 wide and 5.25 high.
constexpr float UnitSize = 0.0175f;
constexpr Vec2 BoardSize{650, 300};
constexpr float BoardDistance = 4.5f;
constexpr float HoverHeight = 0.9f;

HeroBadgeView BuildHeroBadge(Node& board, At at) {
    Image& plate = kit::Named("HeroBadge", kit::Card(board, Theme::Orange, at));
    // Hidden until there is a hero to name.
    plate.node().SetActive(false);
    return {.section = plate.node(),
            .image = kit::Icon(plate, {}, At::Left(72, 72, 4, 8)),
            .nameText = kit::Label(plate, "", 32, At::Fill(78, 10, 0, 0))};
}

}  // namespace

SkillAreaView BuildSkillAreaView(Node& area) {
    SpawnModel(area, "road/skill_area");

    SkillAreaView view;
    view.canvasParent = area.AddChild("Board", BoardDistance * Axis::Forward);
    // The canvas is placed by its middle: 0.9 + 5.25 / 2 = 3.525 up leaves the lower edge 0.9
    // above the foot.
    const Vec3 middle = (HoverHeight + BoardSize.y * UnitSize / 2) * Axis::Up;
    Node& board = Canvas::AddWorld(*view.canvasParent, "Canvas", middle, BoardSize, UnitSize).node();
    view.canvasGroup = board.Add<CanvasGroup>();

    Image& background = kit::Card(board, Theme::Purple.WithAlpha(0.92f));
    background.box.bottomColor = Theme::Navy.WithAlpha(0.92f);
    background.box.radius = 36;
    background.box.outline = 6;
    view.contentParent = kit::Area(board, "Steps", At::Center(0, 0, 0, 26));
    view.skillProgressBar = kit::Bar(board, Theme::Gold, At::Bottom(420, 38, 0, 18));
    view.hero = BuildHeroBadge(board, At::TopLeft(250, 62, 10, -56));
    view.secondHero = BuildHeroBadge(board, At::TopRight(250, 62, 10, -56));
    return view;
}

}  // namespace qs
