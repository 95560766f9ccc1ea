/*
 * Draws rippling lines as short chains of points that are recomputed on each call of Stretch().
 * Resize() sets how many there are, and the last width set is also given to lines made later.
 */
#include "game/heroes/figures/wavy_beams.h"

#include <cmath>
#include <numbers>

#include "engine/base/time.h"
#include "engine/render/line.h"
#include "engine/render/particle_system.h"

namespace qs {
namespace {

constexpr int PointsPerLine = 10;
constexpr float WaveFrequency = 2;
constexpr float WaveSpeed = 2;

}  // namespace

Line& WavyBeams::At(int index) const { return *lines_.at(index); }

void WavyBeams::Resize(Node& owner, int count) {
    // Lines are removed from the back, so the remaining ones keep their indices.
    for (; Size() > count; lines_.pop_back()) lines_.back()->node().Destroy();
    while (Size() < count) {
        Node& node = owner.AddChild("Beam");
        node.Add<ParticleSystem>("beam_end").color = color_;
        lines_.push_back(node.Add<Line>(color_, width_));
    }
}

void WavyBeams::SetWidth(float width) {
    width_ = width;
    for (const Ref<Line>& line : lines_) line->width = width;
}

void WavyBeams::Stretch(int index, Vec3 start, Vec3 end) const {
    const Vec3 side = Normalized(glm::cross(Normalized(end - start), Axis::Up));
    // The index shifts the phase by 2 radians per line, so neighbours do not ripple in step.
    const double phase = (Time::Now() + index) * WaveSpeed;

    Line& line = At(index);
    line.points.resize(PointsPerLine);
    for (int i = 0; i < PointsPerLine; ++i) {
        // Ten points make nine steps, so this runs from exactly 0 at the first point to 1 at the
        // last.
        const float along = static_cast<float>(i) / (PointsPerLine - 1);
        // Two full waves fit along the line, whatever its length.
        const auto wave = static_cast<float>(std::sin(phase + along * WaveFrequency * 2 * std::numbers::pi));
        line.points[i] = start + (end - start) * along + side * waveAmplitude * wave;
    }
    // The sparks sit on the same node as the line, so moving it puts them at the far end.
    line.node().SetPosition(end);
}

}  // namespace qs
