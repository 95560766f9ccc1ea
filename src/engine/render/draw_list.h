#pragma once

#include <array>
#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace qs {

/// A repeating figure on a surface, laid out along the mesh's x and z.
enum class Texture { None, Stripes, Chevrons };

/// How one copy of a mesh is coloured.
struct Paint {
    Color color{1, 1, 1, 1};  ///< Multiplies the mesh's own colours; alpha below 1 makes it translucent.
    float glow = 0;           ///< 1 ignores the light.
    float flash = 0;          ///< 1 is pure white.
    Texture texture = Texture::None;
    Vec2 tiling{1, 1};  ///< Repeats of the texture for each unit of the mesh.
    Vec2 textureOffset{};
    bool fogged = true;
};

/// Where the world is seen from.
struct View {
    Mat4 worldToCamera{1};
    Mat4 projection{1};
    float range = 0;         ///< Fogged things farther than this are not drawn.
    bool isPreview = false;  ///< A model shown on its own: no sky, fog or scenery.
};

/// One point of a band that always faces the camera.
struct RibbonPoint {
    Vec3 position{};
    float width = 0;
    Color color;
};

/// One copy of a mesh, packed as the graphics card reads it.
struct Instance {
    std::array<Vec4, 3> rows;  ///< Of the transform.
    Vec4 color;
    Vec4 finish;   ///< Glow, flash, fog, slant of the texture.
    Vec4 texture;  ///< Tiling, offset.
};

/// Copies of one geometry that are drawn in one call.
struct Batch {
    const Mesh* mesh = nullptr;
    bool textured = false;
    bool mergeable = true;  ///< The copies look the same when they are baked into shared geometry.
    float nearest = 0;
    std::vector<Instance> instances;
    /// The mesh's triangles, less those that every copy turns away from the camera; for a large mesh, also less
    /// those that lie wholly off the screen or beyond the fog.
    std::vector<std::uint32_t> indices;
};

/// What one camera sees in one frame, culled and sorted into few draw calls. Needs no graphics context.
class DrawList {
public:
    /// Meshes beyond this many are merged into one geometry, cheapest first, so that variety costs no draw calls.
    static constexpr std::size_t MaxBatches = 28;
    /// A mesh this large, like a piece of road, is mostly off the screen or beyond the fog. Up to so many copies of it
    /// are drawn one by one, each with only those of its triangles that can show.
    static constexpr float LargeRadius = 20;
    static constexpr std::size_t MostCopiesDrawnAlone = 8;

    void Begin(const View& view);
    /// The mesh must live until the list has been drawn.
    void Add(const Mesh& mesh, const Mat4& transform, const Paint& paint = {});
    /// A soft dark patch on the ground under `position`.
    void AddShadow(Vec3 position, float radius, float strength = 1);
    /// A soft round blot that faces the camera.
    void AddBlot(Vec3 position, float size, Color color);
    void AddRibbon(std::span<const RibbonPoint> points);
    void End();

    const View& GetView() const { return view_; }
    Vec3 Eye() const { return Vec3{cameraToWorld_[3]}; }
    /// The rotation that makes a shape face the camera.
    Quat Facing() const { return glm::quat_cast(cameraToWorld_); }
    bool IsVisible(Vec3 center, float radius, bool fogged = true) const;

    /// Nearest first.
    std::span<const Batch* const> Batches() const { return drawn_; }
    const Geometry& Merged() const { return merged_; }
    /// Shadows, then everything see-through from far to near.
    const Geometry& Translucent() const { return translucent_; }
    int TriangleCount() const;

private:
    /// A run of translucent indices that belongs to one object.
    struct Layer {
        float depth;
        std::size_t begin, end;
    };

    float DepthOf(Vec3 position) const;
    void AddInstance(const Mesh& mesh, const Mat4& transform, const Paint& paint, float depth);
    void CloseLayer(float depth);
    void DrawLargeCopiesAlone();
    /// The depth of the far side of the copy's bounding sphere, by which batches are drawn.
    float FarSideOf(const Mesh& mesh, const Instance& copy) const;
    bool CanShow(const Instance& copy, const Geometry& geometry, const std::uint32_t* corners) const;
    void KeepShownTriangles(Batch& batch);
    void Merge(const Batch& batch);
    void SortTranslucent();

    View view_;
    Mat4 cameraToWorld_{1};
    std::array<Vec4, 5> planes_{};
    bool shadows_ = true;
    std::array<std::unordered_map<const Mesh*, Batch>, 2> batches_;  ///< Plain, textured.
    std::vector<Batch*> drawn_;
    std::deque<Batch> alone_;  ///< Copies of large meshes split off their batches; a deque keeps them in place.
    std::size_t aloneUsed_ = 0;
    Geometry merged_, translucent_;
    std::vector<Layer> layers_;
    std::vector<std::uint32_t> sortedIndices_, shownIndices_;
    std::vector<Vec4> localEyes_;
};

}  // namespace qs
