/*
 * Draws a line as a ribbon with one width and colour at every point.
 */
#include "engine/render/line.h"

namespace qs {

void Line::Draw(DrawList& list) const {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    for (Vec3 point : points) ribbon.push_back({point, width, color});
    list.AddRibbon(ribbon);
}

}  // namespace qs
