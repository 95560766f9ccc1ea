/*
 * Scenes are drawn into an offscreen window and single pixels are read back, so the colours are
 * chosen to stay distinct after fog and blending. Rows count from the bottom, as OpenGL has them.
 */
#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_preview.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace qs {
namespace {

class RendererTest : public EngineTest {
protected:
    /// Wider than the canvas, which covers the 90 columns in the middle.
    static constexpr glm::ivec2 Size{130, 160};

    static void ExpectPixel(int x, int y, Color expected) {
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
        EXPECT_LT(glm::distance(seen, Vec3(expected.ToVec4())), 0.05f) << "at " << x << ", " << y;
    }

    // Declared before the renderer, so it is built first and destroyed last.
    Window window{{.size = Size, .offscreen = true}};
    Renderer renderer;
    Camera& camera = NewNode().Add<Camera>();
};

TEST_F(RendererTest, DrawsFoggedShapesBeforeTheSkyInsideTheLetterbox) {
    camera.environment = {.skyColor = Color::Green, .fogColor = Color::White, .fogStart = 0, .fogEnd = 20};
    // The front face lies at z = 10, halfway through the fog, so red is mixed evenly with white
    // into (1, 0.5, 0.5).
    AddShape(Scene::Root(), Shape::Box, Color::Red, {1, 0, 11}, {2, 2, 2}).glow = 1;
    renderer.Draw(Size.x, Size.y);
    ExpectPixel(80, 80, {1, 0.5f, 0.5f});
    ExpectPixel(50, 70, Color::White);
    ExpectPixel(65, 158, Color::Green);
    // The canvas leaves (130 - 90) / 2 = 20 columns on either side, and column 5 lies in the left
    // one.
    ExpectPixel(5, 80, Color::Hex(0x14132b));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RendererTest, APreviewShowsItsOwnStageUprightAndTakesItAlong) {
    camera.environment = {.skyColor = Color::Green, .fogColor = Color::Green};
    Node& picture = Canvas::AddScreen(Scene::Root(), "Screen").node().AddChild("Picture");
    picture.SetSize({720, 720});
    auto& preview = picture.Add<ModelPreview>();
    const Ref<Node> stage = preview.Stage();
    AddShape(*stage, Shape::Box, Color::Red, {0, 2, 0}).glow = 1;
    renderer.Draw(Size.x, Size.y);
    // These rows lie 25 above and 25 below the middle. The box stands high on the stage, so a
    // picture drawn upside down would swap the two colours.
    ExpectPixel(65, 105, Color::Red);
    ExpectPixel(65, 55, Color::Green);

    picture.SetActive(false);
    EXPECT_FALSE(stage->IsActive());
    picture.Destroy();
    EXPECT_FALSE(stage);
}

}  // namespace
}  // namespace qs
