/*
 * Turns the live mine into a small record and back, writing only the cells whose edit differs from
 * the rock, so loading counts on the stream building the same rock again from its settings. Saving
 * gathers the stream, the seed, the ore counts and the cursors through `parts_`, skipping optional
 * parts that are null. Loading runs the other way, with `loading_` holding off saves, since
 * shifting and replaying raise the stream's callbacks. The mine record is read first, and without
 * it the counts and cursors are not touched.
 */
#include "game/mine/mine_save.h"

#include <algorithm>

#include "engine/base/scope_exit.h"
#include "engine/storage/record.h"
#include "game/mine/currency_progression.h"
#include "game/persistence/saved_keys.h"

namespace qs {

bool Different(const GridCellData* a, const GridCellData* b) {
    if (!a || !b) return (a == nullptr) != (b == nullptr);
    return !(*a == *b);
}

MineSaveData BuildMineSaveData(MineStream& stream, const MineSeedReachability* reachability) {
    MineSaveData record{.rows = stream.Rows(), .cols = stream.Cols(), .baseStreamRow = stream.BaseStreamRow()};
    if (reachability) {
        record.seedR = reachability->Seed().row;
        record.seedC = reachability->Seed().col;
    }
    for (int r = 0; r < stream.Rows(); ++r) {
        for (int c = 0; c < stream.Cols(); ++c) {
            // Both pointers can be held together: this one points into the authored blocks or at
            // the shared empty cell, which the second lookup does not change.
            const GridCellData* rock = stream.GetCell(r, c, false);
            const GridCellData* cell = stream.GetCell(r, c, true);
            if (!Different(rock, cell) || !cell) continue;
            record.overlay.push_back({r, c, cell->type, cell->hitPoints, cell->destroyed, cell->size.x, cell->size.y});
        }
    }
    return record;
}

void ApplyMineSaveData(const MineSaveData& record, MineStream& stream, MineSeedReachability* reachability) {
    // The stored cells carry window rows, so the window has to reach its depth before they are
    // replayed: a record at 20 moves a fresh stream at 4 down by 16 rows.
    if (const int deeper = record.baseStreamRow - stream.BaseStreamRow(); deeper >= 1) stream.ShiftUpRows(deeper);
    stream.ClearOverlayAll();
    for (const MineCellDTO& cell : record.overlay) {
        const GridCellData data{cell.type, cell.hp, cell.destroyed, {cell.sx, cell.sy}};
        stream.SetOverlayCell(cell.r, cell.c, &data);
    }
    if (reachability && reachability->IsInitialized()) reachability->SetSeed(record.seedR, record.seedC);
}

void ReseedWhenNothingIsReachable(MineStream& stream, MineSeedReachability& reachability) {
    if (!reachability.IsInitialized()) return;
    std::vector<CellPos> reachable;
    reachability.ComputeReachable(&reachable);
    if (!reachable.empty()) return;
    // Clamping keeps the scan inside the window. With 18 rows and rows 5 to 12 visible, it runs
    // from 5 to 12, and the fallback is row (5 + 12) / 2 = 8, column 0.
    const int last = stream.Rows() - 1;
    const int a = std::clamp(stream.VisibleRowStart(), 0, last);
    const int b = std::clamp(stream.VisibleRowEnd(), 0, last);
    for (int r = a; r <= b; ++r) {
        for (int c = 0; c < stream.Cols(); ++c) {
            const GridCellData* cell = stream.GetCell(r, c);
            if (!cell || !cell->IsSolid()) return reachability.SetSeed(r, c);
        }
    }
    reachability.SetSeed(std::min((a + b) / 2, last), 0);
}

void MineSaveSystem::SaveNow() {
    if (loading_ || !parts_.runtime || !parts_.runtime->IsInitialized()) return;
    Prefs::SetString(RecordKey, ToJsonText(BuildMineSaveData(*parts_.runtime, parts_.reachability)));
    if (parts_.counts) Prefs::SetString(CountsKey, ToJsonText(*parts_.counts));
    for (const CurrencyProgression* progression : {parts_.singleCell, parts_.treasure}) {
        if (progression) Prefs::SetString(CursorKey + progression->name, ToJsonText(progression->GetAllState()));
    }
    Prefs::Flush();
}

bool MineSaveSystem::LoadNow() {
    if (!parts_.runtime) return false;
    const auto record = TryLoadRecord<MineSaveData>(RecordKey);
    if (!record) return false;
    loading_ = true;
    // Lowers the flag on each way out, an exception included; left raised, it would make every
    // later `SaveNow` return early.
    const ScopeExit loaded([&] { loading_ = false; });
    if (parts_.counts) *parts_.counts = LoadRecord<DestroyedCountsState>(CountsKey);
    for (CurrencyProgression* progression : {parts_.singleCell, parts_.treasure}) {
        if (!progression) continue;
        if (const auto cursors = TryLoadRecord<CurrencyProgressionState>(CursorKey + progression->name))
            progression->SetAllState(*cursors);
    }
    ApplyMineSaveData(*record, *parts_.runtime, parts_.reachability);
    return true;
}

// The counts and cursors stay stored, but `LoadNow` ignores them until a mine record exists again.
void MineSaveSystem::ClearSave() { Prefs::DeleteKey(RecordKey); }

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"MineSaveV1", MineSaveSystem::RecordKey, ""}),
    SavedKey::Carried({"MiningDestroyedCounts", MineSaveSystem::CountsKey, ""}),
    SavedKey::Carried({"MiningCellCursorPickaxe", std::string(MineSaveSystem::CursorKey) + "Pickaxe", ""}),
    SavedKey::Carried({"MiningCellCursorDrill", std::string(MineSaveSystem::CursorKey) + "Drill", ""}),
    SavedKey::Carried({"MiningCellCursorDynamite", std::string(MineSaveSystem::CursorKey) + "Dynamite", ""}),
    // The cursors of the two progressions stay on the device.
    SavedKey::DeviceOnly("MiningCellCursorSingleCell"),
    SavedKey::DeviceOnly("MiningCellCursorTreasure"),
};

}  // namespace

}  // namespace qs
