#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "game/social/client/player/player.h"
#include "services/publisher/settings.h"

namespace qs::social {

struct SocialConfig {
    TormalisEnvironment tormalisEnvironment = TormalisEnvironment::Production;
};

/// The entry point of the social client: registers the player and keeps their profile, also across launches.
class Social : public Object {
public:
    static Social& Instance();

    /// Registers the player, then raises one of the two events. With a player stored by an earlier launch, a failed
    /// registration counts as a success.
    void Init(social::SocialConfig config);
    /// Whether a registration has succeeded in this launch.
    bool IsInitialized() const { return _isInitialized; }
    const social::SocialConfig& SocialConfig() const { return config_; }

    /// A copy of the local player.
    Player GetPlayer();
    /// Uploads the editable parts of the profile, and adopts the one that comes back. A refusal
    /// goes to `onFailed`, any other failure to `onError`.
    void UpdatePlayer(const Player& player, Callback<> onSuccess, Callback<std::string> onFailed,
                      Callback<std::string> onError);
    /// Another player's profile. One that was fetched before is answered before this returns.
    void GetPlayer(const std::string& socialId, Callback<std::optional<Player>> onResponse,
                   Callback<std::string> onFailed, Callback<std::string> onError);

    Event<> OnInitializeCallback;
    Event<std::string> OnInitializeFailedCallback;

private:
    Task Register();
    void AnnounceStart();
    void SetPlayer(Player player);

    social::SocialConfig config_;
    bool _isInitialized = false;
    /// Loaded on first use.
    std::optional<Player> _player;
    std::map<std::string, std::optional<Player>> _cachedPlayers;
};

}  // namespace qs::social
