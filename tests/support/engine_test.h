#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace qs {

/// A running engine with an empty scene. The test fails on a logged error that it has not claimed.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Kills the engine and starts a new one.
    void Relaunch();
    void RunFrames(int frames);
    void RunSeconds(double seconds);

    /// Whether an error with that text was logged; all such errors then count as expected.
    bool ClaimError(std::string_view text);
    bool HasWarning(std::string_view text) const;

    /// A new node at the top of the scene.
    static Node& NewNode(std::string name = "Node") { return Scene::Root().AddChild(std::move(name)); }

    Engine& engine() { return *engine_; }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace qs
