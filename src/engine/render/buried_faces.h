#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace qs {

/// One closed, convex primitive's run of indices within a geometry.
struct SolidPart {
    std::size_t begin, end;
};

/// Removes the triangles that lie wholly inside one of the parts, where nobody can see them.
void RemoveBuriedFaces(Geometry& geometry, std::span<const SolidPart> parts);

}  // namespace qs
