#include "engine/storage/record.h"

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/storage/prefs_store.h"

namespace qs::detail {

bool IsBlankRecord(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

namespace {

/// Rules read records without a game around them; there is then no save to guard or mend.
PrefsStore* FindStore() { return Context::Exists() ? Context::Current().Find<PrefsStore>() : nullptr; }

}  // namespace

void WarnOfUnreadableRecord(std::string_view key, const JsonError& error) {
    Log::Warning("The saved value \"{}\" cannot be read and counts as absent: {}", key, error.what());
    if (PrefsStore* store = FindStore()) store->ReportUnreadable(key);
}

std::optional<std::string> FindBackupText(std::string_view key, std::string_view text) {
    const PrefsStore* store = FindStore();
    return store ? store->FindBackupText(key, text) : std::nullopt;
}

void TakeFromBackup(std::string_view key, std::string text, const JsonError& error) {
    Log::Warning("The saved value \"{}\" cannot be read and comes back from the backup: {}", key, error.what());
    FindStore()->TakeFromBackup(key, std::move(text));
}

}  // namespace qs::detail
