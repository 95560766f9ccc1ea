#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/atlas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/painter.h"

namespace qs {

/// A corner of anything on a canvas. One shader draws boxes, letters and pictures, so they all share a draw call.
struct UiVertex {
    enum Kind { Box, Letter, Picture };

    float position[4];
    /// In the atlas; for a box, from its middle.
    float uv[2];
    /// A box's half size less its radius, and the kind.
    float shape[3];
    /// Gain and bias that turn a distance into coverage; then those that turn it into the share of `color`.
    float edges[4];
    std::uint8_t color[4];
    std::uint8_t outlineColor[4];
};

/// Triangles that are drawn in one call.
struct UiBatch {
    /// Only vertex colours: large plain areas are split off, because a software rasteriser fills them far faster.
    bool plain = false;
    bool depthTested = false;
    int firstIndex = 0;
    int indexCount = 0;
};

/// A square of the atlas that has to be filled with a preview before the canvases are drawn. Good for this frame only.
struct PreviewSlot {
    const ModelPreview* preview = nullptr;
    glm::ivec2 corner;
    int size = 0;
};

/// Turns graphics into triangles in clip space. It needs no GL.
class UiMesh final : private Painter {
public:
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
    std::vector<PreviewSlot> previews;

    void Begin(Atlas& atlas, Vec2 pixelSize);
    void AddScreenItem(const UiItem& item);
    void AddWorldSheet(const WorldSheet& sheet);

private:
    /// Keeps the points of the graphic's space where `x * a + y * b + c` is not negative.
    struct HalfPlane {
        float a, b, c;
    };
    /// A rectangle to fill, and how the vertices vary across `frame`.
    struct Quad {
        Rect rect;
        Rect frame;
        Rect uv;
        Color top, bottom;
        UiVertex style;
        bool plain = false;
    };

    void Box(const BoxShape& shape) override;
    void Letter(const LetterShape& shape) override;
    void Picture(const Sprite& sprite, const Rect& square, const Rect& shown, Color tint, bool greyed) override;
    void Preview(const ModelPreview& preview, const Rect& square, Color tint) override;
    void SetSweep(Vec2 center, float fraction) override;
    void SetOffset(Vec2 offset, float degrees) override;
    bool IsLegible(float fontSize) const override;

    void AddItem(const UiItem& item, const Mat4& toClip);
    void SetMatrix(const Mat4& matrix);
    void AddWithPlainMiddle(Quad quad, const Rect& middle);
    void AddQuad(const Quad& quad);
    void AddPolygon(const Quad& quad, std::initializer_list<HalfPlane> cuts);
    void AddVertex(const Quad& quad, float x, float y);

    Atlas* atlas_ = nullptr;
    Vec2 pixelSize_;
    Mat4 screenToClip_{1};
    bool depthTested_ = false;

    // Of the graphic being drawn.
    Mat4 graphicMatrix_{1};
    Mat4 matrix_{1};
    float alpha_ = 1;
    float pixelsPerUnit_ = 1;
    std::optional<Rect> clip_;
    std::vector<HalfPlane> clipPlanes_;
    Vec2 sweepCenter_;
    float sweep_ = 1;
};

}  // namespace qs
