/*
 * Talks to the local backend over HTTP and web sockets, as the game does, and checks its answers
 * word for word. The fixture owns the save file, the clock and the server: changing now moves the
 * race schedule, and calling Start again restarts the server on the same file. Post signs and
 * sends for a chosen user, while PostSigned lets a test supply a wrong signature or game. What has
 * to outlast a restart is therefore checked by repeating a request after Start.
 */
#include "services/local_backend/local_backend.h"

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/net/crypto.h"
#include "engine/net/web_socket.h"
#include "services/local_backend/rivals.h"
#include "services/publisher/identity.h"
#include "services/publisher/json_post.h"
#include "services/publisher/settings.h"
#include "support/net_test.h"
#include "support/temp_folder.h"

namespace qs {
namespace {

constexpr std::int64_t Day = 24 * 60 * 60;
// Day 0 of the schedule; the dates written out in the tests count from here, such as 1767398400
// for day 2.
constexpr std::int64_t Anchor = 1767225600;

class LocalBackendTest : public NetTest {
protected:
    LocalBackendTest() { Start(); }

    /// The race runs on days 2 and 3, 5 and 6, and so on.
    void Start() {
        // The old server ends before the new one opens the same file. The clock is read through
        // this, so a test can change now without a restart.
        backend.reset();
        backend.emplace(
            LocalBackend::Options{file, [this] { return now; }, {.startDay = 2, .repeatDays = 3, .durationDays = 2}});
    }

    HttpResult PostSigned(const std::string& path, const std::string& body, const std::string& signature,
                          const std::string& game = "quillstone") {
        return Send({"POST",
                     backend->BaseUrl() + "/proxy/api/v1" + path,
                     {{"X-Signature", signature}, {"X-Game-Id", game}},
                     body});
    }

    /// "status body" of a signed POST by that user.
    std::string Post(const std::string& path, std::string_view members = "{}", const std::string& user = "u1") {
        // The members must form a JSON object, since the user is added to them.
        Json body = Json::Parse(members);
        body.Set("tormalis_id", user);
        // The signature has to cover exactly the text that is sent, so both come from the same
        // Dump.
        const HttpResult result = PostSigned(path, body.Dump(), SignBody(body.Dump(), Slot<Identity>().gameSecret));
        return fmt::format("{} {}", result.status, result.body);
    }

    std::string SocialIdOf(const std::string& user) {
        // Skips the three digits of the status and the space that Post puts before the body.
        return Json::Parse(Post("/player", "{}", user).substr(4))["social_id"].AsString();
    }

    // The order of these members matters: the path is built from the folder, and the server,
    // declared last, is destroyed before the folder is.
    TempFolder folder;
    std::filesystem::path file = folder.path / "backend.json";
    std::int64_t now = Anchor;
    std::optional<LocalBackend> backend;
};

TEST_F(LocalBackendTest, RefusesPostsThatAreNotSignedByThisGame) {
    const std::string body = R"({"tormalis_id":"u1"})";
    const std::string secret = Slot<Identity>().gameSecret;
    // No signature, one made with a wrong key, and one made with the right key for a body that is
    // one space longer.
    for (const std::string& signature : {std::string(), SignBody(body, "guess"), SignBody(body + " ", secret)}) {
        const HttpResult result = PostSigned("/player", body, signature);
        EXPECT_EQ(fmt::format("{} {}", result.status, result.body), R"(401 {"error_code":401,"msg":"Bad signature"})");
    }
    // The signature is right here, and only the game differs.
    EXPECT_EQ(PostSigned("/player", body, SignBody(body, secret), "other").status, 401);
    EXPECT_EQ(Send({.url = backend->BaseUrl() + "/proxy/api/v1/player"}).status, 404);
    // All of these are signed correctly, so the 400 is about the body: empty, cut off, not an
    // object, or without a user.
    for (const char* bad : {"", "{", "[]", "{}"})
        EXPECT_EQ(PostSigned("/player", bad, SignBody(bad, secret)).status, 400) << bad;
    // None of the refused posts may have led to a save.
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_EQ(PostSigned("/player", body, SignBody(body, secret)).status, 200);
    EXPECT_EQ(Send({.url = backend->BaseUrl()}).status, 200);
}

TEST_F(LocalBackendTest, TheTournamentFollowsTheDaySchedule) {
    // The end date is the last second of the second day: a start on day 2 gives the anchor plus
    // four days less one second. Doubled braces stand for single ones in the format.
    const auto listed = [](std::int64_t at, int id, int startDay, int state) {
        return fmt::format(
            R"(200 {{"server_time":{},"tournaments":[{{"id":1,"schedule_id":{},"start_date":{},"end_date":{},"state":{}}}]}})",
            at, id, Anchor + startDay * Day, Anchor + (startDay + 2) * Day - 1, state);
    };
    // State 0 is before the start, 1 during the race and 2 after it. The end second itself already
    // counts as over: 4 * Day - 2 gives 1 and 4 * Day - 1 gives 2. The first race stays listed
    // until the next one starts on day 5.
    const struct {
        std::int64_t second;
        int id, startDay, state;
    } cases[] = {{-Day, 1, 2, 0},        {2 * Day, 1, 2, 1},     {4 * Day - 2, 1, 2, 1},
                 {4 * Day - 1, 1, 2, 2}, {5 * Day - 1, 1, 2, 2}, {5 * Day, 2, 5, 1}};
    for (const auto& [second, id, startDay, state] : cases) {
        now = Anchor + second;
        EXPECT_EQ(Post("/tournament/all"), listed(now, id, startDay, state));
    }
}

TEST_F(LocalBackendTest, ARaceIsKeptAcrossRestartsAndItsClaimIsRecorded) {
    // Left without its closing brace, so that each request can add members before it.
    const std::string ids = R"({"tournament_id":1,"schedule_id":1)";
    now = Anchor + 2 * Day;
    EXPECT_THAT(Post("/tournament/get_board", ids + "}"), testing::Not(testing::HasSubstr(SocialIdOf("u1"))));
    Post("/tournament/join", ids + "}");
    EXPECT_EQ(Post("/tournament/scores", ids + R"(,"player_scores":[{"score":9000000},{"score":1}]})"),
              R"(200 {"added_score":9000001})");
    Post("/player/save", R"({"player_name":"Ada","profile_picture":"3-1","status":0,"badge":0})");
    // The race is still running, so there is no result to claim.
    EXPECT_THAT(Post("/tournament/result/claim", ids + "}"), testing::StartsWith("404"));

    // From here on the name, the score and the entry can only come from the file.
    Start();
    EXPECT_THAT(
        Post("/tournament/join", ids + "}"),
        testing::StartsWith(
            R"(200 {"board_players":[{"player_name":"Ada","profile_picture":"3-1","status":0,"badge":0,"country":"","social_id":")" +
            SocialIdOf("u1") + R"(","score":9000001,"server_id":1},)"));
    EXPECT_EQ(Post("/tournament/mine", "{}", "u2"), R"(200 {"tournaments":[]})");

    // On day 6 the second race is running, but the request names the first, which ended with day
    // 3.
    now = Anchor + 6 * Day;
    EXPECT_EQ(Post("/tournament/score", ids + R"(,"score":1})"),
              R"(4002 {"error_code":4002,"msg":"Tournament has ended"})");
    EXPECT_EQ(
        Post("/tournament/result"),
        R"(200 {"tournaments":[{"id":1,"schedule_id":1,"start_date":1767398400,"end_date":1767571199,"state":2}]})");
    EXPECT_EQ(Post("/tournament/result/claim", ids + "}"), "200 {}");
    // Claimed, the result is gone, also after a restart.
    Start();
    EXPECT_EQ(Post("/tournament/result"), R"(200 {"tournaments":[]})");
    EXPECT_EQ(Post("/tournament/result/claim", ids + "}"), R"(404 {"error_code":404,"msg":"No result to claim"})");
}

TEST_F(LocalBackendTest, RivalsOnlyAdvanceAndStopAtTheEnd) {
    // Race 3 runs from second 0 to the end of the sixth day.
    const backend::RaceSchedule schedule{3, 0, 6 * Day};
    const auto start = backend::RivalsAt(schedule, 0);
    auto before = start;
    // Quarter-day steps go on for almost two days past the end, where no score may change any
    // more.
    for (std::int64_t at = Day / 4; at < 8 * Day; at += Day / 4) {
        const auto after = backend::RivalsAt(schedule, at);
        // Comparing by index relies on each rival keeping its place in the list, whatever the
        // scores.
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_GE(after[i].score, before[i].score);
            EXPECT_TRUE(at <= schedule.end || after[i].score == before[i].score);
        }
        before = after;
    }
    const auto best = [](const auto& rivals) { return std::ranges::max(rivals, {}, &backend::Rival::score).score; };
    // Whole millions are compared: a best score going from 1,000,000 to 1,900,000 would not be
    // enough, but 2,000,000 would.
    EXPECT_GT(best(before) / 1'000'000, best(start) / 1'000'000);
}

TEST_F(LocalBackendTest, TheChatAdmitsOnlyTheOwnerOfAValidToken) {
    const std::string secret = Slot<Identity>().gameSecret;
    const std::string me = SocialIdOf("u1");
    // Builds a JWT: header and claims in Base64Url, joined by a dot, and the HMAC of that text as
    // the third part. The expiry counts from the real clock, not from now, and a negative lifetime
    // gives a token that has already expired.
    const auto token = [](const char* user, int lifetime, const std::string& key) {
        const std::string claims = fmt::format(R"({{"sub":"{}","iss":"quillstone","exp":{}}})", user,
                                               Clock::UtcNow().UnixSeconds() + lifetime);
        const std::string text = Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64UrlEncode(claims);
        return text + "." + Base64UrlEncode(HmacSha256(key, text));
    };
    // The address always names the first user; only the token and the bearer vary. Each attempt
    // has its own socket, and an empty error counts as admitted.
    const auto admits = [&](const std::string& given, const std::string& bearer) {
        WebSocket socket;
        Catch<std::string> error;
        socket.Connect(
            fmt::format("{}/chat_server/api/v1/ws/tz?social_id={}&token={}", backend->BaseUrl("ws"), me, given),
            {{"Authorization", "Bearer " + bearer}}, error);
        return Next(error).empty();
    };
    EXPECT_TRUE(admits(token("u1", Day, secret), me));
    EXPECT_FALSE(admits(token("u1", Day, secret), SocialIdOf("u2")));
    // Valid in itself, but it belongs to another user than the address names.
    EXPECT_FALSE(admits(token("u2", Day, secret), me));
    EXPECT_FALSE(admits(token("u1", -1, secret), me));
    EXPECT_FALSE(admits(token("u1", Day, "guess"), me));
    EXPECT_FALSE(admits("", me));
}

TEST_F(LocalBackendTest, ADamagedFileIsSetAside) {
    WriteFileAtomically(file, R"({"accounts":[{)");
    Start();
    EXPECT_THAT(Post("/player"), testing::StartsWith("200"));
    // The unreadable text is kept unchanged beside the save, and the server starts without it.
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"accounts":[{)");
}

TEST_F(LocalBackendTest, DoesNotStartWhenTheSettingsNameAServer) {
    // Has to be set before StartIfNeeded reads it. The fixture's own server is held in a member,
    // so the context finds none here.
    Slot<Settings>().production.apiBaseUrl = "https://example.invalid";
    LocalBackend::StartIfNeeded({});
    EXPECT_EQ(Context::Current().Find<LocalBackend>(), nullptr);
}

}  // namespace
}  // namespace qs
