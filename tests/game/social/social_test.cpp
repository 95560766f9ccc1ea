/*
 * Sets up the engine, the services and the local backend for the social tests, and lets them look
 * at what was sent and logged. Launch has to come before the other helpers, since they use the
 * slots that it fills. The save folder and the collected log lines outlive a relaunch, so a second
 * launch finds the first one's players and teams, and Logged counts over both.
 */
#include "game/social/social_test.h"

#include "game/social/client/request/generic_response_ops.h"
#include "services/local_services.h"

namespace qs::social {

void SocialTest::Launch(bool online) {
    Relaunch();
    LogSink& sink = Slot<LogSink>();
    sink.printFrom = LogLevel::Error;
    // The observer that was there is captured before it is replaced and still gets each line, so
    // its own checks go on.
    sink.observer = [this, inner = sink.observer](LogLevel level, std::string_view message) {
        log_.emplace_back(message);
        inner(level, message);
    };
    Clock::Set(DateTime::FromUnixSeconds(Now));
    Slot<Network>().SetLockstep(true);
    InstallLocalServices(folder_.path);
    SetOnline(online);
    LocalBackend::StartIfNeeded({.file = folder_.path / "backend.json",
                                 .clock = [] { return Clock::UtcNow().UnixSeconds(); },
                                 .race = {.startDay = 4, .repeatDays = 7, .durationDays = 6}});
}

std::optional<std::string> SocialTest::Register() {
    Catch<> started;
    Catch<std::string> failed;
    started.Listen(Social::Instance().OnInitializeCallback);
    failed.Listen(Social::Instance().OnInitializeFailedCallback);
    Social::Instance().Init({});
    // Both listeners are in place before Init, and exactly one of them has to report.
    PumpUntil([&] { return started.size() + failed.size() == 1; });
    return failed.empty() ? std::nullopt : std::optional(failed[0]);
}

void SocialTest::Settle() {
    // A chain of tasks may take a few frames between two requests.
    int idleFrames = 0;
    // One busy frame sets the count back to 0; it takes six idle frames in a row to end the wait.
    PumpUntil([&] { return (idleFrames = Slot<Network>().IsIdle() ? idleFrames + 1 : 0) > 5; });
}

std::string SocialTest::Sent(std::string_view path) {
    const auto requests = Backend().Requests(path);
    if (requests.empty()) return "nothing was sent";
    const std::string& body = requests.back().body;
    // The common members come first, so the cut is at the comma after the last of them:
    // {"app_version":"1","request_id":"x","name":"A"} gives {"name":"A"}, and a body with nothing
    // further gives {}.
    const std::size_t lastCommon =
        body.find(body.find("\"request_id\"") != body.npos ? "\"request_id\"" : "\"app_version\"");
    const std::size_t comma = body.find(',', lastCommon);
    return comma == body.npos ? "{}" : "{" + body.substr(comma + 1);
}

Json SocialTest::As(const std::string& userId, const std::string& path, std::string_view members) {
    Json body = Json::Parse(members);
    body.Set("tormalis_id", userId);
    const JsonReply<Json> reply = Await(PostJson<Json>(SocialConst::Api(path), body.Dump(), NoTimeout));
    EXPECT_EQ(reply.responseCode, 200) << path << ": " << reply.errorBody;
    return reply.data.value_or(Json());
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int SocialTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace qs::social
