/*
 * Draws a frame in two steps: Prepare lays out the canvases and gathers what the main camera sees,
 * and Send turns that into OpenGL calls. Send draws the previews first, then the world, then the
 * canvases on the screen. The world goes through a multisampled target when edges are smoothed.
 * Both steps share the frame record and the world pass's buffers, so Prepare must come before each
 * Send.
 */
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
    // Needs a current OpenGL context, so a Renderer can only be made once there is one.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](const char* known) { return name.find(known) != name.npos; });
}

void Clear(Color color) {
    // A scissor or depth mask left on by earlier drawing would limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Fill(glm::ivec2 corner, glm::ivec2 extent, Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    glClearColor(color.r, color.g, color.b, color.a);
    // Depth needs no clearing here, as Clear has already done the whole target.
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
    // Members are initialised before this body runs, so inSoftware is already set although it is
    // declared last.
    Passes() { world.handsOverEarly = inSoftware; }

    void Prepare(glm::ivec2 size);
    RenderStats Send(GLuint framebuffer, bool smoothEdges);
    void DrawPreview(const PreviewSlot& slot, bool smoothEdges);
    /// What the main camera sees, and the canvases, laid out by `Prepare`.
    struct Frame {
        glm::ivec2 size{};
        Rect viewport;
        View view;
        Environment environment;
        // While false, the view and environment are left over from an earlier frame and must not
        // be used.
        bool showsWorld = false;
    };

    Frame frame;
    // Two lists, so that the main one survives the previews and can be gathered again.
    DrawList list, previewList;
    WorldPass world;
    UiRenderer ui;
    RenderTarget multisampled, resolved, previewMultisampled, previewResolved;
    /// There, smooth edges would cost more than all the rest of the frame.
    bool inSoftware = IsSoftwareRasteriser();
};

void Renderer::Passes::Prepare(glm::ivec2 size) {
    const Ref<Camera> camera = Camera::Main();
    frame.size = size;
    frame.viewport = Screen::Viewport(size);
    ui.Prepare(CurrentUiView(frame.viewport.Size()), static_cast<bool>(camera));
    // Asked only after the canvases are laid out. When they hide the world, gathering and drawing
    // it are skipped.
    frame.showsWorld = camera && !ui.CoversScreen();
    if (!frame.showsWorld) return;
    frame.view = camera->GetView();
    frame.environment = camera->environment;
    list.Begin(frame.view);
    Drawable::DrawAll(list);
    list.End();
    world.Gather(list);
}

void Renderer::Passes::DrawPreview(const PreviewSlot& slot, bool smoothEdges) {
    const glm::ivec2 size{slot.size};
    // Bound even when edges are smoothed, so that it has its size before the samples are copied
    // into it.
    previewResolved.Bind(size);
    if (smoothEdges) previewMultisampled.Bind(size, SmoothSamples);
    Clear(Color::Clear);
    glViewport(0, 0, size.x, size.y);
    // The light comes over the camera's shoulder, whichever side it looks from.
    const View view = slot.preview->GetView();
    Environment studio;
    // The transpose of a rotation is its inverse, so this turns the default sun direction from the
    // camera's space into the world's.
    studio.toSun = glm::transpose(glm::mat3{view.worldToCamera}) * studio.toSun;
    previewList.Begin(view);
    Drawable::DrawAll(previewList);
    previewList.End();
    world.Gather(previewList);
    world.Draw(previewList, studio);
    if (smoothEdges) previewMultisampled.CopyTo(previewResolved.Name());
    ui.TakePreview(slot);
}

RenderStats Renderer::Passes::Send(GLuint framebuffer, bool smoothEdges) {
    // The drawing inside previews is not added to these figures.
    RenderStats stats{ui.DrawCalls(), ui.Triangles()};
    const bool showsWorld = frame.showsWorld;
    // A preview's list takes the place of the main one in the world's buffers, which are gathered again after it.
    for (const PreviewSlot& slot : ui.Previews()) DrawPreview(slot, smoothEdges);
    if (showsWorld && !ui.Previews().empty()) world.Gather(list);
    // Comes after the previews, which are smoothed even when no world is shown.
    smoothEdges &= showsWorld;

    if (smoothEdges) {
        multisampled.Bind(frame.size, SmoothSamples);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    const glm::ivec2 corner = frame.viewport.min, extent = frame.viewport.Size();
    const Color background = showsWorld ? frame.environment.fogColor.WithAlpha(1) : Letterbox;
    // With bars at the sides, the whole target gets their colour first and Fill then paints the
    // viewport; otherwise one clear is enough.
    Clear(extent == frame.size ? background : Letterbox);
    if (extent != frame.size) Fill(corner, extent, background);
    glViewport(corner.x, corner.y, extent.x, extent.y);

    if (showsWorld) {
        stats.drawCalls += world.Draw(list, frame.environment);
        stats.triangles += list.TriangleCount();
        // Drawn before the samples are resolved, so canvases in the world are smoothed with it.
        // Those on the screen come after and go straight into the final framebuffer.
        ui.DrawWorld();
    }
    if (smoothEdges) {
        // Samples resolve only into the same format, which the window's need not be.
        resolved.Bind(frame.size);
        multisampled.CopyTo(resolved.Name());
        // Skipped for screenshots, where the resolved target is itself the destination.
        if (framebuffer != resolved.Name()) resolved.CopyTo(framebuffer);
    }
    ui.DrawScreen();
    // The driver starts painting now, rather than when the picture is shown.
    glFlush();
    return stats;
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Prepare(int width, int height) { passes_->Prepare({width, height}); }

// Framebuffer 0 is the window's own.
RenderStats Renderer::Send() { return passes_->Send(0, Quality::HasSmoothEdges() && !passes_->inSoftware); }

RenderStats Renderer::Draw(int width, int height) {
    Prepare(width, height);
    return Send();
}

RenderStats Renderer::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    passes_->Prepare({width, height});
    // Gives the target its size beforehand, as Send draws straight into it when no world is shown.
    passes_->resolved.Bind({width, height});
    // Edges are smoothed here whatever the quality level, and with a software rasteriser too.
    const RenderStats stats = passes_->Send(passes_->resolved.Name(), true);
    SaveFramebuffer(file, {width, height});
    return stats;
}

}  // namespace qs
