/*
 * Gives a preview a stage node of its own, made on the first call of Stage, and a view onto it.
 * Draw only hands the painter a square and this object; the renderer asks for the view later.
 */
#include "engine/render/model_preview.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/painter.h"

namespace qs {
namespace {

/// Stages stand in a row deep under the ground, too far apart to see each other.
constexpr float StageDepth = 1000;
constexpr float StageSpacing = 60;
constexpr int StagePlaces = 128;

struct StageCounter {
    int next = 0;
};

}  // namespace

Node& ModelPreview::Stage() {
    if (!stage_) {
        int& place = Slot<StageCounter>().next;
        // Runs from 1 to 127 and then 0, so places come round again after 128 stages.
        place = (place + 1) % StagePlaces;
        stage_ = Scene::Root().AddChild("PreviewStage", {StageSpacing * place, -StageDepth, 0});
        // OnEnable may have run before there was a stage to activate.
        stage_->SetActive(IsActiveAndEnabled());
    }
    return *stage_;
}

View ModelPreview::GetView() const {
    const Vec3 origin = stage_ ? stage_->Position() : Vec3{0, -StageDepth, StageDepth};
    const Vec2 halfExtent{std::tan(glm::radians(fieldOfView) / 2)};
    View view = ViewFrom(origin + eye, LookRotation(target - eye), halfExtent, StageSpacing / 2);
    view.isPreview = true;
    return view;
}

void ModelPreview::Draw(Painter& painter) const {
    const Rect rect = node().LocalRect();
    const float half = std::min(rect.Size().x, rect.Size().y) / 2;
    painter.Preview(*this, {rect.Center() - half, rect.Center() + half}, color);
}

void ModelPreview::OnEnable() {
    if (stage_) stage_->SetActive(true);
}

void ModelPreview::OnDisable() {
    if (stage_) stage_->SetActive(false);
}

void ModelPreview::OnDestroy() {
    // The stage hangs under the scene's root, so it does not go with this node by itself.
    if (stage_) stage_->Destroy();
}

}  // namespace qs
