#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// Keeps textures scrolling, such as those of the belts.
class MaterialTilingManager final : public MonoSingleton<MaterialTilingManager> {
public:
    struct MaterialAxisPair {
        Ref<MeshRenderer> mat;
        Vec2 axis;  ///< Repeats of the texture a second, along the mesh's x and z.
    };

    /// Scrolls the renderer's texture from its origin for as long as it lives.
    void Add(MeshRenderer& mat, Vec2 axis);

private:
    void Update() override;

    std::vector<MaterialAxisPair> materialAxisPairs_;
};

}  // namespace qs
