/*
 * Plays one heavy level without drawing and sorts the processor time of its frames into idling,
 * playing and changing the scene. A first hook times the pre-run screen; a second one stays in
 * place through the run and the way to the next level.
 */
#include "bench/updates.h"

#include "bench/heavy_run.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/core/game_mode.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"

namespace qs::bench {
namespace {

constexpr double IdleSeconds = 10;

double TimeFrame(Engine& engine) {
    const double start = ThreadMs();
    engine.Frame(Driver::FrameSeconds);
    return ThreadMs() - start;
}

}  // namespace

UpdateTimes TimeUpdates(int era, int troops) {
    UpdateTimes times;
    Driver driver;
    LaunchLateGame(driver, era);
    ArmCrowd(driver, troops);

    driver.frameRunner = [&](Engine& engine) { times.idle.Add(TimeFrame(engine)); };
    driver.Wait(IdleSeconds);

    driver.frameRunner = [&](Engine& engine) {
        // Both are read before the frame runs, as the frame itself may change them. Frames that
        // are neither, such as those of the finish screen, are not counted.
        const bool changesScene = Scene::IsLoading();
        const bool isPlaying = !changesScene && CurrentGameState() == GameState::Playing;
        const double cost = TimeFrame(engine);
        if (isPlaying) times.playing.Add(cost);
        if (changesScene) times.levelChange += cost;
    };
    RunWithCrowd(driver);
    bot::Continue(driver);
    return times;
}

}  // namespace qs::bench
