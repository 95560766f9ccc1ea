/*
 * Puts one part of a dialogue on the box: speaker, sound, typed line and the thing it is about.
 * LaunchDialogue runs again on the same box for the next part, possibly while the last one is
 * still typing, so it stops the old tweens and resets what they changed. The end of the typing
 * starts the tap hint's pulse. For a short time LateUpdate keeps the pointer on a target that may
 * be moving.
 */
#include "game/ui/guidance/dialogue_object.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/guidance/dialogue_target.h"

namespace qs {
namespace {

/// Whatever the length of the line.
constexpr float TypingSeconds = 0.5f;
/// Longer than balances take to move into their places.
constexpr double FollowSeconds = 1;

}  // namespace

void DialogueObject::LaunchDialogue(const DialogueParams& part) {
    ShowSpeaker(part);
    if (!part.audioClip.empty()) {
        AudioManager::Instance()->StopAllAudio();
        AudioManager::Instance()->Play(part.audioClip);
    }

    // The last part's pulse loops forever and may have stopped at any size, hence the kill and
    // then the scale of 1.
    Tween::KillAll(tapToContinueText);
    tapToContinueText->SetText("Tap to skip");
    tapToContinueText->node().SetScale(1);
    ShowIndicatedObject(part);

    // Stops a line still being typed, so that two tweens do not write into the same text.
    Tween::KillAll(dialogueText);
    Tween::Type(dialogueText, part.Dialogue, TypingSeconds).OnComplete(this, &DialogueObject::PulseTapHint);
}

void DialogueObject::ShowSpeaker(const DialogueParams& part) {
    speakerImage->sprite = part.SpeakerSprite;
    speakerNameText->SetText(part.SpeakerName);
    const float side = part.SpeakerOrientation == DialogueSpreakerOrientation::Right ? 1 : -1;
    // The picture is mirrored for a speaker on the right, whose scale is -1, and unmirrored on the
    // left.
    speakerImage->node().SetScale({-side, 1, 1});
    for (Node* portrait : {&speakerImage->node(), &speakerImageBackground->node()}) {
        const Vec2 place = portrait->AnchoredPosition();
        // Taking the absolute value makes this repeatable: a portrait at x = -220 goes to 220 for
        // the right, stays there for the right again, and returns to -220 for the left.
        portrait->SetAnchoredPosition({side * std::abs(place.x), place.y});
    }
}

void DialogueObject::ShowIndicatedObject(const DialogueParams& part) {
    indicatedObjetImage->sprite = part.IndicatedObjectSprite;
    indicatedObjectText->SetText(part.IndicatedObjectText);
    const Ref<DialogueTarget> target = DialogueTarget::Showing(part.IndicatedObjectSprite);
    target_ = target;
    followUntil_ = Time::UnscaledNow() + FollowSeconds;
    PlaceIndicatedObject(*this, target.Get());
    // With a target, the arrow and backing replace the picture; without one, the picture shows.
    // The caption is used in both cases, but a part without a sprite leaves all four at scale 0.
    const std::pair<Node*, bool> pieces[] = {
        {&indicatedObjetImage->node(), !target},
        {&indicatedObjectText->node(), true},
        {&indicatedObjectArrow->node(), target != nullptr},
        {&indicatedObjectBacking->node(), target != nullptr},
    };
    for (const auto& [piece, isUsed] : pieces) {
        Tween::KillAll(piece);
        piece->SetScale(0);
        if (indicatedObjetImage->sprite && isUsed) Tween::Scale(piece, 1, 0.3f).SetEase(Ease::OutBack);
    }
}

void DialogueObject::LateUpdate() {
    if (!target_) return;
    // Each placing looks through the scene for neighbours, so it stops once the balances have settled.
    if (Time::UnscaledNow() > followUntil_) {
        // The pointer stays where it was last placed; only the following ends.
        target_ = {};
        return;
    }
    PlaceIndicatedObject(*this, target_.Get());
}

void DialogueObject::PulseTapHint() {
    Tween::PunchScale(tapToContinueText, 0.2f, 0.8f, 0, 0).SetLoops(Forever).SetDelay(1).OnStart(this, [this] {
        tapToContinueText->SetText("Tap to continue");
    });
}

}  // namespace qs
