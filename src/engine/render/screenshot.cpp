/*
 * Renders through one offscreen window and its renderer, kept together in a context slot.
 */
#include "engine/render/screenshot.h"

#include "engine/base/context.h"
#include "engine/platform/window.h"

namespace qs {
namespace {

struct OffscreenRenderer {
    // Declared first, so that it is built before the renderer and destroyed after it.
    Window window{{.offscreen = true}};
    Renderer renderer;
};

}  // namespace

RenderStats SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    return Slot<OffscreenRenderer>().renderer.SaveScreenshot(file, width, height);
}

}  // namespace qs
