/*
 * Remembers the latest failure report and appends it, with time and version, to a log file. Until
 * Open has set the path, a report is only kept in memory.
 */
#include "services/crash/crash_reporter.h"

#include <fmt/format.h>

#include "engine/base/build_info.h"
#include "engine/base/clock.h"
#include "engine/base/context.h"
#include "engine/base/files.h"

namespace qs {

void CrashReporter::Open(const std::filesystem::path& saveDir) {
    file_ = saveDir / "crash.log";
    KeepToOwnerWithKin(file_);
}

void CrashReporter::Report(std::string_view message, std::string_view detail) {
    constexpr std::uintmax_t MaxFileBytes = 1 << 20;
    CrashReporter& self = Slot<CrashReporter>();
    // The space is added only with a detail: "Load failed" and "bad header" give "Load failed bad
    // header".
    self.lastReport_ = fmt::format("{}{}{}", message, detail.empty() ? "" : " ", detail);
    if (self.file_.empty()) return;
    const std::string time = Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ");
    AppendLine(self.file_, fmt::format("{} v{} {}", time, build::Version, self.lastReport_), MaxFileBytes);
}

}  // namespace qs
