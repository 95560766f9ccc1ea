/*
 * Sends the player's text, help requests and help to the team's channel. Each public method checks
 * its input, then passes a description of the action to `Send`, the common path that waits for the
 * acknowledgement and turns failures into `OnError`. Giving help has a further step, since the
 * local message must be marked once the server has agreed.
 */
#include "game/social/client/chat/tormalis_chat.h"
#include "game/social/client/request/detached.h"
#include "game/social/client/team_chat/team_chat_manager.h"

namespace qs::social {

Task TeamChatManager::SendTextMessageAsync(std::string text, CancellationToken token) {
    constexpr Action Write{"SendTextMessageAsync", "new_message", "Failed to receive acknowledgment from server",
                           "Failed to send message. Reason: "};
    // Rejects empty and whitespace-only text. Text that passes is sent unchanged, so " hi " keeps
    // its spaces.
    if (text.find_first_not_of(" \t\n\v\f\r") == std::string::npos)
        co_return OnError.Invoke("Input Error", "Message cannot be empty");
    co_await Detached(Send(Write, Json::Object({{"body", text}}), token));
}

Task TeamChatManager::RequestHelpAsync(int requested, CancellationToken token) {
    constexpr Action Ask{"RequestHelpAsync", "request_help", "Failed to receive acknowledgment for help request",
                         "Failed to send help request. Reason: "};
    // Zero and negative amounts stop here; 1 is the smallest that is sent.
    if (requested <= 0) co_return OnError.Invoke("Input Error", "Help request amount must be positive");
    co_await Detached(Send(Ask, Json::Object({{"requested", requested}}), token));
}

Task TeamChatManager::SendHelpAsync(std::string targetMessageId, CancellationToken token) {
    if (targetMessageId.empty()) co_return OnError.Invoke("Input Error", "Target message ID is required");
    co_await Detached(GiveHelp(targetMessageId, token));
}

TaskOf<bool> TeamChatManager::GiveHelp(std::string targetMessageId, CancellationToken token) {
    constexpr Action Give{"SendHelpAsync", "send_help", "Failed to receive acknowledgment for help",
                          "Failed to send help. Reason: "};
    const auto keepAlive = shared_from_this();
    if (!co_await Send(Give, Json::Object({{"target_message_id", targetMessageId}}), token)) co_return false;

    // Recorded even when the message is not in the list, so that a later history load or update
    // still shows it as helped. This happens only after the acknowledgement, so a failed send
    // leaves no mark.
    _helpedMessageIds.insert(targetMessageId);
    // Looked up after the send, because the list can change during the wait and an earlier
    // iterator could be invalid.
    const auto entry = Find(targetMessageId);
    const auto request = entry == _messages.end() ? nullptr : std::dynamic_pointer_cast<HelpMessage>(*entry);
    if (request) {
        request->Help();
        OnMessageUpdate.Invoke(*request);
        OnHelpMessageReceived.Invoke(*request);
    }
    co_return true;
}

// Yields true only on acknowledgement. A false result has already been reported through `OnError`,
// so callers need not report it again.
TaskOf<bool> TeamChatManager::Send(Action action, Json payload, CancellationToken token) {
    const auto keepAlive = shared_from_this();
    if (!CheckAvailable()) co_return false;
    try {
        ChatClient& client = *TormalisChat::Instance().Client();
        if (co_await client.SendMessageAsync(_channelId, action.messageType, payload, true, token)) co_return true;
        OnError.Invoke("Send Error", action.noAcknowledgementText);
    } catch (const Cancelled& error) {
        ManagerLog.Info("{} canceled: {}", action.name, error.what());
        throw;
    } catch (const std::exception& error) {
        OnError.Invoke("Send Error", std::string(action.failureText) + error.what());
    }
    co_return false;
}

}  // namespace qs::social
