/*
 * Keeps the backend's state as JSON text on disk and skips writes that would change nothing. Load
 * remembers the text it read, and Save compares the new text with it and hands a differing one to
 * a background task. Each task first waits for the one before it, so writes land in the order of
 * the calls.
 */
#include "services/local_backend/state_file.h"

#include <system_error>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace qs::backend {

BackendState StateFile::Load() {
    std::error_code ignored;
    if (path_.empty()) return {};
    KeepToOwnerWithKin(path_);
    if (!std::filesystem::exists(path_, ignored)) return {};
    const std::string text = ReadFile(path_).value_or("");
    if (auto state = TryParseJson<BackendState>(text)) {
        saved_ = text;
        return std::move(*state);
    }
    Log::Warning("{} cannot be read and is set aside", path_.string());
    std::filesystem::rename(path_, path_.string() + ".damaged", ignored);
    return {};
}

void StateFile::Save(const BackendState& state) {
    if (path_.empty()) return;
    // A wait of zero seconds polls without blocking the caller. Since get leaves the future
    // invalid, a finished write is reported once.
    if (write_.valid() && write_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        if (const std::string failure = write_.get(); !failure.empty()) {
            Log::Warning("{}", failure);
            saved_.clear();
        }
    }

    std::string text = ToJsonText(state);
    if (text == saved_) return;
    saved_ = text;
    auto write = [path = path_, text = std::move(text), earlier = std::move(write_)]() mutable -> std::string {
        if (earlier.valid()) earlier.get();
        try {
            WriteFileAtomically(path, text);
            return {};
        } catch (const std::system_error& error) {
            return error.what();
        }
    };
    write_ = std::async(std::launch::async, std::move(write));
}

}  // namespace qs::backend
