/*
 * Builds request URLs by joining the host of the current environment, without its final slash, to
 * a fixed prefix and an endpoint's path. The environment is looked up again on each call.
 */
#include "game/social/client/request/social_const.h"

#include "engine/net/url.h"
#include "game/social/client/player/social.h"

namespace qs::social::SocialConst {
namespace {

const Endpoints& Hosts() {
    const bool production = Social::Instance().SocialConfig().tormalisEnvironment == TormalisEnvironment::Production;
    return production ? Slot<Settings>().production : Slot<Settings>().development;
}

std::string WithoutFinalSlash(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

std::string Api(std::string_view endpoint, std::string_view argument) {
    std::string path(endpoint);
    if (const std::size_t open = path.find('{'); open != std::string::npos) {
        // "/player/{socialId}/detail" has its braces at 8 and 17, so with the argument "42" these
        // 10 characters give way and the path is "/player/42/detail".
        path.replace(open, path.find('}') + 1 - open, PercentEncode(argument));
    }
    return HealthCheckEp() + "/proxy/api/v1" + path;
}

std::string HealthCheckEp() { return WithoutFinalSlash(Hosts().apiBaseUrl); }

std::string ChatEp() { return WithoutFinalSlash(Hosts().chatBaseUrl) + "/chat_server/api/v1"; }

}  // namespace qs::social::SocialConst
