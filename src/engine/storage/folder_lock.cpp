/*
 * Makes the save folder and its lock file, then takes an exclusive `flock` that lasts as long as
 * the object.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/files.h"
#include "engine/storage/save_file.h"

namespace qs {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;  // Opening the lock reports a folder that could not be made.
    std::filesystem::create_directories(folder, ignored);
    KeepToOwner(folder);
    if (::access(folder.c_str(), W_OK) == 0) {
        // `O_CLOEXEC` keeps the descriptor, and the lock with it, from passing to a program that
        // this process starts.
        file_ = ::open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        KeepToOwner(folder / "save.lock");
    }
    if (file_ < 0) {
        throw SaveError(fmt::format("the save folder {} cannot be written: {}", folder.string(), std::strerror(errno)));
    }
    // `LOCK_NB` fails at once rather than waiting for the other holder. The file is closed by
    // hand, as a constructor that throws runs no destructor.
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        ::close(file_);
        throw SaveError(fmt::format("the save folder {} is in use: the game is already running", folder.string()));
    }
}

FolderLock::~FolderLock() { ::close(file_); }

}  // namespace qs
