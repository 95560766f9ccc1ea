/*
 * Sends the two honor requests and reports their results through callbacks. Each call runs as its
 * own task on the publisher core, and the two share no state.
 */
#include "game/social/client/honor_wall/honor_wall.h"

#include "game/social/client/request/generic_response_ops.h"

namespace qs::social {
namespace {

struct HonorWallGrantRequest : SocialBaseData {
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(HonorWallGrantRequest, (SocialBaseData), (id))

using HonorWallGrantResponse = EmptyResponse;

}  // namespace

void HonorWall::GetHonors(Callback<std::optional<HonorWallResponse>> onResponse, Callback<std::string> onError) {
    StartTask(PublisherCore(), [=]() -> Task {
        const auto reply =
            co_await HandleResponse(Post<HonorWallResponse>(SocialConst::HonorWallEp, SocialBaseData(), NoTimeout));
        // The co_return ends the task here, so a call reaches either onError or onResponse, not
        // both.
        if (!IsAccepted(reply)) co_return onError(ErrorMessage(reply));
        onResponse(reply.data);
    });
}

void HonorWall::GrantHonor(int honorId, Callback<> onResponse, Callback<std::string> onError) {
    StartTask(PublisherCore(), [=]() -> Task {
        const HonorWallGrantRequest request{{}, honorId};
        const auto reply = co_await Post<HonorWallGrantResponse>(SocialConst::HonorWallGrantEp, request, NoTimeout);
        // The reply has no data to hand on, so its status alone decides.
        if (!IsAccepted(reply)) co_return onError(ErrorMessage(reply));
        onResponse();
    });
}

}  // namespace qs::social
