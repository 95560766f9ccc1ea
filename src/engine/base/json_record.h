#pragma once

#include <array>
#include <boost/describe.hpp>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/math.h"

// Reads and writes structs listed with BOOST_DESCRIBE_STRUCT. Their members may be numbers, bools, texts, enums, other
// such structs, optionals, vectors, arrays, maps (keyed by text, number or enum), `Json`, `Vec2` and `Vec3` ([x, y,
// z]), `Color` ("#rrggbb" or "#rrggbbaa"), or any type with a `JsonConverter`.
namespace qs {

enum class JsonStyle {
    /// Saves and replies: enums are integers, unknown members are skipped, and a null keeps the default.
    Save,
    /// Authored files: enums are names, and an unknown member or a stray null is a fault.
    Asset,
};

/// Specialise it to give a type a form of its own, with
/// `static void Read(const Json&, T&, JsonStyle)` (throwing `JsonError`) and `static Json Write(const T&, JsonStyle)`.
template <class T>
struct JsonConverter;

/// A struct renames members with `static constexpr JsonName JsonNames[] = {{"userId", "id"}};`, and has all the
/// others spelled in snake_case with `static constexpr bool SnakeCaseJson = true;`.
struct JsonName {
    std::string_view member;
    std::string_view json;
};

#define QS_DECLARE_JSON_CONVERTER(Type)                                 \
    template <>                                                         \
    struct JsonConverter<Type> {                                        \
        static void Read(const Json& json, Type& out, JsonStyle style); \
        static Json Write(const Type& value, JsonStyle style);          \
    }

QS_DECLARE_JSON_CONVERTER(bool);
QS_DECLARE_JSON_CONVERTER(float);
QS_DECLARE_JSON_CONVERTER(double);
QS_DECLARE_JSON_CONVERTER(std::string);
QS_DECLARE_JSON_CONVERTER(Json);
QS_DECLARE_JSON_CONVERTER(Vec2);
QS_DECLARE_JSON_CONVERTER(Vec3);
QS_DECLARE_JSON_CONVERTER(Color);

// The templates below only describe a type; the loops and the error texts are compiled once, in json_record.cpp.
namespace detail {

using ReadFunction = void (*)(const Json&, void* out, JsonStyle);

struct FieldReader {
    std::string_view name;
    ReadFunction read;
};

void ReadFields(const Json& json, void* out, std::span<const FieldReader> fields, JsonStyle style);
/// Reads one list item or map entry, adding its place to any fault.
void ReadItem(const Json& json, std::size_t index, ReadFunction read, void* out, JsonStyle style);
void ReadMember(const Json::Member& member, ReadFunction read, void* out, JsonStyle style);
const std::vector<Json>& ItemsOfLength(const Json& json, std::size_t length);
std::int64_t ReadInteger(const Json& json, std::int64_t least, std::int64_t most);
std::int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries, JsonStyle style);
/// A member name as the value it spells: a number where it is one and `numeric` is set, else the text.
Json KeyToJson(const std::string& key, bool numeric);

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
void ReadValue(const Json& json, void* out, JsonStyle style) {
    constexpr bool Nullable = IsOptional<T> || std::is_same_v<T, Json>;
    if (Nullable || !json.IsNull() || style == JsonStyle::Asset)
        JsonConverter<T>::Read(json, *static_cast<T*>(out), style);
}

template <class T>
Json WriteValue(const T& value, JsonStyle style) {
    return JsonConverter<T>::Write(value, style);
}

/// "scheduleID" and "ScheduleId" both become "schedule_id".
template <class D>
constexpr auto SnakeCaseName = [] {
    constexpr std::string_view Name = D::name;
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::array<char, 2 * Name.size() + 1> text{};
    for (std::size_t from = 0, to = 0; from < Name.size(); ++from) {
        if (from > 0 && isUpper(Name[from]) && !isUpper(Name[from - 1])) text[to++] = '_';
        text[to++] = isUpper(Name[from]) ? static_cast<char>(Name[from] - 'A' + 'a') : Name[from];
    }
    return text;
}();

template <class T, class D>
constexpr std::string_view NameInJson() {
    if constexpr (requires { T::JsonNames; }) {
        for (const JsonName& name : T::JsonNames) {
            if (name.member == D::name) return name.json;
        }
    }
    if constexpr (requires { requires T::SnakeCaseJson; }) {
        return SnakeCaseName<D>.data();
    } else {
        return D::name;
    }
}

template <class T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T, class D>
void ReadField(const Json& json, void* owner, JsonStyle style) {
    auto& field = static_cast<T*>(owner)->*D::pointer;
    ReadValue<std::remove_reference_t<decltype(field)>>(json, &field, style);
}

template <class T, template <class...> class List, class... D>
void ReadRecord(const Json& json, T& out, JsonStyle style, List<D...>) {
    static constexpr std::array<FieldReader, sizeof...(D)> Fields{FieldReader{NameInJson<T, D>(), &ReadField<T, D>}...};
    ReadFields(json, &out, Fields, style);
}

template <class T, template <class...> class List, class... D>
Json WriteRecord([[maybe_unused]] const T& value, [[maybe_unused]] JsonStyle style, List<D...>) {
    Json json = Json::Object();
    (json.Set(NameInJson<T, D>(), WriteValue(value.*D::pointer, style)), ...);
    return json;
}

template <class Range>
Json WriteItems(const Range& items, JsonStyle style) {
    Json json = Json::Array();
    for (const auto& item : items) json.Add(WriteValue<typename Range::value_type>(item, style));
    return json;
}

}  // namespace detail

template <class T>
    requires boost::describe::has_describe_members<T>::value
struct JsonConverter<T> {
    static void Read(const Json& json, T& out, JsonStyle style) {
        detail::ReadRecord(json, out, style, detail::MembersOf<T>{});
    }
    static Json Write(const T& value, JsonStyle style) {
        return detail::WriteRecord(value, style, detail::MembersOf<T>{});
    }
};

/// An unsigned 64-bit value travels as the signed one of the same bits.
template <std::integral T>
struct JsonConverter<T> {
    static void Read(const Json& json, T& out, JsonStyle) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        out = static_cast<T>(detail::ReadInteger(json, Limits::min(), Limits::max()));
    }
    static Json Write(T value, JsonStyle) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonConverter<T> {
    static void Read(const Json& json, T& out, [[maybe_unused]] JsonStyle style) {
        if constexpr (DescribedEnum<T>) {
            out = static_cast<T>(detail::ReadEnum(json, EnumEntries<T>, style));
        } else {
            out = static_cast<T>(json.AsInt());
        }
    }
    static Json Write(T value, [[maybe_unused]] JsonStyle style) {
        if constexpr (DescribedEnum<T>) {
            if (style == JsonStyle::Asset) return EnumName(value);
        }
        return static_cast<std::int64_t>(value);
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& out, JsonStyle style) {
        if (json.IsNull()) return out.reset();
        if (!out) out = T{};
        JsonConverter<T>::Read(json, *out, style);
    }
    static Json Write(const std::optional<T>& value, JsonStyle style) {
        return value ? detail::WriteValue(*value, style) : Json();
    }
};

template <class T>
struct JsonConverter<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& out, JsonStyle style) {
        out.clear();
        for (const Json& source : json.Items()) {
            T item{};
            detail::ReadItem(source, out.size(), &detail::ReadValue<T>, &item, style);
            out.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& items, JsonStyle style) { return detail::WriteItems(items, style); }
};

template <class T, std::size_t N>
struct JsonConverter<std::array<T, N>> {
    static void Read(const Json& json, std::array<T, N>& out, JsonStyle style) {
        const auto& items = detail::ItemsOfLength(json, N);
        for (std::size_t i = 0; i < N; ++i) detail::ReadItem(items[i], i, &detail::ReadValue<T>, &out[i], style);
    }
    static Json Write(const std::array<T, N>& items, JsonStyle style) { return detail::WriteItems(items, style); }
};

template <class T>
    requires requires { typename T::mapped_type; }
struct JsonConverter<T> {
    using Key = typename T::key_type;

    static void Read(const Json& json, T& out, JsonStyle style) {
        out.clear();
        for (const Json::Member& member : json.Members()) {
            Key key{};
            JsonConverter<Key>::Read(detail::KeyToJson(member.name, !std::is_same_v<Key, std::string>), key, style);
            detail::ReadMember(member, &detail::ReadValue<typename T::mapped_type>, &out[key], style);
        }
    }
    static Json Write(const T& map, JsonStyle style) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            const Json name = detail::WriteValue(key, style);
            json.Set(name.IsString() ? name.AsString() : name.Dump(), detail::WriteValue(value, style));
        }
        return json;
    }
};

template <class T>
Json ToJson(const T& value, JsonStyle style = JsonStyle::Save) {
    return detail::WriteValue(value, style);
}

/// The compact text, with members in declaration order.
template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

/// A new value; members that the JSON lacks keep their defaults. Throws a `JsonError` that names the member.
template <class T>
T FromJson(const Json& json, JsonStyle style = JsonStyle::Save) {
    T value{};
    JsonConverter<T>::Read(json, value, style);
    return value;
}

/// Reads into an existing value: missing members stay and lists are replaced. When it throws, nothing has changed.
template <class T>
void FromJson(const Json& json, T& value, JsonStyle style = JsonStyle::Save) {
    T changed = value;
    JsonConverter<T>::Read(json, changed, style);
    value = std::move(changed);
}

template <class T>
T ParseJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
std::optional<T> TryParseJson(std::string_view text) {
    try {
        return ParseJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace qs
