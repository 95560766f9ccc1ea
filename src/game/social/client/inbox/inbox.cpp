/*
 * Reads the inbox and marks items as read, in two layers. The service sends the requests and turns
 * standard exceptions into an InboxOperationException; the manager calls the service and turns
 * that exception into an empty list or false. No state is kept between calls, so each one asks the
 * server again.
 */
#include "game/social/client/inbox/inbox.h"

#include "game/social/client/request/generic_response_ops.h"
#include "services/publisher/remote_config.h"

namespace qs::social {
namespace {

constexpr TaggedLog ServiceLog{"InboxService"};
constexpr TaggedLog ManagerLog{"InboxManager"};

using GetInboxRequest = SocialBaseData;

struct MarkAsReadRequest : SocialBaseData {
    int Id = 0;
};
BOOST_DESCRIBE_STRUCT(MarkAsReadRequest, (SocialBaseData), (Id))

struct InboxResponse {
    static constexpr bool SnakeCaseJson = true;

    ReplyList<InboxItem> Items;
};
BOOST_DESCRIBE_STRUCT(InboxResponse, (), (Items))

int Timeout() {
    constexpr int DefaultTimeout = 30;
    // Looked up again for each request, not once at startup.
    return RemoteConfig::GetInt("inbox_base_timeout", DefaultTimeout);
}

}  // namespace

TaskOf<std::vector<InboxItem>> InboxService::GetInboxAsync() {
    try {
        const auto reply =
            co_await DataOrThrow(Post<InboxResponse>(SocialConst::GetInboxEp, GetInboxRequest(), Timeout()));
        // A reply without data gives an empty inbox, not an error.
        co_return reply.value_or(InboxResponse()).Items;
    } catch (const std::exception& error) {
        ServiceLog.Warning("Error getting inbox: {}", error.what());
        // Has to be thrown inside the handler, because the nested_exception base captures the
        // exception that is being handled at that moment.
        throw InboxOperationException("Failed to retrieve inbox");
    }
}

Task InboxService::MarkAsReadAsync(int inboxItemId) {
    try {
        const std::string body = ToJsonText(MarkAsReadRequest{{}, inboxItemId});
        // RequireAccepted throws on a refused status, so the handler below covers refusals too.
        RequireAccepted(co_await PostJson(SocialConst::Api(SocialConst::InboxReadEp), body, Timeout()));
    } catch (const std::exception& error) {
        ServiceLog.Warning("Error marking inbox item as read: {}", error.what());
        throw InboxOperationException("Failed to mark inbox item as read");
    }
}

TaskOf<std::vector<InboxItem>> InboxManager::GetInbox() {
    try {
        co_return co_await InboxService::GetInboxAsync();
    } catch (const InboxOperationException& error) {
        ManagerLog.Warning("Error getting inbox: {}", error.what());
        // An empty list can mean no items or a failed read; a caller that must tell them apart
        // needs the service.
        co_return {};
    }
}

TaskOf<bool> InboxManager::MarkAsRead(int inboxItemId) {
    try {
        co_await InboxService::MarkAsReadAsync(inboxItemId);
        co_return true;
    } catch (const InboxOperationException& error) {
        ManagerLog.Warning("Error marking inbox item as read: {}", error.what());
        co_return false;
    }
}

}  // namespace qs::social
