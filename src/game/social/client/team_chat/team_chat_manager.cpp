/*
 * Finds or creates the chat manager of the player's current team and keeps its channel joined as
 * the connection comes and goes. `Acquire` lets one caller at a time through, connects the chat,
 * asks for the team, and then reuses the stored manager or makes a new one. A manager subscribes
 * to the chat client when constructed, so the client must exist by then; the join itself is a
 * separate, asynchronous step. Connection changes lead back into the same join, and
 * `_isInitialized` records whether it holds.
 */
#include "game/social/client/team_chat/team_chat_manager.h"

#include "engine/base/scope_exit.h"
#include "game/social/client/chat/tormalis_chat.h"
#include "game/social/client/player/social.h"
#include "game/social/client/request/detached.h"
#include "game/social/client/team/team_manager.h"

namespace qs::social {
namespace {

// Shared by the calls to `Acquire`; `InitializeChannelAsync` also reads `teamId` to see whether
// its own team is still the current one.
struct CurrentChat {
    /// The player's team as last asked.
    std::string teamId;
    bool isInitializing = false;
    std::shared_ptr<TeamChatManager> instance;
};

}  // namespace

TaskOf<std::shared_ptr<TeamChatManager>> TeamChatManager::GetCurrentTeamChatAsync() {
    co_return co_await Detached(Acquire());
}

// Null stands both for "no team" and for a failure, which is logged here and not thrown on.
TaskOf<std::shared_ptr<TeamChatManager>> TeamChatManager::Acquire() {
    CurrentChat& current = Slot<CurrentChat>();
    co_await Until([&] { return !current.isInitializing; });
    // Keep this directly after the wait: a suspension between the two would let a second caller
    // pass before the flag is set.
    current.isInitializing = true;
    // Clears the flag on every way out, exceptions included. If it stayed set, later callers would
    // wait forever.
    const ScopeExit done([&] { current.isInitializing = false; });

    try {
        // Must precede the creation of a manager, whose constructor dereferences the client.
        if (!TormalisChat::Instance().IsInitialized()) co_await TormalisChat::Instance().ConnectAsync();
        const std::string teamId = co_await TeamManager::GetMyTeamId();
        // Stores the new id and compares it with the old one in one step, before the early return.
        // A player who goes from "a" to no team and back to "a" thus passes through the empty id,
        // so the second "a" counts as a change and gets a new manager.
        const bool sameTeam = std::exchange(current.teamId, teamId) == teamId;
        if (teamId.empty()) {
            ManagerLog.Info("Player is not in a team");
            co_return nullptr;
        }
        if (sameTeam && current.instance && current.instance->_isInitialized) co_return current.instance;
        // A failed join does not throw, so the manager returned here may still be unavailable;
        // `IsAvailable` tells.
        co_return current.instance = co_await GetTeamChatAsync(teamId);
    } catch (const std::exception& error) {
        ManagerLog.Warning("Error in GetCurrentTeamChatAsync: {}", error.what());
    }
    co_return nullptr;
}

TaskOf<std::shared_ptr<TeamChatManager>> TeamChatManager::GetTeamChatAsync(std::string teamId) {
    try {
        const auto manager = std::make_shared<TeamChatManager>(std::move(teamId));
        co_await manager->InitializeChannelAsync();
        co_return manager;
    } catch (const std::exception& error) {
        ManagerLog.Warning("Error creating team chat manager: {}", error.what());
        throw;
    }
}

TeamChatManager::TeamChatManager(std::string teamId)
    : _teamId(std::move(teamId)),
      _socialId(Social::Instance().GetPlayer().socialId.value_or("")),
      _channelId("team_" + _teamId) {
    ManagerLog.Info("Initializing team chat for team {}", _teamId);
    ChatClient& client = *TormalisChat::Instance().Client();
    // Can only lower the state: a connected status leaves an unjoined channel unjoined, and a lost
    // connection clears a joined one. The join itself is left to the other connection handler.
    client.ConnectionStatusChanged.Add(this, [this](const ConnectionStatusEventArgs& status) {
        SetInitialized(_isInitialized && status.IsConnected);
    });
    client.ErrorOccurred.Add(this, [this](const ErrorEventArgs& error) { OnError.Invoke(error.Title, error.Message); });
    client.RequestDenied.Add(this, [this](const RequestDeniedEventArgs& args) {
        if (args.ChannelId == _channelId) OnError.Invoke("Request Denied", args.DenialInfo.Reason);
    });
    client.MessageCreated.Add(this, &TeamChatManager::HandleMessageCreated);
    client.MessageUpdated.Add(this, &TeamChatManager::HandleMessageUpdated);
    client.MessageDeleted.Add(this, &TeamChatManager::HandleMessageDeleted);
    TormalisChat::Instance().OnConnectionStatusChanged.Add(this, &TeamChatManager::HandleTormalisChatConnectionStatus);
}

bool TeamChatManager::IsAvailable() const { return _isInitialized && TormalisChat::Instance().IsOpen(); }

Task TeamChatManager::InitializeChannelAsync() {
    // Holds the manager across the suspensions below, even if its last outside owner lets go. This
    // requires that a `shared_ptr` already owns it, so it cannot be called from the constructor.
    const auto keepAlive = shared_from_this();
    if (_isInitialized && _teamId != Slot<CurrentChat>().teamId) {
        _messages.clear();
        _helpedMessageIds.clear();
        _isInitialized = false;
    }

    // Tested first, because a reconnection can arrive while a "connect" is still pending. The
    // second call then returns at once, without waiting for the first to finish.
    if (_isInitializingChannel) {
        ChannelLog().Info("Channel initialization for {} already in progress.", _channelId);
    } else if (IsAvailable()) {
        ChannelLog().Info("Channel {} already initialized and TormalisChat is open.", _channelId);
        OnChatAvailableStatusChanged.Invoke(true);
    } else if (TormalisChat::Instance().IsOpen()) {
        co_await JoinChannel();
    } else {
        SetInitialized(false);
        OnError.Invoke("Connection Error", "Chat service not connected for channel initialization.");
        ChannelLog().Info("Cannot initialize channel {}, TormalisChat is not open. State: {}", _channelId,
                          StateName(TormalisChat::Instance().ConnectionState()));
    }
}

Task TeamChatManager::JoinChannel() {
    _isInitializingChannel = true;
    const ScopeExit done([this] { _isInitializingChannel = false; });
    ChannelLog().Info("Attempting to send 'connect' for channel: {}.", _channelId);
    try {
        co_await TormalisChat::Instance().Client()->SendMessageAsync(_channelId, "connect", Json::Object(), false);
        // A connection that was lost meanwhile must find the channel not joined when it comes back.
        SetInitialized(TormalisChat::Instance().IsOpen());
        if (_isInitialized)
            ChannelLog().Info("Channel 'connect' sent successfully for {}. Marked as initialized.", _channelId);
    } catch (const std::exception& error) {
        SetInitialized(false);
        OnError.Invoke("Initialization Error",
                       fmt::format("Failed to connect to chat channel {}. Reason: {}", _channelId, error.what()));
        ChannelLog().Warning("Failed to send 'connect' for channel {}: {}", _channelId, error.what());
    }
}

// Raises the event even when the value has not changed, so listeners must accept repeats.
void TeamChatManager::SetInitialized(bool initialized) {
    _isInitialized = initialized;
    OnChatAvailableStatusChanged.Invoke(initialized);
}

bool TeamChatManager::CheckAvailable() const {
    if (IsAvailable()) return true;
    OnError.Invoke("Connection Error", "Not connected to chat");
    return false;
}

void TeamChatManager::HandleTormalisChatConnectionStatus(bool isConnected) {
    const auto keepAlive = shared_from_this();
    const auto report = [&](std::string_view outcome) {
        ChannelLog().Info("TormalisChat {}. TeamChatManager (channel: {}) {}",
                          isConnected ? "connected" : "disconnected", _channelId, outcome);
    };
    // Read before `SetInitialized` overwrites it, since the last report depends on the earlier
    // value.
    const bool wasInitialized = _isInitialized;
    if (isConnected && !wasInitialized) {
        report("is not initialized. Attempting to initialize channel.");
        StartTask(this, InitializeChannelAsync());
    } else if (isConnected) {
        SetInitialized(true);
        report("was already initialized.");
    } else {
        // Clearing the flag is what makes the next connection take the first branch and join the
        // channel again.
        SetInitialized(false);
        report(wasInitialized ? "marked as not initialized." : "was already not initialized.");
    }
}

}  // namespace qs::social
