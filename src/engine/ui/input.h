#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/math.h"

namespace qs {

class InputField;
class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Backspace, Enter, Escape };

/// A finger as of this frame, in screen points. The mouse is finger 0 while its button is held.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

namespace Input {

// What the window or a test feeds in. It takes effect at the start of the next frame; a finger that goes down and up
// between two frames is still seen in both phases.

void Press(int fingerId, Vec2 point);
/// A press that the player made at that time, on the clock that `TimeTouchesBy` set. Only timed presses make bursts: a
/// script's come in steps of its own, and the back key's are a key's.
void TimedPress(int fingerId, Vec2 point, double madeAt);
/// For finger 0 also while it is up: the mouse hovers.
void Move(int fingerId, Vec2 point);
void Release(int fingerId, Vec2 point);
/// Lifts every finger without a click.
void CancelTouches();
/// Positive notches turn away from the player.
void Wheel(Vec2 point, float notches);
void Type(std::string text);
void PressKey(Key key);
/// What a key does while no text field has the focus; nothing unless the game says.
void OnUnfocusedKey(std::function<void(Key)> handler);
/// What a frame drew: the count of the scenes that had replaced the first one, and the frame's number.
struct Picture {
    int scene = 0;
    std::int64_t frame = 0;
};
/// The one that the frame now running draws, or that the last one drew.
Picture CurrentPicture();
/// Whatever `feed` feeds counts as made while that picture was on screen. A window reads the events of a frame only
/// after it has drawn, and a frame that builds a new scene is slow: what the player aimed at the picture before may
/// otherwise act on the new scene, or on a popup that has opened since.
void FeedSeenOn(Picture picture, const std::function<void()>& feed);
/// The clock, in seconds, on which the window times the player's presses. It times each by when it last read its
/// events, the earliest that the press can have been made, so that a late frame never splits a burst.
void TimeTouchesBy(std::function<double()> clock);
/// The picture on which the burst began that a press made now would go on with; the current one when it would begin
/// one of its own. What appeared by itself since takes none of a burst: it was aimed at what was there before.
Picture BurstBeganOn();
/// Whether a press made now at that point, which lands on `hit`, may act on it as far as the burst that it would go on
/// with is concerned: not on what a popup that the burst closed covered there. True when it would begin a burst.
bool BurstLetsActOn(Vec2 point, const Node& hit);

// What the game asks.

int TouchCount();
/// In the order in which they went down. Throws for an index that is not there.
Touch GetTouch(int index);
/// The first finger went down in this frame; is down; was lifted in this frame.
bool PointerDown();
/// Nothing in the game asks for the lift yet: buttons see it themselves, and tests ask here.
bool PointerUp();
/// Where the first finger, or else the mouse, last was.
Vec2 PointerPosition();
/// Whether a graphic catches that point.
bool IsOverUi(Vec2 point);
/// The same for the first finger; in the frame of its press, as things stood before anything reacted.
bool IsPointerOverUi();

/// Whether the game is answering a touch or a key of the player now: what opens meanwhile, the player asked for.
bool IsAnswering();
/// Runs `open` as if nothing were being answered, for what opens by itself although a touch set it off: the next of
/// a queue, when a tap closed the one before.
void Unprompted(const std::function<void()>& open);

/// Sends typed text to this field; null ends that.
void Focus(InputField* field);
InputField* FocusedField();

/// The engine's step at the start of a frame.
void Dispatch();
/// The engine's step when a scene has replaced another: a touch that began on the old one never acts on the new one,
/// not even when its press was fed before the change and is dispatched after it.
void ForgetScene();

}  // namespace Input
}  // namespace qs
