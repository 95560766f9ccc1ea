/*
 * Scans in order and compares in the classic locale, so the user's locale cannot change a match.
 */
#include "engine/net/messages.h"

#include <boost/algorithm/string/predicate.hpp>

namespace qs {

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (boost::iequals(key, name, std::locale::classic())) return value;
    }
    return {};
}

}  // namespace qs
