#pragma once

#include <vector>

namespace qs {

class MineStream;

/// A window position: the row first, then the column.
struct CellPos {
    int row = 0;
    int col = 0;
    bool operator==(const CellPos&) const = default;
};

/// The space dug out around one seed cell, the rock that borders it, which is what a pickaxe may hit, and what the
/// player may tap there.
class MineSeedReachability {
public:
    /// Live treasure counts as open ground; without it, as rock.
    bool treasureAsEmpty = false;

    /// Nothing when the stream is not initialised.
    void Init(MineStream* stream);
    bool IsInitialized() const { return stream_ != nullptr; }

    CellPos Seed() const { return seed_; }
    /// Clamped into the window.
    void SetSeed(int r, int c);
    /// After the window moved deeper: the seed rises a row, but not above the first visible one.
    void SetSeed();
    void HandleShift();

    bool InBounds(int r, int c) const;
    int Key(int r, int c) const { return r * cols_ + c; }
    bool IsWalkable(int r, int c) const;
    bool IsStone(int r, int c) const { return InBounds(r, c) && !IsWalkable(r, c); }

    /// Breadth first from the seed; when the seed and its neighbours are rock, from the first open cell of its row,
    /// then of the visible rows, then of the window. The stored seed stays.
    void ComputeReachable(std::vector<CellPos>* out);
    /// The rock bordering the last flood fill.
    void CollectDestroyableNeighbors(std::vector<CellPos>& out) const;
    /// The rock bordering the last flood fill, and every live treasure cluster that touches it, whole.
    void CollectInteractableTargetsClusterAware(std::vector<CellPos>& out) const;
    const std::vector<CellPos>& GetReachable();
    const std::vector<CellPos>& GetDestroyableNeighbors();
    void ComputeReachableAndDestroyables(std::vector<CellPos>& reachable, std::vector<CellPos>& destroyable);
    bool IsReachableCached(int r, int c) const;
    bool HasReachableAtRow(int targetRow, const std::vector<CellPos>& cells) const;

private:
    bool IsLiveTreasure(int r, int c) const;
    bool Push(int r, int c);
    void AddCluster(int r, int c, std::vector<char>& marked, std::vector<char>& seen, std::vector<CellPos>& out) const;

    MineStream* stream_ = nullptr;
    int rows_ = 1;
    int cols_ = 1;
    CellPos seed_{16, 0};
    std::vector<char> visited_;
    std::vector<int> queue_;
    int qHead_ = 0;
    int qTail_ = 0;
    std::vector<CellPos> reachableTemp_;
    std::vector<CellPos> destroyableTemp_;
};

}  // namespace qs
