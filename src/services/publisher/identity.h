#pragma once

#include <filesystem>
#include <string>

namespace qs {

/// Who is playing and what signs their requests, reached as `Slot<Identity>()`. A new one is random.
struct Identity {
    Identity();

    std::string userId;
    /// Never to be logged or shown.
    std::string gameSecret;
};

/// Where the folder keeps its user id, one line of hexadecimal digits.
std::filesystem::path UserIdFile(const std::filesystem::path& saveDir);

/// The folder's user id, made on first use. The secret comes from QUILLSTONE_GAME_SECRET, else from the folder's
/// game_secret file if only its owner can read that, else it is random for this launch.
Identity LoadIdentity(const std::filesystem::path& saveDir);

}  // namespace qs
