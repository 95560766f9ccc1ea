#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qs {

/// Keeps reports of serious failures in crash.log of the save folder.
class CrashReporter {
public:
    static void Report(std::string_view message, std::string_view detail = {});

    /// Narrows the file and its rotated part, which an earlier version may have left open to others.
    void Open(const std::filesystem::path& saveDir);
    /// For tests; nothing in the game reads it back.
    const std::string& LastReport() const { return lastReport_; }

private:
    std::filesystem::path file_;
    std::string lastReport_;
};

}  // namespace qs
