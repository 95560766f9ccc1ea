#include "app/application.h"

#include "app/game_scene.h"
#include "engine/scene/scene.h"
#include "services/local_services.h"

namespace qs {

Application::Application(const std::filesystem::path& saveDir, const std::function<void()>& prepare) {
    if (prepare) prepare();

    InstallLocalServices(saveDir);

    // TODO(core): the boot and loader scenes.
    Scene::Register("Game", BuildGameScene);
    Scene::Load("Game");
}

}  // namespace qs
