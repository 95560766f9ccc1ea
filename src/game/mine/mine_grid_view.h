#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/core/pools/basic_pool.h"
#include "game/mine/mine_grid_cell.h"
#include "game/mine/mine_rules.h"
#include "game/mine/mine_treasure.h"
#include "game/ui/kit/controls.h"

namespace qs {

class Image;
class MineGridManager;
class MineCellEffect;
class MineGridView;
class MineStream;
class MineSeedReachability;
class Text;
class TreasureSaveSystem;

/// Draws the window of the mine: a view for every live cell on a grid of anchors, and one for every treasure. It keeps
/// them in step with the stream, lights what the player may hit, destroys cells with their effects and tokens, and
/// moves every view up a row when the window scrolls.
class MineGridView final : public Component {
public:
    /// Lays out `rows` x `cols` anchors, of which the rows from `visibleRowStart` show.
    void BuildAnchors(int rows, int cols, int visibleRowStart);
    void Init(MineGridManager& manager);

    void RefreshAll();
    void ApplyInteractables(MineSeedReachability& reach);
    void HandleShift_NoRebuild();
    /// +1 or -1: the way a view moves, in rows, when the window scrolls deeper.
    int GetVisualUpRowStep() const;
    /// The cell under a screen point.
    std::optional<CellPos> TryHitCell(Vec2 screen) const;
    Ref<Node> TryGetAnchorPublic(int row, int col) const;
    void DestroyAtWithCallback(int row, int col, ToolKind kind, GridType oldType);
    void ApplyEffectToCell(int row, int col, GridEffectType effect);
    /// An effect of that kind from its pool, over the cells at a point of the grid area, so that it outlives the cell.
    void PlayEffect(GridEffectType effect, Vec3 position);
    void DespawnAt(int row, int col);
    Ref<MineGridCell> GetCell(CellPos at) const;
    std::vector<Ref<MineTreasureCluster>> Treasures() const;
    void ShakeGridArea();

    /// A treasure found after a scroll gets its view only when its top row is at least x and its bottom row at most y.
    glm::ivec2 treasureMinSpawnRow{5, 12};

private:
    struct ClusterKey {
        int rMin, rMax, cMin, cMax;
        auto operator<=>(const ClusterKey&) const = default;
    };

    void RefreshCellSingle(int row, int col);
    MineGridCell& BuildCell(GridType type, Node& parent);
    /// A view from the type's pool, on the cell's anchor.
    MineGridCell& Spawn(GridType type, int row, int col);
    void Despawn(MineGridCell& cell);
    std::vector<ClusterKey> BuildTreasureClusters() const;
    void RefreshTreasures();
    void SpawnTreasure(const ClusterKey& key);
    void PlaceTreasure(MineTreasureCluster& treasure, const ClusterKey& key, bool tween) const;
    void DespawnTreasure(MineTreasureCluster& treasure);
    void AssignTreasureRewardOnce(MineTreasureCluster& treasure);
    Vec3 AnchorPosition(int row, int col) const;

    Ref<MineGridManager> manager_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Ref<Node>> anchors_;
    Ref<Node> cellLayer_;
    std::map<std::pair<int, int>, Ref<MineGridCell>> live_;
    std::map<GridType, BasicPool<MineGridCell>> pools_;
    std::map<ClusterKey, Ref<MineTreasureCluster>> treasureLive_;
    BasicPool<MineTreasureCluster> treasurePool_;
    std::map<GridEffectType, BasicPool<MineCellEffect>> effectPools_;
    bool treasureStartForced_ = false;
};

}  // namespace qs
