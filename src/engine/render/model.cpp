/*
 * Puts baked models into the scene as a tree of nodes, and colours or whitens them as a whole.
 * Show matches joints to the renderers it already has by name and adds those that are new, so the
 * colour and flash methods only walk one list. The first entry of that list stands for the root,
 * which FindJoint relies on.
 */
#include "engine/render/model.h"

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/render/baked_model.h"

namespace qs {

void Model::Show(const ModelSpec& spec) {
    const BakedModel& baked = LoadModel(spec);
    // Compared by address, so showing the same baked model again leaves everything as it is.
    if (std::exchange(shown_, &baked) == &baked) return;
    if (renderers_.empty()) renderers_.push_back(node().Add<MeshRenderer>());
    std::erase(renderers_, nullptr);
    for (const auto& renderer : renderers_) renderer->mesh = nullptr;

    for (const BakedJoint& joint : baked.joints) {
        MeshRenderer* renderer = FindJoint(joint.name);
        if (!renderer) {
            // A parent must come before its children in the baked list, as Joint throws when the
            // parent has no renderer yet.
            Node& child = Joint(baked.joints[joint.parent].name).AddChild(joint.name, joint.position);
            child.SetLocalRotation(joint.rotation);
            child.SetScale(joint.scale);
            renderer = &child.Add<MeshRenderer>();
            renderers_.push_back(renderer);
        }
        renderer->mesh = joint.mesh;
    }
    Renderer().shadow = baked.shadow;
}

MeshRenderer* Model::FindJoint(std::string_view name) const {
    if (renderers_.empty()) return nullptr;
    if (name.empty()) return renderers_.front().Get();
    for (const auto& renderer : std::span(renderers_).subspan(1)) {
        if (renderer && renderer->node().name == name) return renderer.Get();
    }
    return nullptr;
}

MeshRenderer& Model::Renderer(std::string_view joint) const {
    if (MeshRenderer* renderer = FindJoint(joint)) return *renderer;
    throw MissingObject(fmt::format("{} has no joint \"{}\"", node().Path(), joint));
}

void Model::SetColor(Color color) {
    for (const auto& renderer : renderers_) {
        if (renderer) renderer->color = color;
    }
}

void Model::SetFlash(float amount) {
    for (const auto& renderer : renderers_) {
        if (renderer) renderer->flash = amount;
    }
}

void Model::Flash(float seconds) {
    // The old fade has to end first, or two routines would set the amount in the same frames.
    flashing_.Stop();
    if (IsActiveAndEnabled()) flashing_ = StartRoutine(FadeFlash(seconds));
}

Task Model::FadeFlash(float seconds) {
    // Short of pure white, so that a thing under steady fire keeps its shape and colour.
    constexpr float Peak = 0.6f;
    // Over 0.12 seconds the amount starts at 0.6 and is 0.3 when 0.06 are left. With 0 seconds the
    // loop is skipped, so nothing is divided by zero.
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        SetFlash(Peak * left / seconds);
        co_await NextFrame();
    }
    SetFlash(0);
}

Model& SpawnModel(Node& parent, const ModelSpec& spec) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the
    // name.
    Model& model = parent.AddChild(spec.model.substr(spec.model.rfind('/') + 1)).Add<Model>();
    model.Show(spec);
    return model;
}

Model& SpawnModel(Node& parent, std::string name, Palette palette) {
    return SpawnModel(parent, ModelSpec{.model = std::move(name), .palette = std::move(palette)});
}

}  // namespace qs
