#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_data.h"

namespace qs {

struct BakedModel;

/// A model from assets/models/ in the scene: one node for its root and one for each joint, each with a renderer.
class Model final : public Component {
public:
    /// Shows another model, or the same in other clothes or colours. Joints that both have keep their nodes, their
    /// pose and whatever hangs on them; the others are emptied.
    void Show(const ModelSpec& spec);

    bool HasJoint(std::string_view name) const { return FindJoint(name) != nullptr; }
    /// Throws when there is no such joint.
    Node& Joint(std::string_view name) const { return Renderer(name).node(); }
    /// What shows the parts fixed to a joint; without a name, those fixed to the root.
    MeshRenderer& Renderer(std::string_view joint = {}) const;

    /// Multiplies the colours of all parts; alpha below 1 makes them translucent.
    void SetColor(Color color);
    /// Whitens all parts, fully at 1.
    void SetFlash(float amount);
    /// Turns white and fades back.
    void Flash(float seconds = 0.12f);

private:
    MeshRenderer* FindJoint(std::string_view name) const;
    Task FadeFlash(float seconds);

    const BakedModel* shown_ = nullptr;         ///< Kept by the model cache.
    std::vector<Ref<MeshRenderer>> renderers_;  ///< The root's first.
    Routine flashing_;

    void OnDisable() override { SetFlash(0); }
};

/// A new child of `parent` that shows the model.
Model& SpawnModel(Node& parent, const ModelSpec& spec);
Model& SpawnModel(Node& parent, std::string name, Palette palette = {});

}  // namespace qs
