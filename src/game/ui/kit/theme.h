#pragma once

#include "engine/ui/graphic.h"

/// The colours and measures that all screens share.
namespace qs::Theme {

inline constexpr Color Ink = InkColor;
inline constexpr Color Paper = Color::Hex(0xf7f1e3);
inline constexpr Color White = Color::White;
inline constexpr Color Green = Color::Hex(0x3ccb4e);  ///< Can be bought.
inline constexpr Color Grey = Color::Hex(0x9a9bb0);   ///< Cannot.
inline constexpr Color Gold = Color::Hex(0xffb020);   ///< The main action.
inline constexpr Color Red = Color::Hex(0xf4455a);    ///< Closing, badges, loss.
inline constexpr Color Blue = Color::Hex(0x2f8ff0);
inline constexpr Color Indigo = Color::Hex(0x5b6cf0);
inline constexpr Color Purple = Color::Hex(0x9b5cf6);
inline constexpr Color Orange = Color::Hex(0xf58a2f);

inline constexpr Color Navy = Color::Hex(0x37378a);    ///< Tabs at rest, and pages.
inline constexpr Color Track = Color::Hex(0x2e2b5f);   ///< Behind the fill of a bar.
inline constexpr Color Faded = Color::Hex(0xd8d4c8);   ///< A card that is locked or used up.
inline constexpr Color Muted = Color::Hex(0x74729a);   ///< Lesser text on paper.
inline constexpr Color Gain = Color::Hex(0x1c9e34);    ///< Good news on paper.
inline constexpr Color Yellow = Color::Hex(0xffd83d);  ///< Outlined text that stands out.
inline constexpr Color Sunk = Color::Hex(0xe6dbc2);    ///< A well set into paper, as a list's.
inline constexpr Color Dimmer = Color::Hex(0x17152f, 0.86f);

inline constexpr float Outline = 4;
inline constexpr float Radius = 22;
inline constexpr float Gap = 14;

inline constexpr float TitleSize = 52;
inline constexpr float HeadingSize = 40;
inline constexpr float BodySize = 30;
inline constexpr float SmallSize = 24;
inline constexpr float LeastSize = 20;

}  // namespace qs::Theme
