#include "app/application.h"

#include "app/boot_scenes.h"
#include "app/game_scene.h"
#include "engine/scene/scene.h"
#include "game/core/flow/scene_controller.h"
#include "services/local_services.h"

namespace qs {

Application::Application(const std::filesystem::path& saveDir, const std::function<void()>& prepare) {
    if (prepare) prepare();

    InstallLocalServices(saveDir);

    Scene::Register(SceneName::Boot, BuildBootScene);
    Scene::Register(SceneName::Loader, BuildLoaderScene);
    Scene::Register(SceneName::Game, BuildGameScene);
    Scene::Load(SceneName::Boot);
}

}  // namespace qs
