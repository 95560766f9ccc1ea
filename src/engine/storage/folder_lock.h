#pragma once

#include <filesystem>

namespace qs {

/// A save folder held against other processes: an advisory lock, which the system also releases when the process is
/// killed. Makes the folder where there is none.
class FolderLock {
public:
    /// Throws `SaveError` where the folder cannot be written or another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file_ = -1;
};

}  // namespace qs
