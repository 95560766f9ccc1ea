#pragma once

#include "engine/ui/font.h"

namespace qs {

/// Scaled to fit a square, in its middle.
Bitmap FitSquare(Bitmap source, int size);

Bitmap TurnLeft(const Bitmap& source);

/// Its average tone becomes `tint`; lights, shades and dark outlines stay what they are.
void Repaint(Bitmap& bitmap, Color tint);

void MakeGrey(Bitmap& bitmap);

/// Draws `top`, which must fit, over `bitmap` with its top left corner at that pixel.
void Overlay(Bitmap& bitmap, const Bitmap& top, int left, int up);

}  // namespace qs
