#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json_record.h"

namespace qs::social {

/// A text of the backend for which null and empty differ.
using NullableText = std::optional<std::string>;

/// A list of a reply. Null entries are skipped when it is read.
template <class T>
struct ReplyList : std::vector<T> {
    using std::vector<T>::vector;
};

}  // namespace qs::social

template <class T>
struct qs::JsonConverter<qs::social::ReplyList<T>> {
    static void Read(const Json& json, social::ReplyList<T>& out, JsonStyle style) {
        out.clear();
        for (const Json& item : json.Items()) {
            if (!item.IsNull()) out.push_back(FromJson<T>(item, style));
        }
    }
    static Json Write(const std::vector<T>& items, JsonStyle style) { return ToJson(items, style); }
};
