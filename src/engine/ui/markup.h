#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qs {

/// A character or an inline picture, with what the tags around it say.
struct StyledChar {
    char32_t code = 0;
    /// The number of a `<sprite=N>`, else -1.
    int sprite = -1;
    std::optional<Color> color;
    /// In ems of the text's own size.
    float size = 1;
    float rise = 0;
    bool bold = false;
};

/// Reads `<color>`, `<size>`, `<b>`, `<voffset>`, `<sprite=N>`, and `<lt>`, which stands for a '<'. An unclosed tag
/// lasts to the end, a stray closing tag does nothing, and whatever else stands in angle brackets is text. Plain
/// numbers count `unitsPerEm` to the em.
std::vector<StyledChar> ParseMarkup(std::string_view text, float unitsPerEm);

/// Text that `ParseMarkup` reads as the very characters given, in the style around it: for what came from outside,
/// such as a server's reason, where it stands in a text that has tags of its own.
std::string EscapeMarkup(std::string_view text);

/// Takes every character as it stands.
std::vector<StyledChar> ParsePlain(std::string_view text);

/// The characters alone, without tags and sprites.
std::string StripMarkup(std::string_view text);

/// Takes one character off the front of UTF-8 text. A broken sequence reads as '?'.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t code);

}  // namespace qs
