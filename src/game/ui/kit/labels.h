#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "game/ui/kit/place.h"
#include "game/ui/kit/theme.h"

// Every label shrinks to fit its place. Without a place it is one line as wide as its parent.
namespace qs {

/// Short for the alignments that labels mostly have.
namespace Align {
inline constexpr TextAnchor Left = TextAnchor::MiddleLeft;
inline constexpr TextAnchor Center = TextAnchor::MiddleCenter;
inline constexpr TextAnchor Right = TextAnchor::MiddleRight;
}  // namespace Align

namespace kit {

/// White with an ink outline: for colour, and over the world.
Text& Label(Parent parent, std::string text = "", float size = Theme::BodySize, std::optional<At> at = {},
            TextAnchor alignment = Align::Center);

/// Plain ink: for paper and white cards.
Text& InkLabel(Parent parent, std::string text = "", float size = Theme::BodySize, std::optional<At> at = {},
               TextAnchor alignment = Align::Center);

/// Lesser text on paper.
Text& Note(Parent parent, std::string text = "", float size = Theme::SmallSize, std::optional<At> at = {},
           TextAnchor alignment = Align::Center);

/// A large `Label`.
Text& Heading(Parent parent, std::string text = "", std::optional<At> at = {});

/// Ink text that wraps. For an outlined one, set `wrap` on a `Label`.
Text& Paragraph(Parent parent, std::string text = "", float size = Theme::BodySize, At at = At::Fill(),
                TextAnchor alignment = Align::Center);

}  // namespace kit
}  // namespace qs
