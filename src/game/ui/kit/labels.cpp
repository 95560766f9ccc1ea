/*
 * Builds every label on `Label`, which makes the node and sets the text, and the other functions
 * only change its colour, outline, size or wrapping.
 */
#include "game/ui/kit/labels.h"

namespace qs {

Text& kit::Label(Parent parent, std::string text, float size, std::optional<At> at, TextAnchor alignment) {
    constexpr float LineRoom = 1.3f;
    // Without a place the strip is 1.3 times the font size tall: a size of 30 gets 39.
    Text& label = Area(parent, "Label", at.value_or(At::Strip(size * LineRoom))).Add<Text>();
    label.SetText(std::move(text));
    label.fontSize = size;
    // The lower limit may not exceed the size itself, or a label smaller than `LeastSize` would
    // have a minimum above its own size.
    label.minFontSize = std::min(size, Theme::LeastSize);
    label.alignment = alignment;
    return label;
}

Text& kit::InkLabel(Parent parent, std::string text, float size, std::optional<At> at, TextAnchor alignment) {
    Text& label = Label(parent, std::move(text), size, at, alignment);
    label.color = Theme::Ink;
    // `Note` and `Paragraph` build on this, so they have no outline either.
    label.outline = 0;
    return label;
}

Text& kit::Note(Parent parent, std::string text, float size, std::optional<At> at, TextAnchor alignment) {
    Text& label = InkLabel(parent, std::move(text), size, at, alignment);
    label.color = Theme::Muted;
    return label;
}

Text& kit::Heading(Parent parent, std::string text, std::optional<At> at) {
    return Label(parent, std::move(text), Theme::HeadingSize, at);
}

Text& kit::Paragraph(Parent parent, std::string text, float size, At at, TextAnchor alignment) {
    Text& label = InkLabel(parent, std::move(text), size, at, alignment);
    label.wrap = true;
    return label;
}

}  // namespace qs
