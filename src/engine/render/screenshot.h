#pragma once

#include <filesystem>

#include "engine/render/renderer.h"

namespace qs {

/// Saves a picture of the running engine as a PNG file, for a program that has no window. It needs no display.
RenderStats SaveScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace qs
