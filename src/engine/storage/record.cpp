#include "engine/storage/record.h"

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/storage/prefs_store.h"

namespace qs::detail {

bool IsBlankRecord(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void WarnOfUnreadableRecord(std::string_view key, const JsonError& error) {
    Log::Warning("The saved value \"{}\" cannot be read and counts as absent: {}", key, error.what());
    // Rules read records without a game around them; there is then no save to guard.
    if (PrefsStore* store = Context::Exists() ? Context::Current().Find<PrefsStore>() : nullptr) {
        store->ReportUnreadable(key);
    }
}

}  // namespace qs::detail
