#pragma once

#include <string>
#include <utility>

namespace qs {

/// A picture: the name of an icon in the tables of assets/icons/, or a literal emoji. In JSON it is that text.
struct Sprite {
    Sprite() = default;
    Sprite(std::string iconName) : name(std::move(iconName)) {}
    Sprite(const char* iconName) : name(iconName) {}

    /// The picture of the text tag `<sprite=index>`.
    static Sprite Inline(int index) { return std::to_string(index); }

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    std::string name;
};

class Json;
enum class JsonStyle;
template <class T>
struct JsonConverter;

template <>
struct JsonConverter<Sprite> {
    static void Read(const Json& json, Sprite& out, JsonStyle style);
    static Json Write(const Sprite& value, JsonStyle style);
};

}  // namespace qs
