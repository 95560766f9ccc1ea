#pragma once

#include "engine/scene/component.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"

namespace qs {

/// Base of an object that acts only between the level's start and its end.
/// Nothing in the game uses it yet; it is kept for the road pieces to come.
class TimeSensitiveActionObject : public Component {
public:
    virtual void StartAction(int level) = 0;
    virtual void StopAction() = 0;

protected:
    void Start() override {
        TheEvents<LevelEvents>().OnLevelStarted.Add(this, &TimeSensitiveActionObject::StartAction);
        TheEvents<LevelEvents>().OnLevelFinished.Add(this, &TimeSensitiveActionObject::StopAction);
    }
};

}  // namespace qs
