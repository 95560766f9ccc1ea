/*
 * Bakes the horizon into one hazed mesh, then works out the roadside props anew on each draw from
 * their place numbers. The constructor resolves the model names of every usable band. `Draw` walks
 * the places from just behind the eye to the end of the view, and `DrawProp` turns band, place and
 * side into a seed for `Dice`. Nothing is stored between draws, so a prop keeps its look only
 * while the rolls are made in the same order.
 */
#include "game/run/environment/scenery.h"

#include "engine/render/baked_model.h"
#include "engine/render/quality.h"

namespace qs {
namespace {

constexpr float BackdropDistance = 320;
/// The backdrop is all haze at the ground, and `LeastHaze` from this height up.
constexpr float HazeHeight = 45;
constexpr float LeastHaze = 0.25f;
/// Props rise out of the ground over the last stretch of the fog, rather than appear at once.
constexpr float RiseDistance = 30;
constexpr float DrawnBehindCamera = 10;

/// Numbers that depend on nothing but a seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    float Roll() {
        std::uint32_t bits = state_ += 0x9e3779b9u;
        bits = (bits ^ bits >> 16) * 0x21f0aaadu;
        bits = (bits ^ bits >> 15) * 0x735a2d97u;
        // The top 24 bits fit a float exactly, so the largest result, 16777215 / 16777216, stays
        // below 1.
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    float Within(Vec2 range) { return Lerp(range.x, range.y, Roll()); }

private:
    std::uint32_t state_;
};

void Haze(Geometry& geometry, Color haze) {
    for (Vertex& vertex : geometry.vertices) {
        // At the ground the share is 1, at height 22.5 it is 0.625, and at 45 it is 0.25.
        const float share = Lerp(1, LeastHaze, vertex.position.y / HazeHeight);
        const Color own = ColorOf(vertex);
        SetColor(vertex, Lerp(own, haze.WithAlpha(own.a), share));
        vertex.glow = std::max(vertex.glow, static_cast<std::int8_t>(share * FullGlow));
    }
}

MeshPtr BuildBackdrop(const SceneryData& data, Color haze) {
    auto backdrop = std::make_shared<Mesh>();
    for (const std::string& name : data.backdrop) {
        if (const MeshPtr& mesh = LoadModel({"backdrops/" + name, data.palette}).joints.front().mesh) {
            backdrop->solid.Append(mesh->solid, Mat4{1}, Color::White);
        }
    }
    Haze(backdrop->solid, haze);
    backdrop->Finish();
    return backdrop;
}

}  // namespace

Scenery::Scenery(const SceneryData& data, Color haze) : backdrop_(BuildBackdrop(data, haze)) {
    for (const SceneryBand& layout : data.bands) {
        // `Draw` divides by the spacing and `DrawProp` needs at least one prop to choose from.
        if (layout.props.empty() || layout.spacing <= 0) continue;
        bands_.push_back({layout, {}});
        for (const std::string& name : layout.props)
            bands_.back().props.push_back(&LoadModel({"scenery/" + name, data.palette}));
    }
}

void Scenery::Draw(DrawList& list) const {
    if (list.GetView().isPreview) return;
    const float eye = list.Eye().z;
    list.Add(*backdrop_, Compose({0, 0, eye + BackdropDistance}, {1, 0, 0, 0}, Vec3{1}), {.fogged = false});
    for (int band = 0; band < Count(bands_); ++band) {
        const SceneryBand& layout = bands_[band].layout;
        const int last = CeilToInt((eye + list.GetView().range) / layout.spacing);
        for (int place = FloorToInt((eye - DrawnBehindCamera) / layout.spacing); place <= last; ++place) {
            // The choice goes by place number, so lower quality drops the same props in every
            // draw. Places behind the start are negative, hence the absolute value.
            if (!layout.lined && !Quality::ShowsDetail(std::abs(place))) continue;
            if (layout.side != RoadSide::Right) DrawProp(list, band, place, -1);
            if (layout.side != RoadSide::Left) DrawProp(list, band, place, 1);
        }
    }
}

void Scenery::DrawProp(DrawList& list, int bandIndex, int place, int side) const {
    const auto& [layout, props] = bands_[bandIndex];
    // Place 2, band 1, left side gives 128 + 4 - 1 = 131. Seeds stay distinct for up to 16 bands,
    // as band and side then span less than 64.
    Dice dice(static_cast<std::uint32_t>(place * 64 + bandIndex * 4 + side) * 0x85ebca6bu);
    const BakedModel& prop = *ClampedAt(props, FloorToInt(dice.Roll() * Count(props)));
    // A loose prop shifts by less than 0.8 of the spacing, so it never passes the next place.
    const float along = static_cast<float>(place) + (layout.lined ? 0 : dice.Roll() * 0.8f);
    const Vec3 position{side * dice.Within(layout.distance), dice.Within(layout.height), along * layout.spacing};
    const float yaw = layout.lined ? (side < 0 ? Pi : 0) : dice.Roll() * 2 * Pi;
    // A prop 15 units inside the far end of the view stands at half its height.
    const float risen = Clamp01((list.Eye().z + list.GetView().range - position.z) / RiseDistance);
    if (risen == 0) return;
    const float scale = dice.Within(layout.scale);
    const float shade = dice.Within({0.9f, 1});

    const Mat4 transform = Compose(position, glm::angleAxis(yaw, Axis::Up), Vec3{1, risen, 1} * scale);
    if (const MeshPtr& mesh = prop.joints.front().mesh) list.Add(*mesh, transform, {.color = {shade, shade, shade}});
    list.AddShadow(position, prop.shadow * scale);
}

}  // namespace qs
