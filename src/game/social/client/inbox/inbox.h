#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/social/client/team/team_response.h"

namespace qs::social {

/// Nothing in the game reads the inbox yet; it is kept, with the operations below, for the social screens to come.
struct InboxItem {
    static constexpr bool SnakeCaseJson = true;

    int Id = 0;
    std::string OwnerSocialId;
    std::string SenderSocialId;
    std::optional<PlayerInfo> SenderPlayerInfo;
    std::string Metadata;
    std::string CreatedAt;
};
BOOST_DESCRIBE_STRUCT(InboxItem, (), (Id, OwnerSocialId, SenderSocialId, SenderPlayerInfo, Metadata, CreatedAt))

/// Keeps the failure of the request as its cause (see `std::rethrow_if_nested`).
class InboxOperationException : public std::runtime_error, public std::nested_exception {
public:
    using std::runtime_error::runtime_error;
};

/// The player's inbox. A failure is logged and thrown as an `InboxOperationException`.
namespace InboxService {

TaskOf<std::vector<InboxItem>> GetInboxAsync();
Task MarkAsReadAsync(int inboxItemId);

}  // namespace InboxService

/// The same without throwing: a failure yields an empty list or false.
namespace InboxManager {

TaskOf<std::vector<InboxItem>> GetInbox();
TaskOf<bool> MarkAsRead(int inboxItemId);

}  // namespace InboxManager
}  // namespace qs::social
