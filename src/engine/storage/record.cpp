#include "engine/storage/record.h"

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/storage/prefs_store.h"

namespace qs::detail {

bool IsBlankRecord(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void WarnOfUnreadableRecord(std::string_view key, const JsonError& error) {
    Log::Warning("The saved value \"{}\" cannot be read and counts as absent: {}", key, error.what());
    Slot<PrefsStore>().ReportUnreadable(key);
}

}  // namespace qs::detail
