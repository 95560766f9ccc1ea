#pragma once

#include <vector>

#include "engine/async/task.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The two Skarvens slots at the top of the shop's card list. One of the Basic and the Premium is offered at a time:
/// the Basic until it is taken, then both, then the Premium alone in the Basic's place. The cards below close the gap,
/// and move when a Skarvens card is taken.
class PreviligeCardsUIPositionController final : public MonoSingleton<PreviligeCardsUIPositionController> {
public:
    Ref<Node> skarvensBasicRectTransform;
    Ref<Node> skarvensPremiumRectTransform;
    /// Top to bottom.
    std::vector<Ref<Node>> bottomPreviligeCardRects;

    /// At start-up, from the cards taken. The list is built when the shop first opens, and laid out then.
    void Init();
    /// From the card list once it is built.
    void Bind(Node& basic, Node& premium, std::vector<Ref<Node>> below);

    void InitHideSkarvensPremiumCard();
    void InitHideSkarvensBasicCard();
    /// The Basic was taken: the Premium opens out beside it, and the cards below step down one after another.
    void ShowSkarvensPremiumCard();
    /// The Premium was taken: the Basic shrinks away, and the Premium and the cards below step up into its place.
    void SkarvensPremiumMoveToBasicPosition();

private:
    void ArrangeOnce();
    /// Each of `nodes` is where it was before the list placed it anew, and glides into its new place, `step` after the
    /// one before it and `firstDelay` after the start.
    Task GlideIntoNewPlaces(std::vector<Ref<Node>> nodes, std::vector<float> before, float firstDelay, float step);
    std::vector<float> PlacesOf(const std::vector<Ref<Node>>& nodes) const;

    bool initialised_ = false;
    bool arranged_ = false;
};

}  // namespace qs
