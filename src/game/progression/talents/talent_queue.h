#pragma once

#include "engine/scene/component.h"
#include "game/ui/kit/place.h"

namespace qs {

class Button;
class TalentLabel;
class Text;

/// The card of one research queue: locked, free, or counting a research down.
class TalentQueue final : public Component {
public:
    int queueIndex = 0;
    Ref<Button> button;
    Ref<Node> activeSection;
    Ref<Node> availableSection;
    Ref<Node> lockedSection;
    Ref<TalentLabel> talentLabel;
    Ref<Text> talentNameText;
    Ref<Text> remainingTimeText;

    void InitQueue();
    void UpdateRemainingTimeText();
    void HandleOnClick();
};

TalentQueue& BuildTalentQueue(Node& parent, int queueIndex, At at);

/// Offers the card that unlocks the second queue.
void OfferSecondTalentQueue();

}  // namespace qs
