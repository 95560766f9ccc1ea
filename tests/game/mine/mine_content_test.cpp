/*
 * Checks the authored mine data for properties the game relies on. The helpers treat a block as a
 * grid stored row by row, with a cell's key being y * width + x, and search it by flood fill: one
 * gathers the treasures, the other looks for a way past them. The tests then go through the
 * blocks, the opening position in a live stream, and the tool patterns and payout tracks.
 */
#include "game/mine/mine_content.h"

#include <set>

#include "game/mine/mine_reachability.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using MineContentTest = EngineTest;

// Answers false outside the block, so callers may ask about neighbours of edge cells. Without the
// test on x, column -1 would read the last cell of the row above.
bool IsTreasure(const MineBlock& block, int y, int x) {
    return y >= 0 && y < block.height && x >= 0 && x < block.width &&
           block.cells[y * block.width + x].type == GridType::Treasure;
}

/// The 4-connected groups of treasure cells, each as the cells' keys.
std::vector<std::set<int>> TreasureGroups(const MineBlock& block) {
    std::vector<std::set<int>> groups;
    std::vector<char> seen(block.cells.size(), 0);
    // Each unseen treasure cell starts a group, and the fill marks everything joined to it, so a
    // later start inside the same treasure is skipped.
    for (int start = 0; start < static_cast<int>(block.cells.size()); ++start) {
        if (seen[start] || !IsTreasure(block, start / block.width, start % block.width)) continue;
        std::set<int>& group = groups.emplace_back();
        std::vector<int> queue{start};
        seen[start] = 1;
        while (!queue.empty()) {
            const int key = queue.back();
            queue.pop_back();
            group.insert(key);
            const int y = key / block.width, x = key % block.width;
            for (const auto [dy, dx] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int next = (y + dy) * block.width + x + dx;
                // The bounds are checked inside IsTreasure before seen is indexed, since next may
                // lie outside the block or wrap to another row. Marking a cell when it is queued
                // keeps it from being queued twice.
                if (IsTreasure(block, y + dy, x + dx) && !seen[next]) seen[next] = 1, queue.push_back(next);
            }
        }
    }
    return groups;
}

/// With everything but treasure dug out, the block's top row still leads to its bottom row.
bool TreasuresLeaveAWayDown(const MineBlock& block) {
    std::vector<char> seen(block.cells.size(), 0);
    std::vector<int> queue;
    // The search starts from every top cell that is not treasure, and a top row full of treasure
    // gives it no start and so the answer false.
    for (int x = 0; x < block.width; ++x) {
        if (!IsTreasure(block, 0, x)) seen[x] = 1, queue.push_back(x);
    }
    while (!queue.empty()) {
        const int key = queue.back();
        queue.pop_back();
        const int y = key / block.width, x = key % block.width;
        if (y == block.height - 1) return true;
        // Sideways and upward moves count as well, so a way that winds around treasures is
        // accepted.
        for (const auto [dy, dx] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int ny = y + dy, nx = x + dx;
            if (ny < 0 || ny >= block.height || nx < 0 || nx >= block.width || IsTreasure(block, ny, nx)) continue;
            if (!seen[ny * block.width + nx]) seen[ny * block.width + nx] = 1, queue.push_back(ny * block.width + nx);
        }
    }
    return false;
}

TEST_F(MineContentTest, TheRockEndsEveryDigAndItsTreasuresStandApart) {
    const MineContent& content = LoadMineContent();
    const auto& blocks = content.stream.sources;
    ASSERT_GE(blocks.size(), 4u) << "an opening block and three recurring ones";
    // Gathered over all blocks together: a single block may lack a type, but the whole set may
    // not.
    std::set<GridType> types;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const MineBlock& block = blocks[i];
        SCOPED_TRACE("block " + std::to_string(i));
        EXPECT_EQ(block.width, content.stream.cols);
        for (const GridCellData& cell : block.cells) types.insert(cell.type);
        // A row of solid rock across stops the window's scroll in every block.
        bool solidRow = false;
        for (int y = 0; y < block.height; ++y) {
            bool solid = true;
            for (int x = 0; x < block.width; ++x) solid &= block.cells[y * block.width + x].IsSolid();
            solidRow |= solid;
        }
        EXPECT_TRUE(solidRow);
        // Treasures are rectangles away from the block's edges, apart even at a corner, and never close the way down.
        const auto groups = TreasureGroups(block);
        std::set<int> all;
        for (const auto& group : groups) {
            // The set is sorted by key, so its first key lies in the top row and its last in the
            // bottom row. The columns need the loop below.
            const int y0 = *group.begin() / block.width, y1 = *group.rbegin() / block.width;
            int x0 = block.width, x1 = -1;
            for (const int key : group) x0 = std::min(x0, key % block.width), x1 = std::max(x1, key % block.width);
            // With a width of 10, keys 12, 13, 22 and 23 span rows 1 to 2 and columns 2 to 3: 2 *
            // 2 = 4 cells, a full rectangle. Without 23 there would be 3 cells against 4.
            EXPECT_EQ(static_cast<int>(group.size()), (y1 - y0 + 1) * (x1 - x0 + 1)) << "a treasure is a rectangle";
            // The groups are found within one block, so a treasure that ran over into the next
            // block would go unnoticed here. The free first and last rows rule that out.
            EXPECT_TRUE(y0 > 0 && y1 < block.height - 1) << "a treasure keeps off the block's first and last rows";
            // Groups join only along sides, so two treasures that meet at a corner are separate
            // groups. Looking at all eight neighbours finds such a contact.
            for (const int key : group) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int y = key / block.width + dy, x = key % block.width + dx;
                        if (IsTreasure(block, y, x))
                            EXPECT_TRUE(group.contains(y * block.width + x)) << "treasures touch";
                    }
                }
            }
        }
        EXPECT_TRUE(TreasuresLeaveAWayDown(block));
    }
    for (const GridType type : {GridType::SingleBlock, GridType::DoubleBlock, GridType::Coal, GridType::Gem,
                                GridType::Ruby, GridType::Dynamite, GridType::Drill, GridType::Treasure, GridType::Axe})
        EXPECT_TRUE(types.contains(type)) << static_cast<int>(type);
}

TEST_F(MineContentTest, TheStartHasItsSeedAndTheTutorialsCell) {
    const MineContent& content = LoadMineContent();
    MineStream stream(content.stream);
    stream.Init();
    MineSeedReachability reach;
    reach.Init(&stream);
    // The seed is expected two rows below the first visible one, in the middle column, and the
    // tutorial's cell directly under it. One hit must open that cell.
    const int seedRow = stream.VisibleRowStart() + 2, seedCol = stream.Cols() / 2;
    EXPECT_FALSE(stream.GetCell(seedRow, seedCol)->IsSolid());
    const GridCellData& tutorial = *stream.GetCell(seedRow + 1, seedCol);
    EXPECT_TRUE(tutorial.IsSolid());
    EXPECT_EQ(tutorial.hitPoints, 1);
    EXPECT_NE(tutorial.type, GridType::Treasure);

    // The tutorial's cell is emptied before the question is asked, so the answer describes the
    // mine after that dig.
    reach.SetSeed(seedRow, seedCol);
    stream.SetOverlayEmpty(seedRow + 1, seedCol);
    EXPECT_FALSE(reach.HasReachableAtRow(stream.VisibleRowEnd(), reach.GetReachable()))
        << "the tutorial's dig would scroll the window";
}

TEST_F(MineContentTest, TheToolsProgressionsAndTokensAreComplete) {
    const MineContent& content = LoadMineContent();
    EXPECT_TRUE(content.burst.awardOnArrive) << "without it the mine pays nothing";
    // Offsets are row and column from the target cell. An empty list and a lone 0, 0 are both
    // accepted for the pickaxe.
    const auto& pickaxe = content.pickaxePattern.offsets;
    EXPECT_TRUE(pickaxe.empty() || pickaxe == (std::vector<std::array<int, 2>>{{0, 0}}));
    EXPECT_NE(std::ranges::find(content.dynamitePattern.offsets, std::array{0, 0}),
              content.dynamitePattern.offsets.end());
    std::vector<std::array<int, 2>> column;
    // Eight offsets, from seven rows above the target down to the target itself. The vectors are
    // compared in order, so the same cells listed otherwise would fail.
    for (int row = -7; row <= 0; ++row) column.push_back({row, 0});
    EXPECT_EQ(content.drillPattern.offsets, column) << "the drill strikes from the last visible row to the first";

    ASSERT_TRUE(content.Progression("SingleCell")) << "every save writes its cursor";
    const CurrencyProgression* treasure = content.Progression("Treasure");
    ASSERT_TRUE(treasure);
    for (const GridType type : {GridType::Coal, GridType::Ruby, GridType::Gem}) {
        const CurrencyTrack* track = treasure->GetTrack(type);
        ASSERT_TRUE(track && !track->steps.empty()) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace qs
