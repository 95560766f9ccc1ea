#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "game/social/client/request/wire.h"

namespace qs::social {

/// An honor, and the player who holds it.
struct Honor {
    int id = 0;
    std::string name;
    std::string description;
    std::string social_id;
    std::string player_name;
    std::int64_t unlocked_at = 0;
};
BOOST_DESCRIBE_STRUCT(Honor, (), (id, name, description, social_id, player_name, unlocked_at))

using HonorWallResponse = ReplyList<Honor>;

// Nothing in the game calls these yet; they are kept for the social screens to come.
namespace HonorWall {

/// A 201 reply succeeds without a list.
void GetHonors(Callback<std::optional<HonorWallResponse>> onResponse, Callback<std::string> onError);
void GrantHonor(int honorId, Callback<> onResponse, Callback<std::string> onError);

}  // namespace HonorWall
}  // namespace qs::social
