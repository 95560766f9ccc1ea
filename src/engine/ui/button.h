#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace qs {

/// What all controls share. One that is not interactable still catches its touches, and does nothing with them.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;

    /// Its own flag, and those of the groups above it.
    bool IsInteractable() const;
    bool IsTappable() const override { return IsInteractable(); }
};

/// Clicked when a finger goes down and up on it.
class Button : public Selectable {
public:
    /// Listeners that come and go while the game runs.
    Event<> onClick;
    /// What the layout binds for good: called first, and untouched by `onClick.Clear()`.
    Event<> onClickBound;
    /// Sinks under the finger, when set.
    Ref<Image> image;

    /// Calls the listeners, interactable or not.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

/// A switch that flips when tapped.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// Makes its look match its state.
    virtual void Show() {}

private:
    bool isOn_ = false;
};

}  // namespace qs
