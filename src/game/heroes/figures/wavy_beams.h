#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace qs {

class Line;

/// Glowing lines that ripple between two points, each with sparks at its end.
class WavyBeams {
public:
    WavyBeams(Color color, float waveAmplitude) : color_(color), waveAmplitude(waveAmplitude) {}

    int Size() const { return Count(lines_); }
    Line& At(int index) const;
    /// New ones are made under `owner`.
    void Resize(Node& owner, int count);
    void SetWidth(float width);
    /// Call it every frame.
    void Stretch(int index, Vec3 start, Vec3 end) const;

private:
    Color color_;
    float waveAmplitude;
    float width_ = 0;
    std::vector<Ref<Line>> lines_;
};

}  // namespace qs
