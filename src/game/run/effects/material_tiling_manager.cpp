/*
 * Update moves the texture offset of the renderers listed by Add, by their axis times the frame's
 * time.
 */
#include "game/run/effects/material_tiling_manager.h"

#include "engine/base/time.h"

namespace qs {

void MaterialTilingManager::Add(MeshRenderer& mat, Vec2 axis) {
    // Drops dead renderers, and an earlier entry of this one, which would scroll it twice.
    std::erase_if(materialAxisPairs_,
                  [&](const MaterialAxisPair& pair) { return !pair.mat || pair.mat.Get() == &mat; });
    mat.textureOffset = {};
    materialAxisPairs_.push_back({mat, axis});
}

void MaterialTilingManager::Update() {
    for (const auto& [mat, axis] : materialAxisPairs_) {
        // Wrapping, as from 0.9 + 0.2 to 0.1, keeps the offset small and so precise.
        if (mat) mat->textureOffset = glm::fract(mat->textureOffset + axis * Time::Delta());
    }
}

}  // namespace qs
