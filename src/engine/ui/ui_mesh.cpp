/*
 * Turns graphics into vertices and indices, split into batches by the state they need. Begin
 * clears the lists; AddScreenItem and AddWorldSheet then set depth testing and clip, and AddItem
 * sets matrix, scale and opacity before it lets the graphic draw itself. The graphic calls back
 * through Box, Letter, Picture and Preview, which reduce shapes to quads with a shader style.
 * AddQuad cuts these by the sweep and AddPolygon by the mask, and the corners left become vertices
 * in clip space. Items are written in the order they are added, so those behind must come first.
 */
#include "engine/ui/ui_mesh.h"

#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

/// The width of a smoothed edge.
constexpr float EdgePixels = 1.35f;
constexpr float LeastTextPixels = 3;
/// From this many pixels on, a plain area is worth a draw call of its own.
constexpr float PlainPixels = 75'000;
/// In ems: an outline reaches this far under its letter, so that no gap shows between them.
constexpr float OutlineOverlap = 0.03f;
constexpr float WidestOutline = 0.18f;
/// A quad cut by four sides of a mask and two of a sweep.
constexpr int MaxCorners = 12;

struct Point {
    float x, y;
};

// The colour is premultiplied by its opacity: pure red at half opacity becomes 128, 0, 0, 128.
void Pack(std::uint8_t (&bytes)[4], const Color& color, float alpha) {
    const float opacity = Clamp01(color.a * alpha) * 255;
    bytes[0] = static_cast<std::uint8_t>(Clamp01(color.r) * opacity + 0.5f);
    bytes[1] = static_cast<std::uint8_t>(Clamp01(color.g) * opacity + 0.5f);
    bytes[2] = static_cast<std::uint8_t>(Clamp01(color.b) * opacity + 0.5f);
    bytes[3] = static_cast<std::uint8_t>(opacity + 0.5f);
}

/// Sets a gain and a bias under which a distance goes from 0 to 1 over `width`, passing a half at `middle`.
void SetRamp(float* ramp, float middle, float width) {
    // A middle of 10 and a width of 4 give a gain of 0.25 and a bias of -2: 8 maps to 0, 10 to 0.5
    // and 12 to 1. The width must not be 0.
    ramp[0] = 1 / width;
    ramp[1] = 0.5f - middle / width;
}

}  // namespace

void UiMesh::Begin(Atlas& atlas, Vec2 pixelSize) {
    // Only the address is kept, so the atlas must live until the last item is added.
    atlas_ = &atlas;
    pixelSize_ = pixelSize;
    const Vec2 scale = 2.f / Screen::Size();
    // Takes the canvas to the range from -1 to 1: at a width of 720, x = 360 becomes 0.
    screenToClip_ = {Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
    vertices.clear();
    indices.clear();
    batches.clear();
    previews.clear();
}

void UiMesh::AddScreenItem(const UiItem& item) {
    depthTested_ = false;
    clip_.reset();
    // A clip that holds the whole screen cuts nothing that could be seen, so no planes are made
    // for it.
    if (!Encloses(item.scope.clip, Screen::Bounds())) {
        clip_ = TransformRect(screenToClip_, item.scope.clip);
        // What lies well outside its mask, like most rows of a long list, is not even laid out.
        constexpr float Overhang = 100;
        if (IsEmpty(Intersect(Inset(Screen::RectOf(item.graphic->node()), -Overhang), item.scope.clip))) return;
    }
    AddItem(item, screenToClip_);
}

void UiMesh::AddWorldSheet(const WorldSheet& sheet) {
    depthTested_ = !sheet.canvas->alwaysOnTop;
    // Drops the clip that the last screen item may have left.
    clip_.reset();
    for (const UiItem& item : sheet.items) AddItem(item, sheet.toClip);
}

void UiMesh::AddItem(const UiItem& item, const Mat4& toClip) {
    graphicMatrix_ = toClip * item.graphic->node().WorldMatrix();
    // The w of the node's origin: 1 on the screen, and 0 or less behind a perspective camera.
    const float depth = graphicMatrix_[3].w;
    if (depth <= 0) return;
    const Vec2 toPixels = pixelSize_ / (2 * depth);
    // The geometric mean of the scales along both axes: 4 and 1 give 2. One value serves the whole
    // graphic, for edge widths and picture sizes alike.
    pixelsPerUnit_ =
        std::sqrt(glm::length(Vec2(graphicMatrix_[0]) * toPixels) * glm::length(Vec2(graphicMatrix_[1]) * toPixels));
    // Written as a negation so that NaN is dropped too. The edge widths divide by this scale.
    if (!(pixelsPerUnit_ > 1e-4f)) return;

    alpha_ = item.scope.alpha;
    // A sweep set by the graphic before must not cut this one.
    sweep_ = 1;
    SetMatrix(graphicMatrix_);
    item.graphic->Draw(*this);
}

void UiMesh::SetMatrix(const Mat4& matrix) {
    matrix_ = matrix;
    clipPlanes_.clear();
    for (int axis = 0; clip_ && axis < 2; ++axis) {
        // For a local point, a * x + b * y + c is its clip coordinate on this axis, so quads can
        // be cut in local units, and the planes must be remade with each matrix. There is no
        // division by w: only screen items have a clip, and their w is 1.
        const float a = matrix[0][axis], b = matrix[1][axis], c = matrix[3][axis];
        clipPlanes_.push_back({a, b, c - clip_->min[axis]});
        clipPlanes_.push_back({-a, -b, clip_->max[axis] - c});
    }
}

void UiMesh::SetOffset(Vec2 offset, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // Builds on graphicMatrix_ rather than matrix_, so each call replaces the offset before it.
    SetMatrix(graphicMatrix_ * Mat4(Vec4(cosine, sine, 0, 0), Vec4(-sine, cosine, 0, 0), Vec4(0), Vec4(offset, 0, 1)));
}

void UiMesh::SetSweep(Vec2 center, float fraction) {
    sweepCenter_ = center;
    sweep_ = fraction;
}

bool UiMesh::IsLegible(float fontSize) const { return fontSize * pixelsPerUnit_ >= LeastTextPixels; }

void UiMesh::Box(const BoxShape& shape) {
    const bool hasOutline = shape.outline > 0 && shape.outlineColor.a > 0;
    if (IsEmpty(shape.rect) || (shape.top.a <= 0 && shape.bottom.a <= 0 && !hasOutline)) return;
    const Vec2 half = shape.rect.Size() * 0.5f;
    // A box of 100 by 40 with a radius of 30 gets 20, which makes its ends half circles.
    const float radius = std::min({shape.radius, half.x, half.y});
    const float softness = std::min({shape.softness, half.x, half.y});
    const float edge = EdgePixels / pixelsPerUnit_;

    // The quad is half an edge larger than the shape, to hold the outer half of the smoothed edge.
    // The frame stays the shape's own, so positions in the shader do not shift.
    Quad quad{.rect = Inset(shape.rect, -edge / 2),
              .frame = shape.rect,
              .uv = {-half, half},
              .top = shape.top,
              .bottom = shape.bottom,
              .style = {.shape = {half.x - radius, half.y - radius, UiVertex::Box}, .edges = {0, 1, 0, 1}}};
    // The shader measures inwards from the corners' centres.
    SetRamp(quad.style.edges, softness / 2 - radius, std::max(softness, edge));
    if (hasOutline) {
        // With a radius of 10, an outline of 4 and no inner softness the ramp's middle is at -6,
        // which is 4 inside the side at -10.
        const float inner = shape.outline + shape.innerSoftness / 2;
        SetRamp(quad.style.edges + 2, inner - radius, std::max(shape.innerSoftness, edge));
        Pack(quad.style.outlineColor, shape.outlineColor, alpha_);
    }

    // How far in from the sides softness, outline and smoothing can still change the colour.
    const float band = std::max(softness, hasOutline ? shape.outline + shape.innerSoftness : 0) + edge;
    // A round corner cuts about 0.3 of its radius off each side of the square that fits inside it.
    // A band of 10 and a radius of 40 give an inset of 10 + 9 = 19.
    const Rect middle = Inset(shape.rect, band + 0.3f * std::max(0.f, radius - band));
    const Vec2 pixels = middle.Size() * pixelsPerUnit_;
    if (IsEmpty(middle) || pixels.x * pixels.y < PlainPixels || depthTested_) return AddQuad(quad);
    AddWithPlainMiddle(quad, middle);
}

void UiMesh::AddWithPlainMiddle(Quad quad, const Rect& middle) {
    const Rect outer = quad.rect;
    // Bottom and top at full width, then left and right between them. They meet without
    // overlapping, since a translucent box would show an overlap as a darker or denser strip. All
    // keep the same frame, so gradient and corners run on across the seams.
    for (const Rect& side : {Rect{outer.min, {outer.max.x, middle.min.y}}, Rect{{outer.min.x, middle.max.y}, outer.max},
                             Rect{{outer.min.x, middle.min.y}, {middle.min.x, middle.max.y}},
                             Rect{{middle.max.x, middle.min.y}, {outer.max.x, middle.max.y}}}) {
        quad.rect = side;
        AddQuad(quad);
    }
    quad.rect = middle;
    quad.plain = true;
    // A box with nothing but an outline has an empty middle.
    if (quad.top.a > 0 || quad.bottom.a > 0) AddQuad(quad);
}

void UiMesh::Letter(const LetterShape& shape) {
    const Atlas::Region& region = atlas_->Letter(shape.code);
    if (IsEmpty(region.bounds) || shape.size <= 0) return;

    // In the units of the field, where the letter's edge is at a half.
    constexpr float PerEm = 0.5f / DistanceField::Reach;
    const float edge = PerEm * EdgePixels / (shape.size * pixelsPerUnit_);
    const float reach = std::min(shape.growth + shape.outline, WidestOutline);
    // The field's value at the rim, lower the further the shape reaches out. It stays half an edge
    // above 0 where it can, so that the ramp has room to fall to nothing.
    const float level = std::max(0.5f - reach * PerEm, std::min(edge / 2, 0.5f));

    const Rect frame{shape.pen + region.bounds.min * shape.size, shape.pen + region.bounds.max * shape.size};
    // The outer margin where the field is still below the ramp, and so shows nothing, is cut from
    // the quad.
    const float unused = std::max(0.f, level - edge / 2) / PerEm * shape.size;
    Quad quad{.rect = Inset(frame, unused),
              .frame = frame,
              .uv = region.uv,
              .top = shape.color,
              .bottom = shape.color,
              .style = {.shape = {0, 0, UiVertex::Letter}, .edges = {0, 1, 0, 1}}};
    SetRamp(quad.style.edges, level, edge);
    if (shape.outline > 0 && shape.color.a * alpha_ < 1) {
        // A fading letter must not show its outline through itself, so the outline is hollow.
        Pack(quad.style.outlineColor, shape.color, alpha_);
        // Ends the ring slightly inside the rim of the grown letter. The fill is then cleared, so
        // only the ring shows. An opaque outline stays solid, as the letter drawn later covers its
        // middle.
        SetRamp(quad.style.edges + 2, 0.5f + (OutlineOverlap - shape.growth) * PerEm, edge);
        quad.top = quad.bottom = Color::Clear;
    }
    AddQuad(quad);
}

void UiMesh::Picture(const Sprite& sprite, const Rect& square, const Rect& shown, Color tint, bool greyed) {
    if (IsEmpty(shown) || tint.a <= 0) return;
    const Atlas::Region& region = atlas_->Picture(sprite, square.Size().x * pixelsPerUnit_, greyed);
    if (IsEmpty(region.bounds)) return;
    // The frame is the whole square, so a smaller shown part crops the picture instead of
    // squeezing it.
    AddQuad({shown, square, region.uv, tint, tint, {.shape = {0, 0, UiVertex::Picture}, .edges = {0, 1, 0, 1}}});
}

void UiMesh::Preview(const ModelPreview& preview, const Rect& square, Color tint) {
    if (IsEmpty(square) || tint.a <= 0) return;
    const int size = Atlas::BlankSize(square.Size().x * pixelsPerUnit_);
    // The number of earlier previews of this size picks the region: the first gets 0 and the next
    // 1, so no two share one.
    const auto sameSize = std::ranges::count(previews, size, &PreviewSlot::size);
    const Atlas::Region& region = atlas_->Blank(size, static_cast<int>(sameSize));
    if (IsEmpty(region.bounds)) return;
    // Keeps the address of the preview, which must outlive this list, and the region's corner in
    // atlas pixels.
    previews.push_back({&preview, glm::round(region.uv.min * float{Atlas::Size}), size});
    AddQuad({square, square, region.uv, tint, tint, {.shape = {0, 0, UiVertex::Picture}, .edges = {0, 1, 0, 1}}});
}

void UiMesh::AddQuad(const Quad& quad) {
    if (sweep_ >= 1) return AddPolygon(quad, {});
    // The side of a line through the centre that lies clockwise of a clock's hand at so many turns.
    const auto clockwiseOf = [this](float turns) {
        const float a = std::cos(2 * Pi * turns), b = -std::sin(2 * Pi * turns);
        return HalfPlane{a, b, -a * sweepCenter_.x - b * sweepCenter_.y};
    };
    // Half planes cannot leave more than half a turn in one piece. A sweep of 0.75 adds the right
    // half whole, then the left half cut down to the quarter from six to nine o'clock.
    if (sweep_ > 0.5f) AddPolygon(quad, {clockwiseOf(0)});
    AddPolygon(quad, {clockwiseOf(sweep_ > 0.5f ? 0.5f : 0), clockwiseOf(sweep_ + 0.5f)});
}

void UiMesh::AddPolygon(const Quad& quad, std::initializer_list<HalfPlane> cuts) {
    const Rect& rect = quad.rect;
    Point corners[MaxCorners] = {
        {rect.min.x, rect.min.y}, {rect.max.x, rect.min.y}, {rect.max.x, rect.max.y}, {rect.min.x, rect.max.y}};
    int count = 4;
    const auto cut = [&](const HalfPlane& plane) {
        Point kept[MaxCorners];
        int keptCount = 0;
        // A cut adds at most one corner to a convex shape, so two for the sweep and four for the
        // mask make 10 of the 4, within MaxCorners.
        for (int i = 0; i < count && keptCount + 2 <= MaxCorners; ++i) {
            const Point from = corners[i], to = corners[(i + 1) % count];
            const float start = from.x * plane.a + from.y * plane.b + plane.c;
            const float end = to.x * plane.a + to.y * plane.b + plane.c;
            if (start >= 0) kept[keptCount++] = from;
            if ((start >= 0) == (end >= 0)) continue;
            // The ends lie on different sides, so the divisor is not 0. Values of 3 and -1 put the
            // crossing at 0.75 of the way.
            const float t = start / (start - end);
            kept[keptCount++] = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        }
        std::copy_n(kept, count = keptCount, corners);
    };
    for (const HalfPlane& plane : cuts) cut(plane);
    for (const HalfPlane& plane : clipPlanes_) cut(plane);
    if (count < 3) return;

    // Only the last batch can be extended: adding to an earlier one would paint this quad beneath
    // what came between.
    if (batches.empty() || batches.back().plain != quad.plain || batches.back().depthTested != depthTested_) {
        batches.push_back({quad.plain, depthTested_, Count(indices)});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < count; ++i) AddVertex(quad, corners[i].x, corners[i].y);
    // A fan from the first corner suffices because the cuts leave the shape convex: 5 corners make
    // 3 triangles.
    for (int i = 2; i < count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    batches.back().indexCount += 3 * (count - 2);
}

void UiMesh::AddVertex(const Quad& quad, float x, float y) {
    UiVertex& vertex = vertices.emplace_back(quad.style);
    const float* matrix = &matrix_[0].x;
    // The local z is 0, so the matrix's third column is left out. The position keeps its w for the
    // GPU to divide by.
    for (int i = 0; i < 4; ++i) vertex.position[i] = matrix[i] * x + matrix[4 + i] * y + matrix[12 + i];

    // Measured within the frame, not the quad's rectangle, so a cut or trimmed quad keeps its part
    // of the texture and gradient.
    const float across = (x - quad.frame.min.x) / (quad.frame.max.x - quad.frame.min.x);
    const float up = (y - quad.frame.min.y) / (quad.frame.max.y - quad.frame.min.y);
    vertex.uv[0] = quad.uv.min.x + (quad.uv.max.x - quad.uv.min.x) * across;
    vertex.uv[1] = quad.uv.min.y + (quad.uv.max.y - quad.uv.min.y) * up;
    Pack(vertex.color, Lerp(quad.bottom, quad.top, up), alpha_);
}

}  // namespace qs
