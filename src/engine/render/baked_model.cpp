/*
 * Turns the part trees of a model file and its extras into one mesh for each joint. BakeModel
 * settles the palette and has a Baker walk each file; the walk hands a Scope down from part to
 * part, adds shapes to the mesh of the current joint and goes into included files by recursion.
 * Finish then drops buried faces and may run only once, as it moves the result out. References
 * from the source must stay valid for the whole bake. LoadModel keeps the results by a key made
 * from the spec.
 */
#include "engine/render/baked_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/render/buried_faces.h"

namespace qs {
namespace {

constexpr int MaxNesting = 16;
/// The foot of each part is this much darker than its top, which sets touching parts apart.
constexpr float FootShade = 0.9f;

// The buried-face test relies on this: a concave or open shape listed here could lose faces that
// can be seen, while one left out merely keeps some hidden faces.
bool IsClosedAndConvex(Shape shape) {
    using enum Shape;
    return std::ranges::count(std::array{Box, Sphere, Ball, Cylinder, Cone, Wedge, Gem}, shape) > 0;
}

/// What a part inherits from the parts above it.
struct Scope {
    const std::string* file = nullptr;
    const Palette* palette = nullptr;
    std::size_t joint = 0;
    Mat4 transform{1};
    Color color{1, 1, 1, 1};
    int depth = 0;
};

/// Walks the trees of one or more model files and gathers their primitives by joint.
class Baker {
public:
    explicit Baker(const ModelSource& source) : source_(source), meshes_(1) { model_.joints.emplace_back(); }

    void AddFile(const std::string& name, Scope scope) {
        const ModelData& data = source_(name);
        scope.file = &name;
        // A file that includes itself comes through here again and again; 16 levels pass and the
        // 17th fails.
        if (++scope.depth > MaxNesting) Fail(scope, "it contains itself");
        Palette palette = *scope.palette;
        // Insert keeps entries that are there, so outer colours win: if the caller makes "body"
        // red, this file's own "body" is ignored.
        palette.insert(data.palette.begin(), data.palette.end());
        scope.palette = &palette;
        for (const ModelPart& part : data.parts) AddCopies(part, scope);
    }

    BakedModel Finish(float shadow) {
        for (std::size_t i = 0; i < meshes_.size(); ++i) {
            // Must run before anything else changes the index list, as the parts are positions in
            // it. Each joint is treated alone, since joints can move apart and bare a face.
            RemoveBuriedFaces(meshes_[i].solid, solidParts_[i]);
            meshes_[i].Finish();
            if (!meshes_[i].IsEmpty()) model_.joints[i].mesh = std::make_shared<Mesh>(std::move(meshes_[i]));
        }
        model_.shadow = shadow;
        return std::move(model_);
    }

private:
    [[noreturn]] static void Fail(const Scope& scope, std::string_view what) {
        throw AssetError(fmt::format("models/{}.json: {}", *scope.file, what));
    }

    static Color ParseColor(const std::string& text, const Scope& scope) {
        try {
            return FromJson<Color>(text);
        } catch (const JsonError&) {
            Fail(scope, fmt::format("unknown colour \"{}\"", text));
        }
    }

    // The shaded colour is passed down: 0.5 inside 0.5 gives a quarter, unless the inner part
    // names a colour, which starts afresh. Alpha is not shaded.
    static Color Resolve(const ModelPart& part, const Scope& scope) {
        Color color = scope.color;
        if (const auto entry = scope.palette->find(part.color); entry != scope.palette->end())
            color = entry->second;
        else if (!part.color.empty())
            color = ParseColor(part.color, scope);
        return {color.r * part.shade, color.g * part.shade, color.b * part.shade, color.a};
    }

    void AddCopies(const ModelPart& part, const Scope& scope) {
        // Joints are found by name, so all the copies would end up on one joint.
        if (!part.joint.empty() && (part.mirror || part.repeat.count != 1))
            Fail(scope, fmt::format("joint \"{}\" cannot be mirrored or repeated", part.joint));
        const Mat4 place = Compose(part.at, FromEuler(part.turn), Vec3{part.scale});
        for (int copy = 0; copy < part.repeat.count; ++copy) {
            const auto times = static_cast<float>(copy);
            // The repeat acts after the part's own place, about the origin of its parent: a part
            // at x = 1, repeated four times by a quarter turn about y, makes a ring.
            const Mat4 local = Compose(part.repeat.step * times, FromEuler(part.repeat.turn * times), Vec3{1}) * place;
            AddPart(part, scope, local);
            if (part.mirror) AddPart(part, scope, glm::scale(Mat4{1}, {-1, 1, 1}) * local);
        }
    }

    // The scope is a copy, so what a part sets reaches its children but not its siblings.
    void AddPart(const ModelPart& part, Scope scope, const Mat4& local) {
        scope.color = Resolve(part, scope);
        if (part.joint.empty())
            scope.transform *= local;
        else
            EnterJoint(part.joint, scope, local);
        if (part.shape != Shape::None) AddShape(part, scope);
        if (!part.model.empty()) {
            Scope inner = scope;
            // Size stretches an included model as it does a shape, but the child parts do not
            // inherit it.
            inner.transform = glm::scale(scope.transform, part.size);
            AddFile(part.model, inner);
        }
        for (const ModelPart& child : part.parts) AddCopies(child, scope);
    }

    void EnterJoint(const std::string& name, Scope& scope, const Mat4& local) {
        auto& joints = model_.joints;
        const auto index =
            static_cast<std::size_t>(std::ranges::find(joints, name, &BakedJoint::name) - joints.begin());
        if (index == joints.size()) {
            // A new joint is placed relative to the joint around it, and its parts then start from
            // an identity transform. Its one scale is read from the x axis, which counts on an
            // even scale.
            const Mat4 place = scope.transform * local;
            const float scale = glm::length(Vec3{place[0]});
            joints.push_back({.name = name,
                              .parent = static_cast<int>(scope.joint),
                              .position = Vec3{place[3]},
                              .rotation = glm::quat_cast(glm::mat3{place} / scale),
                              .scale = scale});
            meshes_.emplace_back();
            scope.transform = Mat4{1};
        } else {
            // A known name, for instance in an extra file, adds to that joint; the part is then
            // placed from the joint itself, whatever parts are around it.
            scope.transform = local;
        }
        scope.joint = index;
    }

    /// The primitive of a part as it is added, built once for all the parts of the model that share it.
    const Geometry& ShapeOf(const ModelPart& part) {
        const bool shaded = part.shape != Shape::Disc && part.shape != Shape::Quad && part.glow == 0;
        // Shading belongs in the key, as a glowing box and a plain one differ in their vertex
        // colours.
        const auto [entry, isNew] = shapes_.try_emplace({part.shape, part.sides, part.top, part.hole, shaded});
        Geometry& shape = entry->second;
        if (!isNew) return shape;
        shape = BuildShape(part.shape, {.sides = part.sides, .top = part.top, .hole = part.hole});
        if (shaded) {
            for (Vertex& vertex : shape.vertices) {
                // At the primitive's own height of -0.5 the shade is 0.9, at 0 it is 0.95 and at
                // 0.5 it is 1.
                const float shade = glm::mix(FootShade, 1.f, vertex.position.y + 0.5f);
                SetColor(vertex, {shade, shade, shade, 1});
            }
        }
        return shape;
    }

    void AddShape(const ModelPart& part, const Scope& scope) {
        const Geometry& shape = ShapeOf(part);
        Mesh& mesh = meshes_[scope.joint];
        Geometry& target = scope.color.a < 1 ? mesh.translucent : mesh.solid;
        const std::size_t begin = target.indices.size();
        target.Append(shape, glm::scale(scope.transform, part.size), scope.color, part.glow);
        // Translucent parts are not noted, since what lies inside them can still be seen.
        if (&target == &mesh.solid && IsClosedAndConvex(part.shape))
            solidParts_[scope.joint].push_back({begin, target.indices.size()});
    }

    const ModelSource& source_;
    BakedModel model_;
    std::vector<Mesh> meshes_;                                            ///< One for each joint.
    std::unordered_map<std::size_t, std::vector<SolidPart>> solidParts_;  ///< By joint.
    std::map<std::tuple<Shape, int, float, float, bool>, Geometry> shapes_;
};

// Extras count in their order, and colours go in as raw bytes, so specs that differ in either get
// models of their own.
std::string CacheKey(const ModelSpec& spec) {
    std::string key = spec.model;
    for (const std::string& extra : spec.extras) key.append("+").append(extra);
    for (const auto& [name, color] : spec.palette)
        key.append(":").append(name).append(reinterpret_cast<const char*>(&color), sizeof color);
    return key;
}

}  // namespace

int BakedModel::TriangleCount() const {
    int count = 0;
    for (const BakedJoint& joint : joints) count += joint.mesh ? joint.mesh->TriangleCount() : 0;
    return count;
}

BakedModel BakeModel(const ModelSpec& spec, const ModelSource& source) {
    const ModelData& data = source(spec.model);
    Palette palette = spec.palette;
    // Extras receive this palette too, so the main file's colours win over theirs.
    palette.insert(data.palette.begin(), data.palette.end());
    Baker baker(source);
    baker.AddFile(spec.model, {.palette = &palette});
    for (const std::string& extra : spec.extras) baker.AddFile(extra, {.palette = &palette});
    return baker.Finish(data.shadow);
}

const BakedModel& LoadModel(const ModelSpec& spec) {
    struct Cache {
        std::unordered_map<std::string, BakedModel> models;
    };
    auto& models = Slot<Cache>().models;
    std::string key = CacheKey(spec);
    if (const auto found = models.find(key); found != models.end()) return found->second;
    // Without the return type the lambda would return a copy, and the source would pass on a
    // reference to a temporary.
    const auto fromAssets = [](const std::string& name) -> const ModelData& {
        return LoadAsset<ModelData>("models/" + name + ".json");
    };
    // References to elements of an unordered_map survive its growth, so callers can hold on to the
    // result. If baking throws, nothing is stored.
    return models.emplace(std::move(key), BakeModel(spec, fromAssets)).first->second;
}

}  // namespace qs
