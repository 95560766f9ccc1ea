#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/ui_element.h"

namespace qs {

/// Fades all below its node and decides whether it takes touches. Groups multiply. As long as `blocksRaycasts` is on,
/// even an invisible group catches touches.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Shows it and lets it take touches, or the opposite, at once.
    void SetShown(bool shown);

    /// Marks it as appearing now, over an opening of that many seconds. A press that the player made before it
    /// appeared lands on all below it as on a backdrop, and acts on nothing. Unless the player asked for it, so that it
    /// opens while a touch is answered (`Input::IsAnswering`), neither does any press until it has opened, after
    /// `unseenSeconds` in which the player cannot see it yet: the player may have been aiming at what it covers. Nor,
    /// then, does a press of a burst that began before it appeared (`Input::BurstBeganOn`), however long the burst.
    void Appear(float openingSeconds, float unseenSeconds = 0);
    /// Appears anew, as by itself and over the same opening: for one that opened out of sight, under what has now
    /// gone.
    void AppearAgain();
    /// The frame in which it last appeared.
    std::int64_t AppearedOn() const { return appearedOn_; }
    /// Whether it has appeared and takes touches: a popup that is open.
    bool IsOpen() const;
    /// Those that are open.
    static std::vector<Ref<CanvasGroup>> OpenOnes();
    /// The last frame in which a group on or above a node appeared; 0 if none has.
    static std::int64_t LastAppearedOn(const Node& node);

    /// Whether a press made on the picture of frame `madeOn`, in a burst that began on that of `burstBegan`, may act on
    /// a node, as far as the groups on and above it are concerned; by default one made now.
    static bool TakesPress(const Node& node, std::int64_t madeOn, std::int64_t burstBegan);
    static bool TakesPress(const Node& node);

    /// Whether the groups on and above a node let its controls work.
    static bool AllowInteraction(const Node& node);
    /// The active nodes whose group ignores those above it: a hidden branch must still be searched for these.
    static std::vector<const Node*> IndependentNodes();

    void Affect(UiScope& scope) const override;

private:
    bool TakesPressMadeOn(std::int64_t madeOn, std::int64_t burstBegan) const;

    bool hasAppeared_ = false;
    std::int64_t appearedOn_ = 0;
    /// It appeared while no touch of the player's was being answered.
    bool byItself_ = false;
    double openedAt_ = 0;
    float openingSeconds_ = 0;

    void Awake() override;
    void CopyTo(Node& clone) const override { clone.Add<CanvasGroup>(*this); }
};

}  // namespace qs
