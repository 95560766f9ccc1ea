#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Button;
class ExclamationMark;
class Image;
class Text;

/// The patrol's button on the pre-run screen.
class PatrolButtonController : public MonoSingleton<PatrolButtonController> {
public:
    Ref<Button> patrolButton;
    Ref<ExclamationMark> exclamationMark;
    /// The Skarvens card beside the button, and its bonus.
    Ref<Image> cardImage;
    Ref<Text> patrolOfferTMP;

    void Init();
    void OpenPatrolPanel();
    Ref<ExclamationMark> GetExclamationMark() const { return exclamationMark; }

private:
    void ShowCardBonus();
    void HandleOnClick();

    /// The panel has been set up by a tap in this scene.
    bool once = false;
};

/// The controller goes on `owner`, where it is found while its button in `stack` is hidden.
void BuildPatrolButton(Node& owner, Node& stack);

}  // namespace qs
