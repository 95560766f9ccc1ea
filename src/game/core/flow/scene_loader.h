#pragma once

#include "engine/scene/scene.h"
#include "game/core/flow/scene_controller.h"

namespace qs {

/// All that the loader scene does. By the time it wakes, the last game scene is wholly gone.
class SceneLoader : public Component {
private:
    void Awake() override { Scene::Load(SceneName::Game); }
};

}  // namespace qs
