/*
 * Tells whether a stored text is a record that reads, and links the record templates to the
 * store's backup and notices. `ParseRecord` asks for the backup's text first and reports the value
 * as unreadable if that brings no record.
 */
#include "engine/storage/record.h"

#include "engine/base/context.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/storage/prefs_store.h"

namespace qs::detail {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// Rules read records without a game around them; there is then no save to guard or mend.
PrefsStore* FindStore() { return Context::Exists() ? Context::Current().Find<PrefsStore>() : nullptr; }

}  // namespace

bool IsBlankRecord(std::string_view text) { return text.find_first_not_of(Blanks) == std::string_view::npos; }

bool OpensAsRecord(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

bool ReadsAsStored(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // Numbers and plain texts pass without being parsed: `hello` is fine, while `{"a":` opens as a
    // record and fails below.
    if (!text || !OpensAsRecord(*text)) return true;
    const auto json = Json::TryParse(*text);
    return json && (json->IsObject() || json->IsArray());
}

void WarnOfUnreadableRecord(std::string_view key, const JsonError& error) {
    Log::Warning("The saved value \"{}\" cannot be read and counts as absent: {}", key, error.what());
    // Without a store the warning is all that happens.
    if (PrefsStore* store = FindStore()) store->ReportUnreadable(key);
}

std::optional<std::string> FindBackupText(std::string_view key, std::string_view text) {
    const PrefsStore* store = FindStore();
    return store ? store->FindBackupText(key, text) : std::nullopt;
}

void TakeFromBackup(std::string_view key, std::string text, const JsonError& error) {
    Log::Warning("The saved value \"{}\" cannot be read and comes back from the backup: {}", key, error.what());
    // Needs no check for a store: `ReadFromBackup` comes here with a text from `FindBackupText`,
    // which gives none without one.
    FindStore()->TakeFromBackup(key, std::move(text));
}

}  // namespace qs::detail
