#pragma once

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/social/client/player/social.h"
#include "services/local_backend/local_backend.h"
#include "services/publisher/connectivity.h"
#include "services/publisher/remote_config.h"
#include "support/net_test.h"
#include "support/temp_folder.h"

namespace qs::social {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Fault = LocalBackend::Fault;
using Texts = std::vector<std::string>;

/// The services and the local backend on a save folder, with nothing of the social client started yet. The clock
/// stands at 1773144000, in schedule 10 of a weekly race that runs for six days.
class SocialTest : public NetTest {
protected:
    static constexpr std::int64_t Now = 1773144000;
    static constexpr std::int64_t RaceEnd = 1773532799;

    SocialTest() { Launch(); }
    /// The engine goes before the folder does.
    ~SocialTest() override { Relaunch(); }

    /// Kills the game, if it runs, and starts it again.
    void Launch(bool online = true);
    /// Starts the social client, and yields the error text if that fails.
    std::optional<std::string> Register();
    /// Until no request is out.
    void Settle();
    static void SetOnline(bool online) { Slot<Connectivity>().reachable = online; }

    static LocalBackend& Backend() { return Slot<LocalBackend>(); }
    static void Force(const std::string& path, int status, std::string body = {}) {
        Backend().Force(path, {.status = status, .body = std::move(body)});
    }
    /// The text of the latest body for that path, from the first member after the common ones.
    static std::string Sent(std::string_view path);
    static std::string MyId() { return Social::Instance().GetPlayer().socialId.value(); }
    /// Posts as another player, and expects a success.
    Json As(const std::string& userId, const std::string& path, std::string_view members = "{}");
    int Logged(std::string_view text) const;

private:
    TempFolder folder_;
    Texts log_;
};

}  // namespace qs::social
