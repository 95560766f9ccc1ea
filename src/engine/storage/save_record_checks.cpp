/*
 * Tells records, kept as JSON text, from plain texts, so that a text that fails to parse counts as
 * damage just where something shows that it was a record.
 */
#include "engine/storage/save_record_checks.h"

#include "engine/base/json.h"
#include "engine/storage/record.h"

namespace qs::save {

bool IsReadableRecord(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    const auto json = text ? Json::TryParse(*text) : std::nullopt;
    return json && (json->IsObject() || json->IsArray());
}

PrefKeys FindUnreadableRecords(const PrefValues& values, const std::optional<PrefValues>& other) {
    PrefKeys unreadable;
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text || detail::IsBlankRecord(*text) || Json::TryParse(*text)) continue;
        // A plain text such as a name fails to parse too, so it takes a sign: its own opening, or
        // a readable record under its key in the other copy.
        if (detail::OpensAsRecord(*text) ||
            (other && other->contains(key) && IsReadableRecord(other->find(key)->second))) {
            unreadable.insert(key);
        }
    }
    return unreadable;
}

bool HoldsReadable(const PrefValues& copy, const std::string& key, const PrefKeys& records) {
    const auto found = copy.find(key);
    return found != copy.end() &&
           (records.contains(key) ? IsReadableRecord(found->second) : detail::ReadsAsStored(found->second));
}

}  // namespace qs::save
