#pragma once

#include "engine/tween/tween.h"

namespace qs {

class CanvasGroup;
class Image;
class Text;

/// The banner that pops up to count battle power from its old total to its new one.
class BattlePowerLabel : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> totalBattlePointsText;
    Ref<Text> changeInBattlePointsText;
    Ref<Image> battlePointChangeArrow;

    /// Starts over if it is still showing.
    void Play(int change, int newTotal);

private:
    void ShowChange(int change, int newTotal);

    Sequence sequence_;
};

BattlePowerLabel& BuildBattlePowerLabel(Node& layer);

}  // namespace qs
