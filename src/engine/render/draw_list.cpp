/*
 * Gathers what one camera sees in a frame and sorts it into instanced batches, one merged opaque
 * geometry and one translucent geometry. Begin must come first, since the adding calls cull
 * against the planes and depth axis that it derives from the view. Opaque copies then wait in a
 * batch for their mesh, while translucent shapes are baked at once into world-space triangles, one
 * layer to a shape. End merges the cheapest batches, splits off copies of large meshes, sorts and
 * drops hidden triangles. Batches point to their meshes without owning them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/render/quality.h"

namespace qs {
namespace {

constexpr Color ShadowColor{0.12f, 0.1f, 0.24f, 0.3f};
constexpr float ShadowHeight = 0.04f;
constexpr float ChevronSlant = 1.2f;
/// Small things are lost in the fog sooner: a speck at this share of the range, and from this radius up at all of it.
constexpr float SpeckRange = 0.5f;
constexpr float FullRangeRadius = 4;
constexpr float Farthest = std::numeric_limits<float>::max();

float LargestScale(const Mat4& transform) {
    const auto squared = [&](int axis) { return glm::dot(transform[axis], transform[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

Vec3 PositionOf(const Instance& instance) { return {instance.rows[0].w, instance.rows[1].w, instance.rows[2].w}; }

Vec3 InWorld(const Instance& instance, Vec3 point) {
    const Vec4 local{point, 1};
    return {glm::dot(instance.rows[0], local), glm::dot(instance.rows[1], local), glm::dot(instance.rows[2], local)};
}

bool IsLarge(const Batch& batch) { return batch.mesh->radius >= DrawList::LargeRadius; }

/// A point of the world in a copy's own space, multiplied by the determinant, which w holds. Unlike the inverse, that
/// exists for a flattened copy, and turns a mirrored one inside out as the graphics card does.
Vec4 InSpaceOf(const Instance& instance, Vec3 point) {
    const auto& [a, b, c] = instance.rows;
    const Vec3 x{a.x, b.x, c.x}, y{a.y, b.y, c.y}, z{a.z, b.z, c.z};
    const Vec3 offset = point - PositionOf(instance);
    // A copy scaled by 2 and seen from 4 units along x gives x = 4 * 4 = 16 and w = 8, which
    // stands for 16 / 8 = 2 in the mesh's space. Callers use only the sign of a plane's product
    // with this, so they need no division.
    return {glm::dot(glm::cross(y, z), offset), glm::dot(glm::cross(z, x), offset), glm::dot(glm::cross(x, y), offset),
            glm::dot(glm::cross(x, y), z)};
}

/// A square that fades out towards the rim of the circle inside it.
void AddSoftQuad(Geometry& geometry, Vec3 center, Vec3 right, Vec3 up, Color color) {
    for (Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        geometry.vertices.push_back(MakeVertex(center + right * corner.x + up * corner.y, Axis::Up, color, 1, corner));
    geometry.CloseQuad();
}

}  // namespace

void DrawList::Begin(const View& view) {
    view_ = view;
    cameraToWorld_ = glm::inverse(view.worldToCamera);
    const Mat4 rows = glm::transpose(view.projection * view.worldToCamera);
    // The left, right, bottom, top and near planes, pointing inwards. There is no far plane: only
    // the fog range cuts by distance.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};
    // With normals of length 1 a plane's product is a distance, which can be compared with a
    // radius.
    for (Vec4& plane : planes_) plane /= glm::length(Vec3{plane});
    shadows_ = Quality::HasShadows();

    for (auto& batches : batches_) {
        // This must come before the clearing: a batch that is empty here got no copy in the last
        // frame and goes, while the others keep their memory for reuse.
        std::erase_if(batches, [](const auto& entry) { return entry.second.instances.empty(); });
        for (auto& [mesh, batch] : batches) batch.instances.clear();
    }
    drawn_.clear();
    aloneUsed_ = 0;
    merged_.Clear();
    translucent_.Clear();
    layers_.clear();
}

// Measured along the camera's forward axis, not as a straight distance; negative behind the
// camera.
float DrawList::DepthOf(Vec3 position) const { return glm::dot(position - Eye(), Vec3{cameraToWorld_[2]}); }

bool DrawList::IsVisible(Vec3 center, float radius, bool fogged) const {
    // A sphere of radius 2 is halfway to FullRangeRadius and is kept up to 0.75 of the range; a
    // preview uses the whole range for any size.
    const float range = view_.range * (view_.isPreview ? 1 : Lerp(SpeckRange, 1, radius / FullRangeRadius));
    if (fogged && DepthOf(center) - radius > range) return false;
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(Vec3{plane}, center) + plane.w >= -radius; });
}

void DrawList::Add(const Mesh& mesh, const Mat4& transform, const Paint& paint) {
    const Vec3 center{transform * Vec4{mesh.center, 1}};
    const float radius = mesh.radius * LargestScale(transform);
    // Written as a negation so that a NaN radius is refused along with zero.
    if (!(radius > 0) || paint.color.a <= 0 || !IsVisible(center, radius, paint.fogged)) return;

    const float depth = DepthOf(center);
    // A see-through paint makes the solid part translucent too; both parts then share one layer,
    // sorted by the depth of the centre.
    if (paint.color.a < 1)
        translucent_.Append(mesh.solid, transform, paint.color, paint.glow, paint.flash);
    else if (!mesh.solid.IsEmpty())
        AddInstance(mesh, transform, paint, std::max(depth, 0.f) + radius);
    if (!mesh.translucent.IsEmpty())
        translucent_.Append(mesh.translucent, transform, paint.color, paint.glow, paint.flash);
    CloseLayer(depth);
}

void DrawList::AddInstance(const Mesh& mesh, const Mat4& transform, const Paint& paint, float depth) {
    const bool textured = paint.texture != Texture::None;
    Batch& batch = batches_[textured][&mesh];
    if (batch.instances.empty()) {
        batch.mesh = &mesh;
        batch.textured = textured;
        batch.mergeable = !textured;
        batch.nearest = depth;
    }
    // One copy without fog keeps the whole batch from being merged, since baked vertices carry
    // colour, glow and flash but neither fog nor texture.
    batch.mergeable &= paint.fogged;
    batch.nearest = std::min(batch.nearest, depth);
    // Transposing puts the rows where glm keeps columns. The fourth, taken to be 0, 0, 0, 1, is
    // left out, and Merge puts it back.
    const Mat4 rows = glm::transpose(transform);
    batch.instances.push_back({
        .rows = {rows[0], rows[1], rows[2]},
        .color = paint.color.ToVec4(),
        .finish = {paint.glow, paint.flash, paint.fogged ? 1 : 0,
                   paint.texture == Texture::Chevrons ? ChevronSlant : 0},
        .texture = {paint.tiling, glm::fract(paint.textureOffset)},
    });
}

void DrawList::AddShadow(Vec3 position, float radius, float strength) {
    position.y = ShadowHeight;
    if (!shadows_ || view_.isPreview || !(radius > 0) || !IsVisible(position, radius)) return;
    Color color = ShadowColor;
    color.a *= strength;
    AddSoftQuad(translucent_, position, {radius, 0, 0}, {0, 0, radius}, color);
    // The greatest depth sorts shadows before everything else translucent, so that they are
    // painted under it.
    CloseLayer(Farthest);
}

void DrawList::AddBlot(Vec3 position, float size, Color color) {
    const float radius = size / 2;
    if (!IsVisible(position, radius)) return;
    AddSoftQuad(translucent_, position, Vec3{cameraToWorld_[0]} * radius, Vec3{cameraToWorld_[1]} * radius, color);
    CloseLayer(DepthOf(position));
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points) {
    if (points.size() < 2) return;
    const Vec3 middle = points[points.size() / 2].position;
    float radius = 0;
    for (const RibbonPoint& point : points)
        radius = std::max(radius, glm::distance(point.position, middle) + point.width);
    if (!IsVisible(middle, radius)) return;

    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 across = glm::cross(along, point.position - Eye());
        // The floor on the length avoids dividing by zero where the band runs straight at the eye;
        // there its width shrinks to nothing.
        const Vec3 side = across * (point.width / 2 / std::max(glm::length(across), 1e-6f));
        const auto left = static_cast<std::uint32_t>(translucent_.vertices.size());
        translucent_.vertices.push_back(MakeVertex(point.position - side, Axis::Up, point.color, 1, {-1, 0}));
        translucent_.vertices.push_back(MakeVertex(point.position + side, Axis::Up, point.color, 1, {1, 0}));
        // Each point after the first joins its two vertices to the two before: with left at 2, the
        // triangles are 0, 2, 3 and 0, 3, 1.
        if (i > 0)
            translucent_.indices.insert(translucent_.indices.end(),
                                        {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    CloseLayer(DepthOf(middle));
}

void DrawList::CloseLayer(float depth) {
    // A layer starts where the last one ended, so each shape must be closed before the next is
    // appended. When nothing was appended, as for a wholly opaque mesh, no layer is made.
    const std::size_t begin = layers_.empty() ? 0 : layers_.back().end;
    if (begin < translucent_.indices.size()) layers_.push_back({depth, begin, translucent_.indices.size()});
}

void DrawList::End() {
    for (auto& batches : batches_) {
        for (auto& [mesh, batch] : batches)
            if (!batch.instances.empty()) drawn_.push_back(&batch);
    }
    // Sorted downwards, this puts batches that cannot be merged first and the mergeable ones with
    // the fewest vertices last; 5 copies of 24 vertices weigh 120.
    const auto worth = [](const Batch* batch) {
        const std::size_t vertices = batch->instances.size() * batch->mesh->solid.vertices.size();
        return std::tuple{!batch->mergeable, vertices, batch->nearest};
    };
    std::ranges::sort(drawn_, std::greater{}, worth);
    // Of 30 mergeable batches the last two are merged. Once the last one cannot be merged, none of
    // the others can either.
    for (; drawn_.size() > MaxBatches && drawn_.back()->mergeable; drawn_.pop_back()) Merge(*drawn_.back());
    // This can take the number of batches above MaxBatches again, and must come before the next
    // sort because it changes nearest.
    DrawLargeCopiesAlone();
    std::ranges::sort(drawn_, {}, &Batch::nearest);
    for (Batch* batch : drawn_) {
        // What is hidden by a nearer copy is then not painted first.
        std::ranges::sort(batch->instances, {}, [this](const Instance& copy) { return DepthOf(PositionOf(copy)); });
        KeepShownTriangles(*batch);
    }
    SortTranslucent();
}

void DrawList::DrawLargeCopiesAlone() {
    const std::size_t batches = drawn_.size();
    for (std::size_t i = 0; i < batches; ++i) {
        Batch& batch = *drawn_[i];
        if (!IsLarge(batch) || batch.instances.size() > MostCopiesDrawnAlone) continue;
        for (; batch.instances.size() > 1; batch.instances.pop_back()) {
            // Batches left from earlier frames are used again, so their fields are set anew here;
            // nearest follows below, and indices in KeepShownTriangles.
            if (aloneUsed_ == alone_.size()) alone_.emplace_back();
            Batch& alone = alone_[aloneUsed_++];
            alone.mesh = batch.mesh;
            alone.textured = batch.textured;
            alone.mergeable = false;
            alone.instances.assign(1, batch.instances.back());
            drawn_.push_back(&alone);
        }
    }
    // Each is now sorted by its own copy's far side.
    for (Batch* batch : drawn_) {
        if (IsLarge(*batch) && batch->instances.size() == 1)
            batch->nearest = FarSideOf(*batch->mesh, batch->instances[0]);
    }
}

float DrawList::FarSideOf(const Mesh& mesh, const Instance& copy) const {
    const auto squared = [&](int axis) { return glm::dot(Vec3{copy.rows[axis]}, Vec3{copy.rows[axis]}); };
    const float scale = std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    return std::max(DepthOf(InWorld(copy, mesh.center)), 0.f) + mesh.radius * scale;
}

/// Whether some of the triangle at `corners` can be seen in this copy: on the screen and, when fogged, short of where
/// the fog hides everything.
bool DrawList::CanShow(const Instance& copy, const Geometry& geometry, const std::uint32_t* corners) const {
    const std::array points{InWorld(copy, geometry.vertices[corners[0]].position),
                            InWorld(copy, geometry.vertices[corners[1]].position),
                            InWorld(copy, geometry.vertices[corners[2]].position)};
    // A sphere round the triangle's middle stands for it, which may keep a triangle needlessly but
    // does not lose one that reaches into the view.
    const Vec3 middle = (points[0] + points[1] + points[2]) / 3.f;
    const auto squared = [&](Vec3 point) { return glm::dot(point - middle, point - middle); };
    const float radius = std::sqrt(std::max({squared(points[0]), squared(points[1]), squared(points[2])}));
    const bool fogged = copy.finish.z > 0;
    if (fogged && DepthOf(middle) - radius > view_.range) return false;
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(Vec3{plane}, middle) + plane.w >= -radius; });
}

/// The graphics card would drop the others too, but only after lighting their corners in every copy.
void DrawList::KeepShownTriangles(Batch& batch) {
    localEyes_.clear();
    for (const Instance& instance : batch.instances) localEyes_.push_back(InSpaceOf(instance, Eye()));
    // Several copies share one index list, so a triangle that any of them needs must stay; the
    // finer test is left to lone copies.
    const bool eachTriangle = IsLarge(batch) && batch.instances.size() == 1;

    const Geometry& solid = batch.mesh->solid;
    const std::vector<Vec4>& planes = batch.mesh->facePlanes;
    batch.indices.clear();
    // Triangle n owns plane n and indices 3n to 3n + 2, which holds only while the planes are
    // those that Finish made from the present indices.
    for (std::size_t triangle = 0; triangle < planes.size(); ++triangle) {
        const Vec4 plane = planes[triangle];
        if (!std::ranges::any_of(localEyes_, [&](const Vec4& eye) { return glm::dot(plane, eye) > 0; })) continue;
        const auto corners = solid.indices.begin() + static_cast<std::ptrdiff_t>(3 * triangle);
        if (eachTriangle && !CanShow(batch.instances.front(), solid, &*corners)) continue;
        batch.indices.insert(batch.indices.end(), corners, corners + 3);
    }
}

/// Each copy brings only the triangles that it turns to the camera, and the vertices that they use.
void DrawList::Merge(const Batch& batch) {
    const Geometry& solid = batch.mesh->solid;
    const std::vector<Vec4>& planes = batch.mesh->facePlanes;
    for (const Instance& instance : batch.instances) {
        const Vec4 eye = InSpaceOf(instance, Eye());
        shownIndices_.clear();
        for (std::size_t triangle = 0; triangle < planes.size(); ++triangle) {
            if (glm::dot(planes[triangle], eye) <= 0) continue;
            const auto corners = solid.indices.begin() + static_cast<std::ptrdiff_t>(3 * triangle);
            shownIndices_.insert(shownIndices_.end(), corners, corners + 3);
        }
        const Mat4 rows{instance.rows[0], instance.rows[1], instance.rows[2], Vec4{0, 0, 0, 1}};
        const Color color{instance.color.r, instance.color.g, instance.color.b, 1};
        merged_.Append(solid, shownIndices_, glm::transpose(rows), color, instance.finish.x, instance.finish.y);
    }
}

void DrawList::SortTranslucent() {
    // Depths 5 and 30 become -5 and -30, so the farther comes first; begin keeps equal depths,
    // such as those of shadows, in the order they were added.
    std::ranges::sort(layers_, {}, [](const Layer& layer) { return std::pair{-layer.depth, layer.begin}; });
    sortedIndices_.clear();
    const std::uint32_t* indices = translucent_.indices.data();
    for (const Layer& layer : layers_)
        sortedIndices_.insert(sortedIndices_.end(), indices + layer.begin, indices + layer.end);
    // The layers still describe the old order, so this must run only once a frame. Swapping keeps
    // the memory of both buffers.
    translucent_.indices.swap(sortedIndices_);
}

// Counts what End has chosen, so call it afterwards: a batch with 36 indices and 5 copies adds 12
// * 5 = 60.
int DrawList::TriangleCount() const {
    int count = merged_.TriangleCount() + translucent_.TriangleCount();
    for (const Batch* batch : drawn_) count += Count(batch->indices) / 3 * Count(batch->instances);
    return count;
}

}  // namespace qs
