/*
 * Registers the local player and holds two stores: the local profile, mirrored on the device, and
 * other players' profiles, in memory only. Init starts Register, which adopts the server's profile
 * or falls back on the one already held, and then raises one of the two events. Profiles adopted
 * from the server go through SetPlayer, which updates memory and device together.
 */
#include "game/social/client/player/social.h"

#include "game/persistence/saved_keys.h"
#include "game/social/client/player/social_ops.h"
#include "game/social/client/request/stored_reply.h"
#include "game/social/client/team_chat/team_chat_manager.h"
#include "services/publisher/remote_config.h"

namespace qs::social {
namespace {

constexpr TaggedLog SocialLog{"Social"};
constexpr std::string_view PlayerDataStoreKey = "SocialDataStorePlayerDataStoreKey";

Task StartTeamChat() { co_await TeamChatManager::GetCurrentTeamChatAsync(); }

}  // namespace

Social& Social::Instance() { return Slot<Social>(); }

void Social::Init(social::SocialConfig config) {
    config_ = config;
    // Only a successful registration blocks a further Init. After a failed one, even if a stored
    // profile covered for it, Init may run again.
    if (_isInitialized) {
        OnInitializeFailedCallback.Invoke("Multiple init requested");
        SocialLog.Error("Multiple init requested");
        return;
    }
    StartTask(this, Register());
}

Task Social::Register() {
    const JsonReply<Player> reply = co_await SocialOps::GetPlayer();
    if (reply.data) {
        // Comes before the event, so that its handlers already read the new profile.
        SetPlayer(*reply.data);
        AnnounceStart();
        _isInitialized = true;
        co_return;
    }

    const std::string error = MissingRecordMessage(reply);
    SocialLog.Warning("{}", error);
    _isInitialized = false;
    // The profile comes from memory or the device here; a social id in it is enough to start
    // without the server.
    if (GetPlayer().HasSocialId()) {
        AnnounceStart();
    } else {
        OnInitializeFailedCallback.Invoke(error);
        SocialLog.Warning("{}", error);
    }
}

void Social::AnnounceStart() {
    // The chat is started but not awaited, so the event does not wait for it.
    if (RemoteConfig::GetBool("tormalis_chat_enabled")) StartTask(this, StartTeamChat());
    OnInitializeCallback.Invoke();
}

Player Social::GetPlayer() {
    // The device is read once; with nothing stored, an empty profile takes its place.
    if (!_player) _player = LoadStored<Player>(PlayerDataStoreKey).value_or(Player());
    return _player->Clone();
}

void Social::SetPlayer(Player player) {
    _player = std::move(player);
    SaveStored(PlayerDataStoreKey, *_player);
}

void Social::UpdatePlayer(const Player& player, Callback<> onSuccess, Callback<std::string> onFailed,
                          Callback<std::string> onError) {
    StartTask(this, [=, this]() -> Task {
        const JsonReply<Player> reply = co_await SocialOps::UpdatePlayer(player);
        // An accepted reply without data is not an HTTP error, so it goes to onError as "Response
        // is null".
        if (!reply.data) co_return (reply.isHttpError ? onFailed : onError)(MissingRecordMessage(reply));
        SetPlayer(*reply.data);
        onSuccess();
    });
}

void Social::GetPlayer(const std::string& socialId, Callback<std::optional<Player>> onResponse,
                       Callback<std::string> onFailed, Callback<std::string> onError) {
    if (_cachedPlayers.contains(socialId)) return onResponse(_cachedPlayers[socialId]);
    StartTask(this, [=, this]() -> Task {
        const JsonReply<Player> reply = co_await SocialOps::GetPlayerWithSocialID(socialId);
        if (reply.IsSuccess()) {
            // A success without a profile is cached as well, so that id is not requested again.
            _cachedPlayers[socialId] = reply.data;
            onResponse(reply.data);
        } else if (reply.isHttpError) {
            onFailed(ErrorMessage(reply));
        } else {
            SocialLog.Warning("{}", reply.errorMessage);
            onError(reply.errorMessage);
        }
    });
}

namespace {

// Its replies are the server's to give again.
const SavedKey SavedKeys[] = {SavedKey::DeviceOnly(PlayerDataStoreKey)};

}  // namespace

}  // namespace qs::social
