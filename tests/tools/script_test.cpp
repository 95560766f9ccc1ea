/*
 * Runs playtest scripts and checks how they end: refused before anything has run, stopped by a
 * failure that names the line and the texts on the screen, or leaving a save and clocks that the
 * tests read back. It also checks that an offline game leaves the servers in its settings alone,
 * and that one seed gives the same game twice. Several calls of Play in a test share one game, so
 * later scripts build on the state that earlier ones left.
 */
#include "playtest/script.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "game/core/time/server_time_utility.h"
#include "support/game_test.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ScriptTest = GameTest;

// The bad line stands third, with the comment line counted. The launch before it is sound, yet the
// game is not running afterwards, which shows that the whole script is read before its first
// command is carried out.
TEST_F(ScriptTest, AnUnreadableLineIsRefusedBeforeAnythingRuns) {
    for (const std::string line : {"dance", "wait", "wait soon", "wait -1", "clock inf", "quit now", "set Key bool 1",
                                   "set Key int 1.5", "tap", "expect-key \"open 1"}) {
        EXPECT_THAT([&] { Play("# comment\nlaunch\n" + line); },
                    ThrowsMessage<ScriptError>(HasSubstr("line 3: " + line)));
    }
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(ScriptTest, AFailureNamesTheLineAndWhatWasOnTheScreen) {
    Play("set IsChapterNew int 0\nlaunch");
    // A second launch is among the failures because the game already runs. None of these lines
    // moves the game on, so each finds "Tap to start" on the screen.
    for (const std::string line :
         {"expect Nowhere", "expect-no Level 1", "tap @Nothing", "expect-key Nothing 1", "launch"}) {
        EXPECT_THAT([&] { Play(line); },
                    ThrowsMessage<PlaytestFailure>(testing::AllOf(HasSubstr(line), HasSubstr("Tap to start"))));
    }
}

TEST_F(ScriptTest, ALoggedErrorFailsUnlessItIsAllowed) {
    // The allowed word needs to be just a part of the message, as "known" is of "a known fault".
    // An error logged between two scripts comes to light when the next one waits.
    Play("launch\nallow-error known");
    Log::Error("a known fault");
    Play("wait 0.1");
    Log::Error("a new fault");
    EXPECT_THAT([&] { Play("wait 0.1"); }, ThrowsMessage<PlaytestFailure>(HasSubstr("a new fault")));
}

TEST_F(ScriptTest, ACoveredTargetCannotBeTapped) {
    Play("set IsChapterNew int 0\nset LevelNo int 3\nlaunch\nwait 1\ntap @SettingsPanelButton\nwait 1");
    // The open settings cover both targets, whether they are named by node, with the @, or by the
    // text that they show.
    EXPECT_THROW(Play("tap @GearTab"), PlaytestFailure);
    EXPECT_THROW(Play("tap Level 4"), PlaytestFailure);
    Play("tap Settings");  // a title does nothing, but it is in plain view
}

TEST_F(ScriptTest, TheSaveAndTheClockCarryOverARelaunch) {
    // The odd key holds a quote, a semicolon and escaped double quotes, which must pass through
    // the script and the save unharmed. Share is set as 0.1 and expected as 0.10, so numbers are
    // compared by value and not by their text.
    Play(R"(
        set Words string two words
        set Share float 0.1
        set "b'; -- \"q\"" string it's "quoted"
        launch
        clock 3600
        kill
        clock 3600
        expect-key Words two words
        expect-in-key Words o w
        expect-key "b'; -- \"q\"" it's "quoted"
        unset "b'; -- \"q\""
        expect-no-key "b'; -- \"q\""
        unset Words
        launch
        expect-no-key Words
        expect-key Share 0.10
    )");
    // The clock moves by 3600 while the game runs and by 3600 after the kill, 7200 in all. The
    // seconds played come on top, because the clock runs on during play.
    EXPECT_NEAR((Clock::UtcNow() - game.Options().now).TotalSeconds(), 7200 + game.PlayedSeconds(), 0.01);
    EXPECT_THAT([&] { Play("expect-in-key Share 0.2"); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("Share holds no 0.2")));
    EXPECT_THAT([&] { Play("expect-in-key Words two"); }, ThrowsMessage<PlaytestFailure>(HasSubstr("not in the save")));
}

TEST_F(ScriptTest, OfflineReachesNoServerThatTheSettingsName) {
    // A server of nobody's, which only counts who knocks.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the settings.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The system completes connections into this queue by itself, so they can be counted after the
    // script has ended, with nobody accepting in the meantime.
    ASSERT_EQ(listen(listener, 16), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string base = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    WriteFileAtomically(game.Options().saveDir / "settings.json",
                        fmt::format(R"({{"timeServerHost": "", "production": {{"apiBaseUrl": "http://{0}",
                                        "chatBaseUrl": "ws://{0}"}}}})",
                                    base));
    // The socket does not block, so accept returns a negative value once the queue is empty, and
    // the loop ends. Counting empties the queue, and the next count starts from zero.
    const auto knocks = [&] {
        int count = 0;
        for (int visitor; (visitor = accept(listener, nullptr, nullptr)) >= 0; ++count) close(visitor);
        return count;
    };

    Play("offline\nlaunch\nwait 5\nkill\nlaunch\nwait 5\nkill");
    EXPECT_EQ(knocks(), 0);
    Play("online\nlaunch\nwait 5\nkill");
    EXPECT_GT(knocks(), 0) << "the test shows nothing unless the game does knock when online";
    close(listener);
}

TEST_F(ScriptTest, MovingTheClocksMovesTheServersToo) {
    Play("launch\nclock 86400");
    // A server clock left behind would be out by 86400 seconds, far more than the one second
    // allowed.
    EXPECT_NEAR(Slot<ServerTimeUtility>().GetServerTimeUnixSeconds(), Clock::UtcNow().UnixSeconds(), 1);
}

// Each run has a driver of its own with the same seed, and the texts on the screen after the
// monkey's taps are compared.
TEST(MonkeyTest, TheSameScriptAndSeedGiveTheSameGame) {
    const auto play = [] {
        Driver driver({.seed = 7});
        std::ostringstream screen;
        Script("set LevelNo int 3\nlaunch\nmonkey 20\ntexts").Run(driver, screen);
        return screen.str();
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace qs
