/*
 * Saves a mine to Prefs, loads it back, and checks what survives from full, damaged and partial
 * records. Mine wires both stream callbacks to MineSaveSystem, so a changed cell or a shift writes
 * the record at once. LoadNow works on whatever Prefs holds, which lets the tests plant records by
 * hand. Opened treasures and their bundles go through a separate store, TreasureSaveSystem.
 */
#include "game/mine/mine_save.h"

#include "engine/storage/prefs.h"
#include "game/mine/currency_progression.h"
#include "game/mine/treasure_save.h"
#include "mine_test_support.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using mine_test::Window;

/// The mine as the manager wires it: the reachability follows every shift, and the save every change.
struct Mine {
    explicit Mine(std::vector<std::string> rows = {"######", "#.....", "######"}) : runtime(Window(std::move(rows))) {
        runtime.Init();
        reachability.Init(&runtime);
        reachability.SetSeed(1, 1);
        // The save works on these members by address and the callbacks below capture this, so a
        // Mine must stay where it was built.
        save.Init({&runtime, &reachability, &counts, &single, &treasure});
        // Attached last, so that nothing in the set-up above can overwrite a stored record before
        // LoadNow reads it.
        runtime.onCellChanged = [this](int, int, const GridCellData*) { save.SaveNow(); };
        runtime.onShiftPerformed = [this] {
            // The seed has to move first, or the record would pair the new depth with the old
            // seed.
            reachability.HandleShift();
            save.SaveNow();
        };
    }
    MineStream runtime;
    MineSeedReachability reachability;
    DestroyedCountsState counts;
    CurrencyProgression single{.name = "SingleCell", .tracks = {{.type = GridType::Coal, .steps = {{1, 1, 9}}}}};
    CurrencyProgression treasure{.name = "Treasure"};
    MineSaveSystem save;
};

using MineSave = EngineTest;

TEST_F(MineSave, StoresOnlyWhatChangedAndRestoresItDeeperDown) {
    {
        Mine mine;
        mine.save.SaveNow();
        EXPECT_TRUE(ParseJson<MineSaveData>(Prefs::GetString(MineSaveSystem::RecordKey)).overlay.empty());
        const GridCellData same = *mine.runtime.GetCell(0, 0);
        // Writing a cell equal to the generated one still fires onCellChanged, which saves by
        // itself; the record must stay without an overlay.
        mine.runtime.SetOverlayCell(0, 0, &same);
        EXPECT_TRUE(ParseJson<MineSaveData>(Prefs::GetString(MineSaveSystem::RecordKey)).overlay.empty());

        mine.runtime.DamageCellAt(2, 3, 1);
        mine.runtime.ShiftUpRows(6);  // the dug cell leaves the window
        mine.runtime.DamageCellAt(8, 4, 1);
        mine.reachability.SetSeed(9, 4);
        mine.counts.coal = 3;
        mine.single.tracks[0].GetNextValue();
        // The count is a bare field that no callback watches, so this call is what brings it into
        // the record.
        mine.save.SaveNow();
    }
    const auto record = ParseJson<MineSaveData>(Prefs::GetString(MineSaveSystem::RecordKey));
    // The window begins at stream row 4, and the shift adds 6.
    EXPECT_EQ(record.baseStreamRow, 10);
    ASSERT_EQ(record.overlay.size(), 1u);
    EXPECT_EQ(record.overlay[0].r, 8);

    Mine mine;
    ASSERT_TRUE(mine.save.LoadNow());
    EXPECT_EQ(mine.runtime.BaseStreamRow(), 10);
    EXPECT_TRUE(mine.runtime.GetCell(8, 4)->destroyed);
    EXPECT_EQ(mine.counts.coal, 3);
    EXPECT_EQ(mine.single.tracks[0].PeekCurrentValue(), 2);
    EXPECT_EQ(mine.reachability.Seed(), (CellPos{record.seedR, record.seedC}));
    EXPECT_EQ(Prefs::GetString(MineSaveSystem::RecordKey), ToJsonText(record))
        << "loading saves nothing, so a half-restored mine with the start's seed never overwrites the record";
}

TEST_F(MineSave, OddRecordsLoadAsFarAsTheyCan) {
    Mine mine;
    EXPECT_FALSE(mine.save.LoadNow());
    for (const char* unreadable : {"", "{oops", "[1]"}) {
        Prefs::SetString(MineSaveSystem::RecordKey, unreadable);
        EXPECT_FALSE(mine.save.LoadNow()) << unreadable;
    }
    EXPECT_TRUE(HasWarning("MineSave_V1"));

    // Of a larger window only the cells that fit come back; a shallower record keeps the depth, and the seed is
    // clamped.
    mine.runtime.ShiftUpRows(3);
    // The window has 18 rows, so row 17 fits and row 19 is dropped. Seed (40, -2) becomes (17, 0),
    // and depth 5 gives way to the 7 reached by the shift above.
    MineSaveData record{.rows = 20,
                        .baseStreamRow = 5,
                        .seedR = 40,
                        .seedC = -2,
                        .overlay = {{.r = 17, .c = 0, .destroyed = true}, {.r = 19, .c = 0, .destroyed = true}}};
    Prefs::SetString(MineSaveSystem::RecordKey, ToJsonText(record));
    Prefs::SetString(MineSaveSystem::CountsKey, "not counts");
    Prefs::SetString("MiningCellCursorSingleCell", "{");
    mine.counts.coal = 4;
    mine.single.tracks[0].GetNextValue();
    ASSERT_TRUE(mine.save.LoadNow());
    EXPECT_EQ(mine.runtime.BaseStreamRow(), 7);
    EXPECT_TRUE(mine.runtime.GetCell(17, 0)->destroyed);
    EXPECT_EQ(mine.reachability.Seed(), (CellPos{17, 0}));
    // Unreadable counts fall back to zero, although coal stood at 4, while an unreadable cursor
    // leaves its track where it was. Neither makes LoadNow fail.
    EXPECT_EQ(mine.counts, DestroyedCountsState{});
    EXPECT_EQ(mine.single.tracks[0].PeekCurrentValue(), 2);

    // An empty object is a valid record of defaults: the seed returns to (0, 0), but the depth
    // does not go back.
    Prefs::SetString(MineSaveSystem::RecordKey, "{}");
    ASSERT_TRUE(mine.save.LoadNow());
    EXPECT_EQ(mine.runtime.BaseStreamRow(), 7);
    EXPECT_EQ(mine.reachability.Seed(), (CellPos{0, 0}));
}

TEST_F(MineSave, ASeedWithNothingToReachMovesToTheFirstOpenVisibleCell) {
    Mine closed({});
    closed.reachability.SetSeed(0, 0);
    ReseedWhenNothingIsReachable(closed.runtime, closed.reachability);
    // With no open cell to move to, the seed still lands within the visible rows.
    EXPECT_EQ(closed.reachability.Seed(), (CellPos{8, 0}));

    Mine open({"######", "######", "######", "######", "######", "######", "###.##"});
    open.reachability.SetSeed(0, 0);
    // The open (6, 3) is visible, so GetReachable falls back to it and is not empty, which leaves
    // the seed alone.
    ReseedWhenNothingIsReachable(open.runtime, open.reachability);
    EXPECT_EQ(open.reachability.Seed(), (CellPos{0, 0})) << "the flood fill finds the open cell itself";
}

TEST_F(MineSave, TreasuresOpenOnceAndKeepTheirBundles) {
    TreasureSaveSystem store;
    const std::string id = TreasureSaveSystem::MakeId(13, 14, 1, 2);
    EXPECT_EQ(id, "sr:13-14|c:1-2");
    EXPECT_FALSE(store.TryGetReward(id));
    store.SetReward(id, {5, 0, 2}, true);
    store.SetReward("", {1, 1, 1}, true);
    store.MarkCollected(id);
    store.MarkCollected("");
    EXPECT_TRUE(store.IsCollected(id));
    EXPECT_FALSE(store.IsCollected(""));

    TreasureSaveSystem loaded;
    // No save is called above, so the bundle and the collected mark must already be in Prefs for
    // this second store.
    loaded.LoadNow();
    EXPECT_TRUE(loaded.IsCollected(id));
    EXPECT_EQ(loaded.TryGetReward(id), (TreasureReward{5, 0, 2}));

    // Parallel lists of unequal length are cut to the shortest; without bundles the opened ones still come back.
    Prefs::SetString(TreasureSaveSystem::PrefsKey,
                     R"({"ids":["a"],"rewardIds":["b","c"],"rewardCoal":[1,2],"rewardRuby":[1,2],"rewardGem":[1]})");
    loaded.LoadNow();
    // The list rewardGem has one entry, so only the first id keeps its bundle.
    EXPECT_TRUE(loaded.TryGetReward("b"));
    EXPECT_FALSE(loaded.TryGetReward("c"));
    Prefs::SetString(TreasureSaveSystem::PrefsKey, R"({"ids":["a",""]})");
    loaded.LoadNow();
    EXPECT_TRUE(loaded.IsCollected("a"));
    // The same store held a bundle for "b" from the load before, so LoadNow must replace its
    // contents and not merge.
    EXPECT_FALSE(loaded.HasAnyRewards());
}

}  // namespace
}  // namespace qs
