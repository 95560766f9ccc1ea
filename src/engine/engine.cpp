/*
 * Sets up the long-lived slots, runs each frame as a fixed sequence of stages and takes the slots
 * down in order. A frame moves the clocks, finishes a pending scene load, delivers input and
 * network results, then steps physics, scene, routines and tweens. Drawing, freeing and saving
 * come last.
 */
#include "engine/engine.h"

#include "engine/async/scheduler.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/tween/tweener.h"
#include "engine/ui/input.h"

namespace qs {

Engine::Engine() {
    // Filled first, so that they outlast every other slot.
    Slot<LogSink>();
    Slot<FrameTime>();
    Slot<detail::AssetCache>();
    Slot<Network>();
}

Engine::~Engine() {
    // Routines and nodes use the other slots up to their destructors.
    context_.Reset<Scheduler>();
    context_.Reset<Tweener>();
    context_.Reset<Scene>();
}

void Engine::Frame(double realSeconds, const std::function<void()>& draw) {
    FrameTime& time = Slot<FrameTime>();
    if (paused_) {
        time.realNow += realSeconds;
        return;
    }
    time.Advance(realSeconds);

    Scene& scene = Slot<Scene>();
    if (Scene::IsLoading()) {
        scene.LoadPending();
        Input::ForgetScene();
    }

    Input::Dispatch();

    Slot<Network>().Poll();

    Slot<PhysicsSteps>().Advance(time.delta);

    scene.Update();
    Slot<Scheduler>().Run(RoutinePhase::AfterUpdate);

    Slot<Tweener>().Update();

    scene.LateUpdate();

    // What these routines change is still drawn in this frame, and destroyed objects are not freed
    // until the drawing is over.
    Slot<Scheduler>().Run(RoutinePhase::EndOfFrame);
    if (draw) draw();
    scene.FreeDestroyed();
    Slot<Network>().Serve();

    Slot<PrefsStore>().Commit();
}

void Engine::SetPaused(bool paused) {
    // Setting the state that already holds stops here, so only a real change notifies the scene
    // and commits.
    if (std::exchange(paused_, paused) == paused) return;
    Slot<Scene>().NotifyPause(paused);
    // A minimised game may be ended without another frame.
    Slot<PrefsStore>().CommitSynced();
}

void Engine::Quit() {
    // Goes before the store closes, so that components can still write preferences while quitting.
    Slot<Scene>().Quit();
    Slot<PrefsStore>().Close();
}

}  // namespace qs
