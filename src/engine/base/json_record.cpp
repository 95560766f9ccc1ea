/*
 * Turns JSON into values and back for the leaf types, and holds the loops that the header's
 * templates share by passing plain function pointers. A record goes from ReadFields through
 * ReadMember to the reader of its field, which may come back here for nested values. When a read
 * fails, each enclosing ReadItem or ReadMember puts its own step in front of the place, so the
 * path grows from the inside out.
 */
#include "engine/base/json_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/number_text.h"

namespace qs {
namespace {

/// A fault that knows where it lies, such as `eras[2].name`.
class PlacedError : public JsonError {
public:
    // The base gets the joined text for `what()`. The two parts are also kept apart, so that an
    // outer step can extend the place without taking the message to pieces.
    PlacedError(const std::string& place, const std::string& reason)
        : JsonError(place + ": " + reason), place(place), reason(reason) {}

    std::string place;
    std::string reason;
};

/// Throws the fault being handled again, one step further out.
[[noreturn]] void RethrowWithin(const std::string& step) {
    // Call it only while an exception is being handled: a bare `throw` with none in flight ends
    // the program. PlacedError must be caught before its base, or the place found so far would end
    // up inside the reason.
    try {
        throw;
    } catch (const PlacedError& error) {
        // An index joins without a dot: `name` inside `[2]` gives `[2].name`, and that inside
        // `eras` gives `eras[2].name`.
        throw PlacedError(step + (error.place.starts_with('[') ? "" : ".") + error.place, error.reason);
    } catch (const JsonError& error) {
        throw PlacedError(step, error.what());
    }
}

float ToFloat(const Json& json) {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Clamped first, because converting a double beyond the float range is undefined. 1e300
    // becomes the largest float.
    return static_cast<float>(std::clamp(json.AsDouble(), -Largest, Largest));
}

constexpr float ChannelMax = 255;

}  // namespace

namespace detail {

void ReadFields(const Json& json, void* out, std::span<const FieldReader> fields, JsonStyle style) {
    // The JSON drives the loop, so a field that it lacks is not touched and keeps the value it
    // had.
    for (const Json::Member& member : json.Members()) {
        const auto field = std::ranges::find(fields, member.name, &FieldReader::name);
        if (field != fields.end()) {
            ReadMember(member, field->read, out, style);
        } else if (style == JsonStyle::Asset) {
            throw PlacedError(member.name, "no such member");
        }
    }
}

void ReadItem(const Json& json, std::size_t index, ReadFunction read, void* out, JsonStyle style) {
    try {
        read(json, out, style);
    } catch (const JsonError&) {
        RethrowWithin(fmt::format("[{}]", index));
    }
}

void ReadMember(const Json::Member& member, ReadFunction read, void* out, JsonStyle style) {
    try {
        read(member.value, out, style);
    } catch (const JsonError&) {
        RethrowWithin(member.name);
    }
}

const std::vector<Json>& ItemsOfLength(const Json& json, std::size_t length) {
    const auto& items = json.Items();
    if (items.size() != length) throw JsonError(fmt::format("expected {} items, found {}", length, items.size()));
    return items;
}

std::int64_t ReadInteger(const Json& json, std::int64_t least, std::int64_t most) {
    const std::int64_t value = json.AsInt();
    if (value < least || value > most) throw JsonError(fmt::format("{} is outside {} to {}", value, least, most));
    return value;
}

std::int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries, JsonStyle style) {
    // Saves may hold numbers or names. A number is checked against the 32-bit range only, not
    // against the entries, so one without a name is kept as it is.
    if (style == JsonStyle::Save && json.IsNumber()) return ReadInteger(json, INT32_MIN, INT32_MAX);
    if (const auto value = ParseEnum(entries, json.AsString())) return *value;
    std::string names;
    for (const EnumEntry& entry : entries) names.append(names.empty() ? "" : ", ").append(entry.name);
    throw JsonError(fmt::format("\"{}\" is not one of {}", json.AsString(), names));
}

Json KeyToJson(const std::string& key, bool numeric) {
    // With `numeric` set, "12" becomes the number 12, while a key such as "gold" stays text and
    // can still be matched as an enum name.
    const auto number = numeric ? ParseNumber<std::int64_t>(key) : std::nullopt;
    return number ? Json(*number) : Json(key);
}

}  // namespace detail

void JsonConverter<bool>::Read(const Json& json, bool& out, JsonStyle) { out = json.AsBool(); }

Json JsonConverter<bool>::Write(const bool& value, JsonStyle) { return value; }

void JsonConverter<float>::Read(const Json& json, float& out, JsonStyle) { out = ToFloat(json); }

Json JsonConverter<float>::Write(const float& value, JsonStyle) { return value; }

void JsonConverter<double>::Read(const Json& json, double& out, JsonStyle) { out = json.AsDouble(); }

Json JsonConverter<double>::Write(const double& value, JsonStyle) { return value; }

void JsonConverter<std::string>::Read(const Json& json, std::string& out, JsonStyle) { out = json.AsString(); }

Json JsonConverter<std::string>::Write(const std::string& value, JsonStyle) { return value; }

void JsonConverter<Json>::Read(const Json& json, Json& out, JsonStyle) { out = json; }

Json JsonConverter<Json>::Write(const Json& value, JsonStyle) { return value; }

void JsonConverter<Vec2>::Read(const Json& json, Vec2& out, JsonStyle) {
    const auto& items = detail::ItemsOfLength(json, 2);
    out = {ToFloat(items[0]), ToFloat(items[1])};
}

Json JsonConverter<Vec2>::Write(const Vec2& value, JsonStyle) { return Json::Array({value.x, value.y}); }

void JsonConverter<Vec3>::Read(const Json& json, Vec3& out, JsonStyle) {
    const auto& items = detail::ItemsOfLength(json, 3);
    out = {ToFloat(items[0]), ToFloat(items[1]), ToFloat(items[2])};
}

Json JsonConverter<Vec3>::Write(const Vec3& value, JsonStyle) { return Json::Array({value.x, value.y, value.z}); }

void JsonConverter<Color>::Read(const Json& json, Color& out, JsonStyle) {
    // Seven characters mean that alpha was left out, so "#ffb020" is read as "#ffb020ff", which is
    // opaque.
    const std::string text = json.AsString().size() == 7 ? json.AsString() + "ff" : json.AsString();
    const char* const end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested before `text[0]` is touched. Parsing stops at the first character that
    // is not a hex digit, so it must have reached the end; eight digits just fill the 32 bits and
    // cannot overflow.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw JsonError(fmt::format("\"{}\" is not a colour such as \"#ffb020\"", json.AsString()));
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / ChannelMax; };
    out = {channel(24), channel(16), channel(8), channel(0)};
}

Json JsonConverter<Color>::Write(const Color& value, JsonStyle) {
    const auto hex = [](float channel) {
        // Clamping keeps each channel to two digits, and rounding to the nearest lets a channel
        // read from "b0" be written as "b0" again. 0.5 gives 127.5, which rounds to 128, or "80".
        return fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0f, 1.0f) * ChannelMax));
    };
    return "#" + hex(value.r) + hex(value.g) + hex(value.b) + (value.a < 1 ? hex(value.a) : "");
}

}  // namespace qs
