#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace qs {

/// A glowing band through points in world space.
class Line final : public Drawable {
public:
    explicit Line(Color tint = {}, float lineWidth = 0.2f) : color(tint), width(lineWidth) {}

    std::vector<Vec3> points;
    Color color;
    float width;

private:
    void Draw(DrawList& list) const override;
};

}  // namespace qs
