/*
 * Opens the files in a save folder to everybody, launches the game and checks which of them are
 * closed again. A first session creates real files, placeholders fill in the names it did not
 * make, and a second launch then works on the lot. The game's files must lose their group and
 * other bits; the player's two must keep their mode exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "support/game_test.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using SaveFolder = GameTest;

constexpr fs::perms Open = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;

bool IsShared(const fs::path& path) {
    // One bit for group or others is enough to count as shared.
    return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none;
}

// An earlier version left its files open to all: the launch takes them back, and leaves the player's own alone.
TEST_F(SaveFolder, ALaunchLeavesEveryFileOfTheGameToItsOwnerAndThePlayersOwnAsTheyAre) {
    Play("set IsChapterNew int 0\nlaunch\nquit");
    const fs::path folder = game.Options().saveDir;
    const std::vector<std::string> games = {
        "analytics.jsonl", "analytics.jsonl.1", "crash.log",          "crash.log.1",
        "cloud.json",      "user_id",           "local_backend.json", "local_backend.json.damaged",
        "save.backup.db",  "save.db.damaged-1"};
    const std::vector<std::string> players = {"settings.json", "remote_config.json"};
    for (const std::string& name : games) {
        if (!fs::exists(folder / name)) WriteFileAtomically(folder / name, "{}\n");
    }
    for (const std::string& name : players) WriteFileAtomically(folder / name, "{}\n");
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), Open);

    Play("launch");
    for (const std::string& name : games) EXPECT_FALSE(IsShared(folder / name)) << name;
    for (const std::string& name : players) EXPECT_EQ(fs::status(folder / name).permissions(), Open) << name;
    std::vector<std::string> shared;
    // The folder is read again to catch files that are missing from the list above, such as
    // save.db.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (IsShared(entry.path()) && std::ranges::count(players, name) == 0) shared.push_back(name);
    }
    EXPECT_TRUE(shared.empty()) << testing::PrintToString(shared);
}

}  // namespace
}  // namespace qs
