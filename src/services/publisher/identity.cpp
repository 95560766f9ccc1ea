/*
 * Settles which user id and signing secret a launch works with. LoadIdentity starts from an
 * Identity whose two fields are already random, then lays over them what the save folder or the
 * environment provides, so a source that yields nothing leaves a usable value behind. Between the
 * helpers and LoadIdentity, an empty string is the sign that nothing was found.
 */
#include "services/publisher/identity.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

// RandomHex appends at least eight digits a draw and does not trim, so both counts stay multiples
// of eight: 32 digits take four draws.
constexpr std::size_t UserIdDigits = 32;
constexpr std::size_t SecretDigits = 64;

/// From the system's entropy: the game's own random source is seedable, and so predictable.
std::string RandomHex(std::size_t digits) {
    std::random_device entropy;
    std::string text;
    while (text.size() < digits) text += fmt::format("{:08x}", entropy());
    return text;
}

std::string FirstLine(const fs::path& path) {
    const std::string text = ReadFile(path).value_or("");
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string ConfiguredSecret(const fs::path& path) {
    // A variable that is set but empty counts as unset, and the file is tried next.
    if (const char* secret = std::getenv("QUILLSTONE_GAME_SECRET"); secret && *secret) return secret;
    std::error_code absent;
    const fs::perms permissions = fs::status(path, absent).permissions();
    if (absent) return {};
    // One permission bit for the group or for others is enough to refuse the file: 0640 is
    // refused, 0600 is read.
    if ((permissions & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none) return FirstLine(path);
    Log::Warning("{} is ignored until only its owner has access to it (chmod 600).", path.string());
    return {};
}

void StoreUserId(const fs::path& path, const std::string& userId) {
    try {
        WriteFileAtomically(path, userId + "\n");
    } catch (const std::system_error& error) {
        Log::Warning("The user id lasts for this launch only: {}", error.what());
    }
}

}  // namespace

Identity::Identity() : userId(RandomHex(UserIdDigits)), gameSecret(RandomHex(SecretDigits)) {}

fs::path UserIdFile(const fs::path& saveDir) { return saveDir / "user_id"; }

Identity LoadIdentity(const fs::path& saveDir) {
    KeepToOwnerWithKin(UserIdFile(saveDir));
    Identity identity;
    if (std::string stored = FirstLine(UserIdFile(saveDir)); !stored.empty()) {
        identity.userId = std::move(stored);
    } else {
        StoreUserId(UserIdFile(saveDir), identity.userId);
    }
    if (std::string secret = ConfiguredSecret(saveDir / "game_secret"); !secret.empty()) {
        identity.gameSecret = std::move(secret);
    }
    return identity;
}

}  // namespace qs
