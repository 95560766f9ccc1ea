/*
 * Reads and writes whole files, appends to logs and narrows permissions. Both writers open a
 * descriptor and pass it to WriteAll, but they report failure differently: WriteFileAtomically
 * throws, AppendLine returns false.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

namespace qs {
namespace {

namespace fs = std::filesystem;

// Loops because write may take only part of the bytes. A call that a signal interrupts (EINTR) is
// repeated with the same remainder.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken fails here and gives none, not a text padded
    // with zero bytes.
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
    const fs::path draft = path.string() + ".tmp";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The order matters: fsync puts the draft's contents on disk before rename gives them the real
    // name. The first step that fails stops the chain.
    const bool done =
        file >= 0 && WriteAll(file, contents) && ::fsync(file) == 0 && ::rename(draft.c_str(), path.c_str()) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    const int cause = errno;
    if (file >= 0) ::close(file);
    if (done) return;
    ::unlink(draft.c_str());
    throw std::system_error(cause, std::generic_category(), "cannot write " + path.string());
}

bool AppendLine(const fs::path& path, std::string_view line, std::uintmax_t maxBytes) {
    std::error_code error;
    // The test of error is needed because file_size returns the largest number on failure, which
    // would pass for a full log. If the rename fails, the line still goes to the old file.
    if (fs::file_size(path, error) >= maxBytes && !error) fs::rename(path, path.string() + ".1", error);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // The mode given to open applies only to a file it creates, so an existing log is narrowed
    // here.
    KeepToOwner(path);
    std::string text(line);
    text += '\n';
    const bool written = WriteAll(file, text);
    ::close(file);
    return written;
}

void KeepToOwner(const fs::path& path) {
    std::error_code ignored;
    fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
}

void KeepToOwnerWithKin(const fs::path& path) {
    const std::string name = path.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        // Uses symlink_status because it does not follow a link, whereas changing permissions
        // would reach the link's target.
        if (entry->path().filename().string().starts_with(name) &&
            entry->symlink_status(unreadable).type() == fs::file_type::regular) {
            KeepToOwner(entry->path());
        }
    }
}

}  // namespace qs
