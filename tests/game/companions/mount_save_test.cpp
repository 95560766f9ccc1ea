/*
 * Checks how MountSaveLoad keeps the mount record in storage: fresh defaults, saving and
 * reloading, damaged text, deletion and the event sent on a change of mount. The MountStore tests
 * create the component directly and reload it to stand for a new launch, while the last test
 * starts the whole game.
 */
#include "engine/storage/record.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/core_test.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "support/game_test.h"

namespace qs {
namespace {

class MountStore : public CoreTest {
protected:
    // Removes the current instance before it creates and initialises a new one, so the data comes
    // from storage again and not from memory. Use the reference returned last, or the static
    // accessors, after a second call.
    static MountSaveLoad& Load() {
        if (const auto earlier = MountSaveLoad::Instance()) earlier->Destroy();
        auto& mounts = NewNode().Add<MountSaveLoad>();
        mounts.Init();
        return mounts;
    }
};

TEST_F(MountStore, AFirstLaunchHasAFreshEntryForEveryMountAndWritesNothing) {
    const MountSaveLoad& mounts = Load();
    ASSERT_EQ(mounts.data.mountSaves.size(), std::size_t{MountSaveLoad::initialMountCount});
    for (const MountSave& save : mounts.data.mountSaves) {
        EXPECT_EQ(save.mountLevel, -1);
        EXPECT_EQ(save.mountCardCount, 0);
        EXPECT_EQ(save.mountCardStatusType, MountCardStatusType::None);
    }
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), -1);
    EXPECT_FALSE(mounts.HasSystemSave());
}

TEST_F(MountStore, WhatIsSavedComesBackAndUnreadableTextCountsAsNoSave) {
    MountSaveLoad& mounts = Load();
    mounts.data.SetMountCardCount(3, mounts.data.GetMountCardCount(3) + 4);
    mounts.data.SetMountLevel(3, 2);
    mounts.SetMounted(3);
    // Changes to data reach storage through this call, and the next Load reads them from there.
    mounts.SaveAll();
    EXPECT_EQ(Load().data.GetMountCardCount(3), 4);
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), 3);
    EXPECT_EQ(MountSaveLoad::GetMountSave(3)->mountLevel, 2);

    // The text breaks off inside the list. Loading must then give a full list of fresh entries
    // rather than part of a record.
    Prefs::SetString(MountSaveLoad::settingsKey, "{\"mountSaves\": [");
    EXPECT_EQ(Load().data.mountSaves.size(), std::size_t{MountSaveLoad::initialMountCount});
    EXPECT_EQ(MountSaveLoad::GetMountSave(3)->mountCardCount, 0);
}

TEST_F(MountStore, EveryAcceptedMountTellsTheGame) {
    MountSaveLoad& mounts = Load();
    int told = 0;
    TheEvents<CompanionEvents>().OnMountedMountChanged.Add(mounts, [&] { ++told; });
    mounts.SetMounted(2);
    // Choosing the same mount again is still accepted and announced. Index 99 is refused without
    // an event, while a negative index means getting off: it is announced and stored as -1.
    mounts.SetMounted(2);
    EXPECT_EQ(told, 2);
    mounts.SetMounted(99);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), 2);
    mounts.SetMounted(-5);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(mounts.data.mountedId, -1);
}

TEST_F(MountStore, DeletingForgetsTheRecordAndTheSingleMountsKeys) {
    MountSaveLoad& mounts = Load();
    mounts.data.SetMountCardCount(0, 5);
    mounts.SaveAll();
    Prefs::SetString(MountSaveLoad::MountKey(1), "{}");
    mounts.DeleteAll();
    EXPECT_FALSE(Prefs::HasKey(MountSaveLoad::settingsKey));
    // The key is spelled out here but was written through MountKey(1), so the two have to stay in
    // step.
    EXPECT_FALSE(Prefs::HasKey("MountSystemSave.v1.mount.1"));
    EXPECT_EQ(mounts.data.GetMountCardCount(0), 0);
    EXPECT_EQ(mounts.data.mountSaves.size(), std::size_t{MountSaveLoad::initialMountCount});
}

using MountStoreInGame = GameTest;

// Cards that an event grants before the Mounts era are kept, and a later save does not write over them.
TEST_F(MountStoreInGame, IsLoadedBeforeItsEra) {
    MountSystemSave stored;
    stored.EnsureMountCount(MountSaveLoad::initialMountCount);
    stored.SetMountCardCount(4, 6);
    game.Set(MountSaveLoad::settingsKey, ToJsonText(stored));
    Play("launch");
    // Adds one card to the 6 stored before the launch. Had the record not been loaded yet, the
    // count would start at 0 and the save would leave 1 instead of 7.
    MountSaveLoad::Instance()->data.SetMountCardCount(4, MountSaveLoad::Instance()->data.GetMountCardCount(4) + 1);
    MountSaveLoad::Instance()->SaveAll();
    EXPECT_EQ(TryLoadRecord<MountSystemSave>(MountSaveLoad::settingsKey)->GetMountCardCount(4), 7);
}

}  // namespace
}  // namespace qs
