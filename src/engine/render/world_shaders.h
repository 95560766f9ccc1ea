/*
 * Shader sources for the world pass: a lit and fogged mesh pair, and a sky made without vertex
 * buffers. The mesh pair hands on its colour and fog in `litAndFog`; `detail` exists only in the
 * variants, so both halves must be compiled with the same define. Normals are divided by the
 * squared scale before the instance's rows multiply them, which keeps them upright on stretched
 * shapes: at scale 2 an x of 1 becomes 1 / 4 * 2 = 0.5.
 */
#pragma once

/// Light and fog are worked out for each vertex, so that a software rasteriser has next to nothing to do for each
/// pixel.
namespace qs::shaders {

/// Variants: TEXTURED, TRANSLUCENT.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 falloff;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 finish;
layout(location = 9) in vec4 tiling;
uniform mat4 viewProjection;
uniform vec3 toSun, sunColor, ambientColor;
uniform vec2 fogRange;
out vec4 litAndFog;
#if defined(TEXTURED) || defined(TRANSLUCENT)
out vec3 detail;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    gl_Position = viewProjection * vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);

    vec3 scaleSquared = row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz;
    vec3 unscaled = normalAndGlow.xyz / max(scaleSquared, 1e-8);
    // The tiny term gives a shape that is squashed flat a normal all the same.
    vec3 normal = normalize(vec3(dot(row0.xyz, unscaled), dot(row1.xyz, unscaled) + 1e-6, dot(row2.xyz, unscaled)));
    vec3 light = ambientColor * (0.96 + 0.04 * normal.y) + sunColor * max(dot(normal, toSun), 0.0);
    vec3 lit = color.rgb * tint.rgb * mix(light, vec3(1.0), max(normalAndGlow.w, finish.x));
    litAndFog = vec4(mix(lit, vec3(1.0), finish.y), (gl_Position.w - fogRange.x) * fogRange.y * finish.z);
#if defined(TEXTURED)
    detail = vec3(position.xz * tiling.xy - tiling.zw + vec2(0.5, 0.0), finish.w);
#elif defined(TRANSLUCENT)
    detail = vec3(falloff, color.a);
#endif
}
)";

// Fog is clamped here and not at the vertices, so that it still begins at the right place inside a
// large triangle. The textured variant mixes up to 28% white into zigzag stripes. The translucent
// one keeps its full alpha to about two thirds of the falloff's radius, then fades to nothing at
// 1.
inline constexpr const char* MeshFragment = R"(
in vec4 litAndFog;
#if defined(TEXTURED) || defined(TRANSLUCENT)
in vec3 detail;
#endif
uniform vec3 fogColor;
out vec4 result;

void main() {
    vec3 color = litAndFog.rgb;
    float alpha = 1.0;
#if defined(TEXTURED)
    float wave = abs(fract(detail.y + abs(fract(detail.x) - 0.5) * detail.z) - 0.5);
    color = mix(color, vec3(1.0), 0.28 * smoothstep(0.3, 0.38, wave));
#elif defined(TRANSLUCENT)
    alpha = detail.z * clamp(1.8 - 1.8 * dot(detail.xy, detail.xy), 0.0, 1.0);
#endif
    result = vec4(mix(color, fogColor, clamp(litAndFog.w, 0.0, 1.0)), alpha);
}
)";

/// One triangle over the view above `bottom`, at the far plane, shaded by how far above the horizon each pixel looks.
inline constexpr const char* SkyVertex = R"(
uniform vec3 elevation;
uniform float bottom;
out float height;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : bottom);
    height = dot(elevation, vec3(corner, 1.0));
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// At the horizon this is exactly the fog's colour, so it joins the cleared background without a
// seam. The sky's own colour is reached at height 0.2; at 0.1 the mix is already 0.75.
inline constexpr const char* SkyFragment = R"(
in float height;
uniform vec3 fogColor, skyColor;
out vec4 result;

void main() {
    float up = clamp(height * 5.0, 0.0, 1.0);
    result = vec4(mix(fogColor, skyColor, up * (2.0 - up)), 1.0);
}
)";

}  // namespace qs::shaders
