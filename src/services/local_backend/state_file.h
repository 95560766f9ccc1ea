#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "services/local_backend/backend_state.h"

namespace qs::backend {

/// The backend's file. It is written in the background, in order; destroying this waits for the last write.
class StateFile {
public:
    /// With an empty path nothing is kept.
    explicit StateFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// An unreadable file is moved aside, and the backend starts afresh.
    BackendState Load();
    /// Does nothing when the state is what was last saved. A write that failed is tried again.
    void Save(const BackendState& state);

private:
    std::filesystem::path path_;
    std::string saved_;
    /// Yields why it failed, or nothing.
    std::future<std::string> write_;
};

}  // namespace qs::backend
