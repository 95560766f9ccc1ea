/*
 * Covers the player's social account: registration, updates, lookup of other players and the
 * SocialManager that starts it all in the game. Register returns no value on success and the error
 * text otherwise. A successful reply is stored in Prefs, and a later launch without a connection
 * lives on that stored player. Launch starts the client anew, online or not, which lets a test
 * check what lasts.
 */
#include "engine/base/build_info.h"
#include "engine/net/crypto.h"
#include "engine/storage/prefs.h"
#include "game/social/client/tournament/tournament_manager.h"
#include "game/social/game/social_manager.h"
#include "game/social/social_test.h"
#include "services/publisher/identity.h"

namespace qs::social {
namespace {

using PlayerTest = SocialTest;

TEST_F(PlayerTest, RegistersWithASignedBodyAndStoresTheProfile) {
    const std::string profile = R"({"player_name":"Ada","country":"GB","social_id":"s1","profile_picture":null,)"
                                R"("content":"","status":1,"badge":2,"server_id":3,"team":null})";
    Force("/player", 200, profile);
    EXPECT_EQ(Register(), std::nullopt);

    const ReceivedRequest request = Backend().Requests("/player").at(0);
    EXPECT_EQ(request.method + " " + request.target, "POST /proxy/api/v1/player");
    // Compares the whole body as text, including the order of its keys. The session id is taken
    // from the request itself, as the test doesn't know it beforehand.
    EXPECT_EQ(
        request.body,
        fmt::format(
            R"({{"tormalis_id":"{}","game_id":"quillstone","session_id":"{}","app_version":"{}","request_id":1773144000000}})",
            Slot<Identity>().userId, Json::Parse(request.body)["session_id"].AsString(), build::Version));
    EXPECT_EQ(FindHeader(request.headers, "content-type"), "application/json");
    // The signature is an HMAC over the exact bytes of the body, so a body written out again after
    // signing would no longer match.
    EXPECT_EQ(FindHeader(request.headers, "x-signature"),
              Base64UrlEncode(HmacSha256(Slot<Identity>().gameSecret, request.body)));
    // The reply is stored as received, nulls included, while the player in memory reads the null
    // picture as an empty string.
    EXPECT_EQ(Prefs::GetString("SocialDataStorePlayerDataStoreKey"), profile);
    EXPECT_EQ(Social::Instance().GetPlayer().profilePicture, "");

    // After a success, registering again in the same launch is an error. After a failure it is
    // allowed, as the next test does.
    EXPECT_EQ(Register(), "Multiple init requested");
    EXPECT_TRUE(ClaimError("Multiple init requested"));
}

TEST_F(PlayerTest, AFailedRegistrationIsASuccessOnlyWithAStoredPlayer) {
    // Each text need only occur in the error, which leaves room for the parser's own words. The
    // empty text of the dropped connection accepts any error. A 201 counts as no response even
    // with a good body.
    const std::pair<Fault, std::string> cases[] = {
        {{.status = 500, .body = R"({"error_code":12,"msg":"down"})"}, "down"},
        {{.status = 500}, "Error code is null"},
        {{.status = 502, .body = "<html>"}, "Error parsing response, error: "},
        {{.status = 200}, "Response is null"},
        {{.status = 200, .body = "null"}, "Response is null"},
        {{.status = 201, .body = R"({"social_id":"s1"})"}, "Response is null"},
        {{.status = 200, .body = R"({"social_id":7})"}, "social_id"},
        {{.drop = true}, ""},
    };
    for (const auto& [fault, text] : cases) {
        Backend().Force("/player", fault);
        EXPECT_THAT(Register(), testing::Optional(HasSubstr(text)));
        // A failed attempt must leave no half-filled player behind for the next one.
        EXPECT_EQ(Social::Instance().GetPlayer().socialId, std::nullopt);
    }

    ASSERT_EQ(Register(), std::nullopt);
    const std::string id = MyId();
    Launch(false);
    // Offline now, but a stored player exists, so registration succeeds with the same id while
    // IsInitialized stays false.
    EXPECT_EQ(Register(), std::nullopt);
    EXPECT_EQ(MyId(), id);
    EXPECT_FALSE(Social::Instance().IsInitialized());
}

TEST_F(PlayerTest, AnUpdateLastsAndAFailedOneChangesNothing) {
    Register();
    Player player = Social::Instance().GetPlayer();
    player.playerName = "Zoë \"Z\"";
    player.profilePicture = "4-1";
    {
        Catch<> saved;
        Catch<std::string> refused, failed;
        // The two forced replies are used in order. The 400 with a message goes to the refused
        // callback, the 201 to the failed one.
        Force("/player/save", 400, R"({"error_code":1,"msg":"Taken"})");
        Force("/player/save", 201);
        for (int i = 0; i < 2; ++i) Social::Instance().UpdatePlayer(player, saved, refused, failed);
        EXPECT_EQ(Next(refused), "Taken");
        EXPECT_EQ(Next(failed), "Response is null");
        // The player is changed only on success, so the default picture is still there after both.
        EXPECT_EQ(Social::Instance().GetPlayer().profilePicture, "0-0");

        Social::Instance().UpdatePlayer(player, saved, refused, failed);
        Next(saved);
        // Only fields the player may change are sent; the social id and the country are not among
        // them.
        EXPECT_EQ(Sent("/player/save"),
                  R"({"player_name":"Zoë \"Z\"","profile_picture":"4-1","content":null,"status":0,"badge":0})");
    }
    // Offline the player comes from the store, online from the backend. Comparing the full JSON
    // shows that both have every field of the update.
    for (const bool online : {false, true}) {
        Launch(online);
        Register();
        EXPECT_EQ(ToJsonText(Social::Instance().GetPlayer()), ToJsonText(player));
    }
}

TEST_F(PlayerTest, AnotherProfileIsFetchedOnceAndItsIdCannotChangeThePath) {
    const Json other = As("other", "/player");
    Catch<std::optional<Player>> found;
    Catch<std::string> refused;
    Social::Instance().GetPlayer(other["social_id"].AsString(), found, refused, {});
    EXPECT_EQ(Next(found)->playerName, other["player_name"].AsString());
    Social::Instance().GetPlayer(other["social_id"].AsString(), found, refused, {});
    // The second answer is there without waiting for a reply, because it comes from the first
    // fetch.
    EXPECT_THAT(found, SizeIs(1));

    Social::Instance().GetPlayer("../save?", found, refused, {});
    EXPECT_EQ(Next(refused), "Player not found");
    // The slash and the question mark are percent-encoded, so the id stays one segment of the path
    // instead of leading to another route.
    EXPECT_THAT(Backend().Requests("/player/..%2Fsave%3F/detail"), SizeIs(1));
}

TEST_F(PlayerTest, TheBridgeAnswersOnlineOrNotAndStartsOnce) {
    for (const bool online : {false, true}) {
        Launch(online);
        const Ref<SocialManager> first = NewNode().Add<SocialManager>();
        const Ref<SocialManager> second = NewNode().Add<SocialManager>();
        EXPECT_FALSE(SocialManager::HasAnswered());
        RunFrames(1);
        ASSERT_TRUE(SocialManager::HasAnswered());
        // The second manager is removed within the first frame, and the first one does the
        // registration.
        EXPECT_FALSE(second);
        EXPECT_EQ(first->CurrentPlayer->HasSocialId(), online);
        Settle();
        EXPECT_EQ(TournamentManager::IsInitialized(), online);
    }
    // Two managers and two launches come to a single request.
    EXPECT_THAT(Backend().Requests("/player"), SizeIs(1));
}

TEST_F(PlayerTest, ASilentBackendHoldsTheBridgeUpForItsTimeoutOnly) {
    RemoteConfig::Set("social_player_timeout", "2");
    // The reply would take far longer than the timeout of 2 seconds. The checks at 1.9 and 2.1
    // seconds enclose the moment when the manager stops waiting.
    Backend().Force("/player", {.delay = 100});
    NewNode().Add<SocialManager>();
    RunSeconds(1.9);
    EXPECT_FALSE(SocialManager::HasAnswered());
    RunSeconds(0.2);
    EXPECT_TRUE(SocialManager::HasAnswered());
    EXPECT_TRUE(HasWarning("Tormalis Social Initialization Failed: Request timeout"));
}

}  // namespace
}  // namespace qs::social
