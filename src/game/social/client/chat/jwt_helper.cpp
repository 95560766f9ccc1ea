/*
 * Builds a signed JWT from a header, the user and game ids and two times, joined as three
 * base64url parts with dots.
 */
#include "game/social/client/chat/jwt_helper.h"

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/net/crypto.h"

namespace qs::social {

std::string JwtHelper::GenerateJwtToken(std::string_view userId, std::string_view gameId, std::string_view gameSecret) {
    constexpr std::string_view Header = R"({"alg":"HS256","typ":"JWT"})";
    constexpr std::int64_t LifetimeSeconds = 360 * 24 * 60 * 60;

    const std::int64_t now = Clock::UtcNow().UnixSeconds();
    const Json claims = Json::Object({{"sub", userId}, {"iss", gameId}, {"iat", now}, {"exp", now + LifetimeSeconds}});
    // The signature covers these encoded characters, so the very same string must be both signed
    // and sent.
    const std::string signedPart = Base64UrlEncode(Header) + "." + Base64UrlEncode(claims.Dump());
    return signedPart + "." + Base64UrlEncode(HmacSha256(gameSecret, signedPart));
}

}  // namespace qs::social
