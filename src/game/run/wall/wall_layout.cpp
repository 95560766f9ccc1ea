/*
 * Builds the nodes at the end of the road from fixed measurements and hands them over as
 * components and references. BuildLevelEnd puts up the wall node, its signs, the finish line and
 * the player's shield, but leaves the wall without rows. ConstructLevelEnd adds the rows of
 * blocks, and BuildRowView and BuildScrollBlock each work on one row. Positions inside a row are
 * local to it, and the row's node sits a multiple of the row spacing beyond the wall's. Blocks,
 * trigger, barrier and ground markings are all placed from road::BlocksAhead, so they shift
 * together when it changes.
 */
#include "game/run/wall/wall_layout.h"

#include "engine/render/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/levels/chapter_data.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_tuning.h"
#include "game/run/player/gm_player.h"
#include "game/run/wall/finish.h"
#include "game/run/wall/high_score_manager.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_finish.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/wall/scroll_breakable_obstacle.h"
#include "game/run/wall/shield_manager.h"
#include "game/run/wall/wall_sign.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// The blocks zigzag between two ranks, this far before and behind the row's middle.
constexpr float RankOffset = 1.25f;
constexpr float BarrierZ = road::BlocksAhead - RankOffset - BreakableObstacle::Footprint / 2 - 0.4f;
/// From the middle of the road to the boards beside it.
constexpr float SignX = road::Width / 2 + 1.4f;

/// A thin trigger that nobody gets past.
void AddRoadWideCollider(Node& node, float z) { node.Add<BoxCollider>(Vec3(road::Width + 4, 8, 0.4f), Vec3(0, 3, z)); }

// Spreads ten blocks evenly about the middle of the road, from -4.5 to 4.5 spacings. The 0.1 taken
// off the width matches the extra width of the colliders, so the outermost ones end exactly at the
// road's edges. Even indexes stand in the near rank, odd ones in the far rank.
Vec3 BlockPlace(int index) {
    const float spacing = (road::Width - BreakableObstacle::Footprint - 0.1f) / (BlocksPerRow - 1);
    return {(index - (BlocksPerRow - 1) / 2.f) * spacing, 0,
            road::BlocksAhead + (index % 2 ? RankOffset : -RankOffset)};
}

// Asks the block for its height, so whatever the height depends on must be set before this call.
BreakableObstacle& WithCollider(BreakableObstacle& block) {
    // A little wider than the block, so that no shot slips between two neighbours.
    const Vec3 size(BreakableObstacle::Footprint + 0.1f, block.Height(), BreakableObstacle::Footprint);
    // Raised by half its height, so that the box stands on the node's origin instead of being sunk
    // halfway into the road.
    AddTargetCollider(block.node(), size, size.y / 2 * Axis::Up);
    return block;
}

// The order of `sizes` becomes the order of breakableObstacles, so an index means the same place
// in both. BlockPlace centres a row of BlocksPerRow; a shorter list would leave the high-index
// side open.
LevelEndPart& ConstructLevelEndPart(Node& row, const std::vector<BreakableObstacleSize>& sizes) {
    auto& part = row.Add<LevelEndPart>();
    AddRoadWideCollider(row, BarrierZ);
    for (int i = 0; i < Count(sizes); ++i) {
        part.breakableObstacles.push_back(
            WithCollider(row.AddChild("Block", BlockPlace(i)).Add<BreakableObstacle>(sizes[i])));
    }
    return part;
}

/// A board on a post; returns its face, which is 300 by 180 canvas units.
Node& BuildBoard(Node& parent, Vec3 place, float scale) {
    Node& board = SpawnModel(parent, "wall/sign").node();
    board.SetLocalPosition(place);
    board.SetScale(scale);
    // The canvas is a child of the board and so grows with its scale. The small negative z puts it
    // just in front, on the side from which the crowd comes.
    return Canvas::AddWorld(board, "Face", {0, 3.3f, -0.05f}, {300, 180}).node();
}

WallSign& BuildWallSign(Node& wall) {
    auto& sign = wall.AddChild("Sign").Add<WallSign>();
    // The offset is on the board, not on the sign's own node. That node therefore rests at z 0,
    // the place to which WallSign::ResetSignPosition brings it back.
    Node& face = BuildBoard(sign.node(), {SignX, 0, 4}, 1.3f);
    sign.completionPercentageText = kit::Label(face, "", 96, At::TopLeft(156, 110, 8));
    sign.completionPercentageText->color = Theme::Yellow;
    sign.completedPartsText = kit::Label(face, "", 76, At::TopRight(110, 110, 8));
    sign.completedPartsText->sizeTagBase = 1.5f;
    sign.difficultyText = kit::Label(face, "", 70, At::BottomStrip(80, 4));
    return sign;
}

void BuildHighScoreSign(Node& origin) {
    auto& manager = origin.Add<HighScoreManager>();
    manager.highScoreSign = origin.AddChild("Sign");
    // A little beyond the distance that it tells: level with the crowd it would be off the screen.
    Node& face = BuildBoard(*manager.highScoreSign, {-SignX, 0, road::BlocksAhead}, 1.1f);
    kit::Label(face, "BEST", 66, At::TopStrip(76, 4));
    manager.highScoreDistanceText = kit::Label(face, "", 96, At::BottomStrip(110, 0, 8, 8));
    manager.highScoreDistanceText->sizeTagBase = 22;
}

}  // namespace

void BuildLevelEnd(Node& root) {
    auto& wall = root.AddChild("LevelEnd", road::WallZ * Axis::Forward).Add<LevelEnd>();
    wall.sign = BuildWallSign(wall.node());

    // Local to the wall and negative, so the finish line and the high score origin both lie this
    // far before it.
    const Vec3 linePlace = -road::FinishLineBeforeWall * Axis::Forward;
    Node& line = wall.node().AddChild("Finish", linePlace);
    SpawnModel(line, "wall/finish_line");
    AddRoadWideCollider(line, 0.5f);
    line.Add<Finish>();
    BuildHighScoreSign(wall.node().AddChild("HighScore", linePlace));

    wall.LevelEndFinish = wall.node().AddChild("LevelEndFinish");
    AddRoadWideCollider(*wall.LevelEndFinish, 0);
    wall.LevelEndFinish->Add<LevelEndFinish>();

    GMPlayer::Instance()->node().AddChild("Shield").Add<ShieldManager>();
}

std::vector<Ref<LevelEndPart>> ConstructLevelEnd(Node& wall, int rowCount) {
    const BuildScope scope;
    std::vector<Ref<LevelEndPart>> parts;
    for (const auto& sizes : ShuffledBlockSizes(rowCount)) {
        // Count(parts) is read before the new part is added: the first row stands at 0, the second
        // at one spacing, the third at two.
        parts.push_back(
            ConstructLevelEndPart(wall.AddChild("Row", road::RowSpacing * Count(parts) * Axis::Forward), sizes));
    }
    return parts;
}

BreakableObstacle& BuildScrollBlock(Node& row, Vec3 localPosition) {
    auto& block = row.AddChild("ScrollBlock", localPosition).Add<ScrollBreakableObstacle>();
    block.scrollCount = RoadTuning::Get().scrollCount;
    return WithCollider(block);
}

RowView BuildRowView(Node& row) {
    RowView view;
    view.groundTransform = row.AddChild("Ground", {0, 0.05f, road::BlocksAhead});
    Node& ground = Canvas::AddWorld(*view.groundTransform, "Markings", {}, {1190, 640}).node();
    // Lays the upright canvas flat on the road.
    ground.SetLocalEuler({90, 0, 0});
    view.groundImage = kit::Box(ground, Theme::Green.WithAlpha(0.35f), At::Fill(), 50);
    view.groundImage->box.outline = 18;
    view.groundImage->box.outlineColor = Color::White;
    view.checkMark = kit::Icon(ground, "check", At::Center(420, 420));
    view.checkMark->color.a = 0;
    view.ringImage = kit::Box(ground, Color::White.WithAlpha(0.25f), At::Fill(), 50);

    view.barrier = SpawnModel(row, "wall/barrier").node();
    // The same depth as the trigger from ConstructLevelEndPart, so that what is seen and what is
    // touched coincide.
    view.barrier->SetLocalPosition(BarrierZ * Axis::Forward);
    return view;
}

void BuildNewWorldGate(Node& finish, const ChapterData& nextEra, int nextEraIndex) {
    // The three models take turns: index 4 gives 4 % 3 = 1, the towers. The index must not be
    // negative, because its remainder would be negative too.
    constexpr std::array Models{"wall/portal_arch", "wall/portal_towers", "wall/portal_shrine"};
    Node& gate = SpawnModel(finish, Models[nextEraIndex % Count(Models)]).node();
    // Near enough for the crowd to arrive at it, yet wholly in the first view of a fly-over.
    gate.SetLocalPosition(4.5f * Axis::Forward);

    Node& face = Canvas::AddWorld(gate, "Portal", {0, 4, 0}, {820, 800}).node();
    kit::Box(face, nextEra.skyColor.WithAlpha(0.9f)).box.bottomColor = nextEra.groundColor.WithAlpha(0.9f);
    kit::Glow(face, Color::White.WithAlpha(0.7f), At::Center(720, 720));
    kit::Icon(face, nextEra.chapterThumbnail, At::Center(480, 480, 0, 20));
    kit::Label(Canvas::AddWorld(gate, "Name", {0, 8.8f, -1.25f}, {960, 170}), nextEra.chapterName, 140, At::Fill());
}

}  // namespace qs
