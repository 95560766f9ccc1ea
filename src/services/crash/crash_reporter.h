#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qs {

/// Keeps reports of serious failures in crash.log of the save folder.
class CrashReporter {
public:
    static void Report(std::string_view message, std::string_view detail = {});

    void Open(const std::filesystem::path& saveDir) { file_ = saveDir / "crash.log"; }
    /// For tests; nothing in the game reads it back.
    const std::string& LastReport() const { return lastReport_; }

private:
    std::filesystem::path file_;
    std::string lastReport_;
};

}  // namespace qs
