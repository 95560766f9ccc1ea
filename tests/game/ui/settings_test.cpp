/*
 * Checks that sound, vibration, graphics quality and the save itself obey the stored settings,
 * also after the game is started anew. The scripts work the switches as a player would, and the
 * engine's audio, vibrator and quality state is then read directly. Several tests stop the game
 * and launch it again, since a setting counts only if the next launch finds it.
 */
#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/platform/vibrator.h"
#include "engine/render/quality.h"
#include "engine/storage/prefs.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/haptics.h"
#include "support/game_test.h"

namespace qs {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, EveryClipPlaysAfterItsDelayOnAVoiceOfItsOwn) {
    Play("launch\nwait 3");
    const auto& clips = LoadAsset<std::map<std::string, std::string>>("sounds/clips.json");
    // Drops whatever the launch started, so that only the clips below are counted.
    Slot<Audio>().StopAll();
    AudioManager& audio = *AudioManager::Instance();
    // The last argument is the volume, and 0.1 is the delay: nothing plays at once, and all clips
    // do after 0.15 seconds.
    for (const auto& [name, file] : clips) audio.Play(name, 0.1f, 0.5f, 0.25f);
    // An unknown name must add no voice, or the count below would exceed the number of clips.
    audio.Play("No Such Clip");
    EXPECT_TRUE(Slot<Audio>().Playing().empty());

    game.Wait(0.15);
    ASSERT_EQ(Slot<Audio>().Playing().size(), clips.size());
    EXPECT_EQ(Slot<Audio>().Playing()[0].volume, 0.25f);
}

TEST_F(SettingsTest, TheSwitchesSilenceSoundAndVibrationForGood) {
    Play(
        "set IsChapterNew int 0\nset LevelNo int 3\nlaunch\ntap @SettingsPanelButton\nwait 0.3\ntap @SoundSwitch\ntap "
        "@HapticsSwitch");
    // The first pass tests the running game, the second a new launch that has only the save to go
    // by.
    for (int launch = 0; launch < 2; ++launch) {
        const int pulses = Slot<Vibrator>().PulseCount();
        PlaySound(Sound::Merge);
        Haptics::Heavy();
        EXPECT_TRUE(Slot<Audio>().Playing().empty());
        EXPECT_EQ(Slot<Vibrator>().PulseCount(), pulses);
        Play("kill\nlaunch");
    }
    // The switch toggles, so this second tap turns sound on again.
    Play("tap @SettingsPanelButton\nwait 0.3\ntap @SoundSwitch");
    PlaySound(Sound::Merge);
    EXPECT_FALSE(Slot<Audio>().Playing().empty());
}

// The setting is kept between reads, as every hit asks for it, but whatever changes the save is heeded at once.
TEST_F(SettingsTest, VibrationFollowsTheSaveHoweverItChanges) {
    Play("set IsChapterNew int 0\nset LevelNo int 3\nlaunch");
    // Two hits are counted, so the second one also tests the setting kept from the first.
    const auto pulses = [] {
        const int before = Slot<Vibrator>().PulseCount();
        Haptics::Medium();
        Haptics::Medium();
        return Slot<Vibrator>().PulseCount() - before;
    };
    EXPECT_EQ(pulses(), 2);
    Prefs::SetInt("Vibration", 0);
    EXPECT_EQ(pulses(), 0);
    // A missing key means that vibration is on.
    Prefs::DeleteKey("Vibration");
    EXPECT_EQ(pulses(), 2);
    // Switched off first, or deleting everything would change nothing that can be seen.
    Prefs::SetInt("Vibration", 0);
    Prefs::DeleteAll();
    EXPECT_EQ(pulses(), 2);
}

TEST_F(SettingsTest, AStoredQualityIsClampedAndAChosenOneApplied) {
    // A stored -4 comes out as level 1.
    Play("set IsChapterNew int 0\nset LevelNo int 3\nset QualityLevel int -4\nlaunch");
    EXPECT_EQ(Quality::Level(), 1);
    Play("tap @SettingsPanelButton\nwait 0.3\ntap Low\nwait 0.3\ntap Medium\nexpect-key QualityLevel 2");
    EXPECT_EQ(Quality::Level(), 2);
}

TEST_F(SettingsTest, ThePlayerIsToldOfADamagedSave) {
    Play("set IsChapterNew int 0\nset LevelNo int 3\nlaunch\nquit");
    // Only the main file is ruined, so level 3 can still come from the backup.
    WriteFileAtomically(game.Options().saveDir / "save.db", "ruined");
    Play("launch\nexpect-key LevelNo 3\nexpect Save Restored\ntap OK\nwait 0.5\nexpect-no Save Restored");

    // With the backup gone too, only the cloud copy can bring the progress back, and the notice says whether it did.
    const auto ruin = [&] {
        // The game quits first, so the files are damaged while no game is using them.
        Play("quit");
        WriteFileAtomically(game.Options().saveDir / "save.db", "ruined");
        WriteFileAtomically(game.Options().saveDir / "save.backup.db", "ruined too");
    };
    ruin();
    // LevelNo counts from zero, so the saved 3 is shown as Level 4.
    Play("launch\nuntil Level 4\nexpect brought back from the cloud\nexpect-no a new one was started\ntap OK");
    ruin();
    std::filesystem::remove(game.Options().saveDir / "cloud.json");
    Play("launch\nuntil Level 1\nexpect Save Damaged\nexpect a new one was started\nexpect-no from the cloud");
}

}  // namespace
}  // namespace qs
