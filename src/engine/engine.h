#pragma once

#include <functional>

#include "engine/base/context.h"

namespace qs {

/// One launch: owns the context and runs its frames. Destroying it without `Quit` is a kill, which calls nothing and
/// writes nothing more.
class Engine {
public:
    Engine();
    ~Engine();

    /// Runs a frame that took `realSeconds`. Without `draw` nothing is drawn. While paused, only real time passes.
    void Frame(double realSeconds, const std::function<void()>& draw = {});

    void SetPaused(bool paused);

    /// Tells every component, ends the scene and makes the save durable.
    void Quit();

private:
    Context context_;
    bool paused_ = false;
};

}  // namespace qs
