/*
 * Turns tagged UTF-8 text into a flat list of styled characters, and escapes or strips such text.
 * The parser walks the text once, keeping a stack of open values for colour, size and rise and a
 * flag for bold; each character it appends copies the values in force at that moment. A tag reader
 * that returns false has changed nothing, and the parser then treats the bracket as an ordinary
 * character. Both parsing functions and the stripping rest on TakeCodePoint for decoding.
 */
#include "engine/ui/markup.h"

#include <charconv>

namespace qs {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White},         {"black", Color::Hex(0x23204a)},  {"red", Color::Hex(0xff5468)},
    {"green", Color::Hex(0x5cf06c)}, {"yellow", Color::Hex(0xffd83d)}, {"orange", Color::Hex(0xff9c3f)},
    {"blue", Color::Hex(0x4aa3ff)},  {"purple", Color::Hex(0xb983ff)}, {"lightblue", Color::Hex(0x8fdcff)},
    {"grey", Color::Hex(0x9a9bb0)},
};

/// A name, or #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NamedColors) {
        if (name == value) return color;
    }
    if (!value.starts_with('#')) return {};
    std::string digits;
    // Short forms have each digit doubled: "#f80" becomes "ff8800", then gets "ff" as its alpha.
    // Any other count of digits fails the test for 8 below.
    for (const char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
    return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.f);
}

/// "30", "1.5em" or "150%", in ems.
std::optional<float> ParseLength(std::string_view value, float unitsPerEm) {
    float number = 0;
    const char* end = value.data() + value.size();
    const auto [rest, error] = std::from_chars(value.data(), end, number);
    // The finite check is needed because from_chars also reads "inf" and "nan". In "1.5em" the 'e'
    // has no digits after it, so it is not taken as an exponent and "em" remains as the unit.
    if (error != std::errc{} || !std::isfinite(number)) return {};
    const std::string_view unit(rest, end);
    if (unit.empty()) return number / unitsPerEm;
    if (unit == "em") return number;
    if (unit == "%") return number / 100;
    return {};
}

// A value that did not parse leaves the stack alone and makes the whole tag show as text.
template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
}

/// Each kind of tag nests by itself, so tags may close in any order.
class Parser {
public:
    explicit Parser(float unitsPerEm) : unitsPerEm_(unitsPerEm) {}

    std::vector<StyledChar> Parse(std::string_view text) {
        chars_.reserve(text.size());
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
            // After a failed tag only the '<' is consumed, so a real tag inside is still found:
            // "<<b>x" gives a literal '<' and then a bold x.
            if (end != text.npos && ReadTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Append(TakeCodePoint(text), -1);
            }
        }
        return std::move(chars_);
    }

private:
    bool ReadTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (name == "color") return Open(colors_, ParseColor(value));
        if (name == "size") return Open(sizes_, ParseLength(value, unitsPerEm_));
        if (name == "voffset") return Open(rises_, ParseLength(value, unitsPerEm_));
        if (name == "sprite") return ReadSprite(value);
        if (tag == "lt") {
            Append('<', -1);
            return true;
        }
        // From "lt" on, the whole tag is compared and not just the name, so "/color=red" is text.
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (tag == "/voffset") return Close(rises_);
        if (tag != "b" && tag != "/b") return false;
        // Bold is a flag and does not nest: the first closing tag ends it, however many were
        // opened.
        bold_ = tag == "b";
        return true;
    }

    bool ReadSprite(std::string_view value) {
        int index = -1;
        const char* end = value.data() + value.size();
        // A number too large for an int leaves index at -1, so it is refused here along with
        // negative ones and trailing characters.
        if (std::from_chars(value.data(), end, index).ptr != end || index < 0) return false;
        Append(0, index);
        return true;
    }

    void Append(char32_t code, int sprite) {
        StyledChar& added = chars_.emplace_back(StyledChar{.code = code, .sprite = sprite, .bold = bold_});
        if (!colors_.empty()) added.color = colors_.back();
        // The innermost size replaces the outer ones and is not multiplied by them: 50% inside 50%
        // is still 0.5. Negative sizes become 0, while a rise may be negative.
        if (!sizes_.empty()) added.size = std::max(0.f, sizes_.back());
        if (!rises_.empty()) added.rise = rises_.back();
    }

    float unitsPerEm_;
    std::vector<StyledChar> chars_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<float> rises_;
    bool bold_ = false;
};

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, float unitsPerEm) { return Parser(unitsPerEm).Parse(text); }

std::vector<StyledChar> ParsePlain(std::string_view text) {
    std::vector<StyledChar> chars;
    while (!text.empty()) chars.push_back({.code = TakeCodePoint(text)});
    return chars;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Escaping '<' is enough, since a '>' with no tag before it is read as text.
    for (const char c : text) escaped += c == '<' ? std::string_view("<lt>") : std::string_view(&c, 1);
    return escaped;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const StyledChar& styled : ParseMarkup(text, 1)) {
        if (styled.sprite < 0) AppendCodePoint(plain, styled.code);
    }
    return plain;
}

// The text must not be empty. The bytes e2 82 ac give 2, then 0x82, then 0x20ac, as each following
// byte adds six bits.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Refuses stray continuation bytes, leads that could only begin an overlong two-byte form, and
    // leads beyond the Unicode range.
    if (lead < 0xc2 || lead > 0xf4) return '?';
    const int following = lead < 0xe0 ? 1 : (lead < 0xf0 ? 2 : 3);
    char32_t code = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the text, so the next call starts with it and
        // no valid character after it is lost.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

void AppendCodePoint(std::string& text, char32_t code) {
    const int following = code < 0x80 ? 0 : (code < 0x800 ? 1 : (code < 0x10000 ? 2 : 3));
    constexpr unsigned Leads[] = {0, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(Leads[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

}  // namespace qs
