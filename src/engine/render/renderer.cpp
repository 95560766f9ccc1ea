#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/model_preview.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/render/world_pass.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_renderer.h"

namespace qs {
namespace {

/// What OpenGL ES 3 promises everywhere.
constexpr int SmoothSamples = 4;
constexpr int BytesPerPixel = 4;
constexpr Color Letterbox = Color::Hex(0x14132b);

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](const char* known) { return name.find(known) != name.npos; });
}

void Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Fill(glm::ivec2 corner, glm::ivec2 extent, Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void SaveFramebuffer(const std::filesystem::path& file, glm::ivec2 size) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 8 * BytesPerPixel, SDL_PIXELFORMAT_BGR888), SDL_FreeSurface);
    for (int row = 0; picture && row < size.y; ++row) {
        auto* pixels = static_cast<char*>(picture->pixels) + row * picture->pitch;
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace

struct Renderer::Passes {
    Passes() { world.handsOverEarly = inSoftware; }

    RenderStats DrawFrame(glm::ivec2 size, GLuint framebuffer, bool smoothEdges);
    void DrawPreview(const PreviewSlot& slot, bool smoothEdges);
    void DrawWorld(const View& view, const Environment& environment);

    DrawList list;
    WorldPass world;
    UiRenderer ui;
    RenderTarget multisampled, resolved, previewMultisampled, previewResolved;
    RenderStats stats;
    /// There, smooth edges would cost more than all the rest of the frame.
    bool inSoftware = IsSoftwareRasteriser();
};

void Renderer::Passes::DrawWorld(const View& view, const Environment& environment) {
    list.Begin(view);
    Drawable::DrawAll(list);
    list.End();
    stats.drawCalls += world.Draw(list, environment);
    stats.triangles += list.TriangleCount();
}

void Renderer::Passes::DrawPreview(const PreviewSlot& slot, bool smoothEdges) {
    const glm::ivec2 size{slot.size};
    previewResolved.Bind(size);
    if (smoothEdges) previewMultisampled.Bind(size, SmoothSamples);
    Clear(Color::Clear);
    glViewport(0, 0, size.x, size.y);
    // The light comes over the camera's shoulder, whichever side it looks from.
    const View view = slot.preview->GetView();
    Environment studio;
    studio.toSun = glm::transpose(glm::mat3{view.worldToCamera}) * studio.toSun;
    DrawWorld(view, studio);
    if (smoothEdges) previewMultisampled.CopyTo(previewResolved.Name());
    ui.TakePreview(slot);
}

RenderStats Renderer::Passes::DrawFrame(glm::ivec2 size, GLuint framebuffer, bool smoothEdges) {
    const Rect viewport = Screen::Viewport(size);
    const Ref<Camera> camera = Camera::Main();
    ui.Prepare(CurrentUiView(viewport.Size()), static_cast<bool>(camera));
    stats = {ui.DrawCalls(), ui.Triangles()};
    for (const PreviewSlot& slot : ui.Previews()) DrawPreview(slot, smoothEdges);

    const bool showsWorld = camera && !ui.CoversScreen();
    smoothEdges &= showsWorld;

    if (smoothEdges) {
        multisampled.Bind(size, SmoothSamples);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    const glm::ivec2 corner = viewport.min, extent = viewport.Size();
    const Color background = showsWorld ? camera->environment.fogColor.WithAlpha(1) : Letterbox;
    Clear(extent == size ? background : Letterbox);
    if (extent != size) Fill(corner, extent, background);
    glViewport(corner.x, corner.y, extent.x, extent.y);

    if (showsWorld) {
        DrawWorld(camera->GetView(), camera->environment);
        ui.DrawWorld();
    }
    if (smoothEdges) {
        // Samples resolve only into the same format, which the window's need not be.
        resolved.Bind(size);
        multisampled.CopyTo(resolved.Name());
        if (framebuffer != resolved.Name()) resolved.CopyTo(framebuffer);
    }
    ui.DrawScreen();
    return stats;
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

RenderStats Renderer::Draw(int width, int height) {
    return passes_->DrawFrame({width, height}, 0, Quality::HasSmoothEdges() && !passes_->inSoftware);
}

RenderStats Renderer::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    passes_->resolved.Bind({width, height});
    const RenderStats stats = passes_->DrawFrame({width, height}, passes_->resolved.Name(), true);
    SaveFramebuffer(file, {width, height});
    return stats;
}

}  // namespace qs
