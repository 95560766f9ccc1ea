#pragma once

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace qs {

/// Exercises the cloud copy's model against the save and the cloud storage.
namespace TormalisStorageTest {
/// Logs the model as indented JSON.
void TestSerialize();
/// Empties the save and fills it back from the model. Keys that the model does not carry are gone afterwards.
void TestRoundTrip();
void SaveTormalisStorage();
}  // namespace TormalisStorageTest

/// A pointer for screen recordings: follows the finger or mouse, and tilts and shrinks while pressed.
class CreativeCursor final : public Component {
public:
    /// Added to the pointer's position.
    Vec3 offset{18, -24, 0};

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Node> mouseCursor;
};

/// Logs each time before its canvas is drawn.
class CanvasRenderStateChecker final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Task LogBeforeDrawing();
};

}  // namespace qs
