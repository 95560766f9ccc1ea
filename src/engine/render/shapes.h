#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/json_record.h"
#include "engine/render/mesh.h"

namespace qs {

/// The primitives that models are made of. Each is white, centred on the origin and fills a cube of side 1.
enum class Shape {
    None,
    Box,
    Sphere,    ///< Smooth.
    Ball,      ///< A sphere of twenty facets.
    Dome,      ///< The upper half of a smooth sphere.
    Cylinder,  ///< Stands along y, as do Cone and Gem.
    Cone,
    Wedge,  ///< A roof whose ridge runs along z.
    Gem,
    Rock,
    Ring,  ///< A washer lying flat.
    Star,  ///< Faces along z.
    Disc,  ///< Flat, faces up.
    Halo,  ///< A thin, flat ring that faces up.
    Quad,  ///< Flat, faces up.
};
BOOST_DESCRIBE_ENUM(Shape, None, Box, Sphere, Ball, Dome, Cylinder, Cone, Wedge, Gem, Rock, Ring, Star, Disc, Halo,
                    Quad)
/// Assets spell shapes in lower case.
QS_DECLARE_JSON_CONVERTER(Shape);

/// Variations on a primitive.
struct ShapeOptions {
    int sides = 0;      ///< Of a round shape, or the points of a star; 0 is the shape's usual number.
    float top = 1;      ///< Width of the top of a box or cylinder, as a share of its base.
    float hole = 0.7f;  ///< Width of a ring's hole, as a share of the ring.
};

Geometry BuildShape(Shape shape, ShapeOptions options = {});

/// The plain primitive, built once.
MeshPtr ShapeMesh(Shape shape);

}  // namespace qs
