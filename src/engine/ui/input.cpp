#include "engine/ui/input.h"

#include <deque>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/press_burst.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

/// A finger that has moved further than this is dragging.
constexpr float DragThreshold = 14;

using Handlers = std::vector<Ref<Component>>;

template <class Handler>
Handlers HandlersOn(const Node& node) {
    Handlers handlers;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component)) handlers.push_back(component);
    }
    return handlers;
}

template <class Handler>
void Send(const Handlers& handlers, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const auto& component : handlers) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler) Guarded("a touch handler", [&] { (handler->*method)(event); });
    }
}

Node* HitNode(Vec2 point) {
    Graphic* graphic = RaycastFirst(CollectScreenItems(WalkFor::Touch), point);
    return graphic ? &graphic->node() : nullptr;
}

/// A popup that is open, as it would be recorded if it closed now.
struct OpenPopup {
    Ref<CanvasGroup> group;
    ClosedPopup closed;
};

/// The open popups that catch touches.
std::vector<OpenPopup> OpenPopups() {
    std::vector<OpenPopup> popups;
    const std::vector<Ref<CanvasGroup>> groups = CanvasGroup::OpenOnes();
    if (groups.empty()) return popups;
    const std::vector<UiItem> items = CollectScreenItems(WalkFor::Touch);
    const auto areaOf = [](const UiItem& item) {
        return Intersect(Screen::RectOf(item.graphic->node()), item.scope.clip);
    };
    for (const Ref<CanvasGroup>& group : groups) {
        const auto within = [&group](const UiItem& item) { return item.graphic->node().IsWithin(group->node()); };
        const auto first = std::ranges::find_if(items, within);
        if (first == items.end()) continue;
        OpenPopup& popup = popups.emplace_back(OpenPopup{group, {.area = areaOf(*first)}});
        Rect& area = popup.closed.area;
        for (auto item = first; item != items.end(); ++item) {
            if (!within(*item)) continue;
            const Rect own = areaOf(*item);
            area = {glm::min(area.min, own.min), glm::max(area.max, own.max)};
        }
        // What is drawn after it lies over it.
        for (auto item = first; item != items.end(); ++item) {
            if (within(*item)) continue;
            if (const Rect over = Intersect(areaOf(*item), area); !IsEmpty(over)) popup.closed.over.push_back(over);
        }
    }
    return popups;
}

/// A finger that is down, and who owns its press and its drag.
class Finger {
public:
    /// `madeOn` is the frame whose picture the player saw when putting it down, and `burstBegan` that of the first
    /// press of the burst that it goes on with.
    Finger(int id, Vec2 point, std::int64_t madeOn, std::int64_t burstBegan)
        : touch{id, TouchPhase::Began, point},
          event_{point, point, {}, HitNode(point)},
          madeOn_(madeOn),
          burstBegan_(burstBegan) {
        beganOverUi = static_cast<bool>(event_.hit);
    }

    Node* Hit() const { return event_.hit.Get(); }
    bool IsLifted() const { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

    /// `uncovered` tells that what it landed on lay under a popup that its burst closed.
    void Press(bool uncovered) {
        // On what was not yet shown, or is still opening, it lands as on a backdrop: it acts on nothing.
        inert_ = event_.hit && (uncovered || !CanvasGroup::TakesPress(*event_.hit, madeOn_, burstBegan_));
        if (inert_) return;
        pressed_ = event_.hit ? FindPressTarget(*event_.hit) : nullptr;
        if (pressed_) {
            pressHandlers_ = HandlersOn<PressHandler>(*pressed_);
            pressedRect_ = Screen::RectOf(*pressed_);
        }
        Send(pressHandlers_, &PressHandler::OnPointerDown, event_);
    }

    void MoveTo(Vec2 point) {
        if (point == touch.position) return;
        event_.delta = point - touch.position;
        event_.position = touch.position = point;
        touch.deltaPosition += event_.delta;
        touch.phase = TouchPhase::Moved;
        if (glm::distance(point, event_.pressPosition) > DragThreshold) BeginDrag();
        Send(dragHandlers_, &DragHandler::OnDrag, event_);
    }

    void Lift(TouchPhase phase) {
        touch.phase = phase;
        const bool isClick = phase == TouchPhase::Ended && pressed_ && IsOverPressed();
        Send(pressHandlers_, &PressHandler::OnPointerUp, event_);
        if (isClick) Send(pressHandlers_, &PressHandler::OnPointerClick, event_);
        Send(dragHandlers_, &DragHandler::OnEndDrag, event_);
    }

    Touch touch;
    bool beganOverUi = false;
    /// Its press was timed by the window: one of the player's bursts.
    bool timed = false;

private:
    bool IsOverPressed() const {
        Node* under = HitNode(touch.position);
        if (under && FindPressTarget(*under) == pressed_.Get()) return true;
        // A button shrinks when it is pressed, and so draws away from under a finger on its edge; but what has
        // opened over it since takes the finger.
        const bool hasShrunk = pressed_->Scale().x > 0 && pressed_->Scale().x < 1;
        return hasShrunk && pressedRect_.Contains(touch.position) && !Screen::Contains(*pressed_, touch.position) &&
               (!under || CanvasGroup::TakesPress(*under, madeOn_, burstBegan_));
    }

    void BeginDrag() {
        if (std::exchange(dragging_, true) || inert_) return;
        const auto accepts = [&](const Ref<Component>& component) {
            return dynamic_cast<DragHandler&>(*component).AcceptsDrag(event_.position - event_.pressPosition);
        };
        Node* owner = event_.hit.Get();
        while (owner && !std::ranges::any_of(HandlersOn<DragHandler>(*owner), accepts)) owner = owner->Parent();
        if (!owner) return;

        dragHandlers_ = HandlersOn<DragHandler>(*owner);
        if (owner != pressed_.Get()) {
            pressed_ = nullptr;
            Send(std::exchange(pressHandlers_, {}), &PressHandler::OnPointerUp, event_);
        }
        Send(dragHandlers_, &DragHandler::OnBeginDrag, event_);
    }

    PointerEvent event_;
    std::int64_t madeOn_;
    std::int64_t burstBegan_;
    /// Landed on what it may not act on, so it drags nothing either.
    bool inert_ = false;
    Ref<Node> pressed_;
    Rect pressedRect_;
    Handlers pressHandlers_;
    Handlers dragHandlers_;
    bool dragging_ = false;
};

/// Something fed in and not yet dispatched.
struct Signal {
    enum class Kind { Press, Move, Release, Cancel, Wheel, Type, Key };

    Kind kind;
    int fingerId = 0;
    Vec2 point;
    float notches = 0;
    std::string text;
    Key key = Key::Enter;
    /// What the player saw when it was made.
    Input::Picture seenOn;
    /// When the player made it, for a press timed by the window.
    std::optional<double> madeAt;
};

class InputState {
public:
    void Dispatch() {
        std::erase_if(fingers, [](const Finger& finger) { return finger.IsLifted(); });
        for (Finger& finger : fingers)
            finger.touch = {finger.touch.fingerId, TouchPhase::Stationary, finger.touch.position};
        while (!queue.empty() && !MustWait(queue.front())) {
            const Signal signal = std::move(queue.front());
            queue.pop_front();
            Handle(signal);
        }
        if (!fingers.empty()) pointer = fingers.front().touch.position;
    }

    /// Every finger that is down, or whose press is still queued, was put down on a scene that is gone. They are
    /// lifted without a click, and what they do until they are lifted is ignored.
    void ForgetScene() {
        ++scene;
        for (Finger& finger : fingers) {
            if (!finger.IsLifted()) finger.Lift(TouchPhase::Canceled);
            stale_.insert(finger.touch.fingerId);
        }
        fingers.clear();
    }

    std::deque<Signal> queue;
    std::vector<Finger> fingers;
    Vec2 pointer;
    Ref<InputField> focused;
    std::function<void(Key)> unfocusedKey;
    int scene = 0;
    /// Set while a window feeds what was made on an older picture.
    std::optional<Input::Picture> seenOn;
    bool answering = false;
    int unprompted = 0;
    std::function<double()> touchClock;
    /// The player's presses as the window timed them.
    std::optional<PressBurst> burst;

private:
    /// The picture on which a press counts as made, as far as what appeared by itself is concerned: that of the first
    /// press of its burst.
    Input::Picture BurstBeganOn(const Signal& signal) {
        if (signal.kind != Signal::Kind::Press || !signal.madeAt) return signal.seenOn;
        burst = WithPress(burst, signal.seenOn, *signal.madeAt);
        return burst->began;
    }

    /// Whether the signal belongs to a touch that began on an earlier scene, and is to be dropped. A press counts as
    /// begun where its burst did: a scene that replaced another came without a tap on it.
    bool IsStale(const Signal& signal, Input::Picture burstBegan) {
        const int id = signal.fingerId;
        switch (signal.kind) {
            case Signal::Kind::Press:
                if (signal.seenOn.scene == scene && burstBegan.scene == scene) return stale_.erase(id), false;
                stale_.insert(id);
                return true;
            case Signal::Kind::Move: return stale_.contains(id);
            case Signal::Kind::Release: return stale_.erase(id) > 0;
            case Signal::Kind::Cancel: stale_.clear(); return false;
            default: return false;
        }
    }

    Finger* Find(int id) {
        const auto found = std::ranges::find(fingers, id, [](const Finger& finger) { return finger.touch.fingerId; });
        return found == fingers.end() ? nullptr : &*found;
    }

    /// A finger's first and last phases each get a frame of their own.
    bool MustWait(const Signal& signal) {
        const Finger* finger = Find(signal.fingerId);
        return finger && (finger->touch.phase == TouchPhase::Began || finger->IsLifted());
    }

    void Handle(const Signal& signal) {
        answering = true;
        const ScopeExit answered([this] { answering = false; });
        const Input::Picture burstBegan = BurstBeganOn(signal);
        if (IsStale(signal, burstBegan)) {
            // The mouse still hovers.
            if (signal.fingerId == 0 && signal.kind != Signal::Kind::Press) pointer = signal.point;
            return;
        }
        Finger* finger = Find(signal.fingerId);
        const bool ofBurst = signal.kind == Signal::Kind::Press
                                 ? signal.madeAt.has_value()
                                 : signal.kind == Signal::Kind::Release && finger && finger->timed;
        // What a press of a burst, or its lift, closes, the burst remembers.
        const std::vector<OpenPopup> open = ofBurst && burst ? OpenPopups() : std::vector<OpenPopup>{};
        switch (signal.kind) {
            case Signal::Kind::Press:
                if (!finger) Press(signal, burstBegan.frame);
                break;
            case Signal::Kind::Move:
                if (finger) finger->MoveTo(signal.point);
                if (signal.fingerId == 0) pointer = signal.point;
                break;
            case Signal::Kind::Release:
                if (finger) finger->MoveTo(signal.point);
                if (finger) finger->Lift(TouchPhase::Ended);
                break;
            case Signal::Kind::Cancel:
                for (Finger& each : fingers) {
                    if (!each.IsLifted()) each.Lift(TouchPhase::Canceled);
                }
                break;
            case Signal::Kind::Wheel: TurnWheel(signal); break;
            case Signal::Kind::Type:
                if (focused) focused->Insert(signal.text);
                break;
            case Signal::Kind::Key:
                if (focused) {
                    focused->HandleKey(signal.key);
                } else if (unfocusedKey) {
                    Guarded("a key handler", [&] { unfocusedKey(signal.key); });
                }
                break;
        }
        for (const OpenPopup& popup : open) {
            if (popup.group && popup.group->IsOpen()) continue;
            burst->closed.push_back(popup.closed);
            burst->closed.back().on = Time::Frame();
        }
    }

    void Press(const Signal& signal, std::int64_t burstBegan) {
        Finger& finger = fingers.emplace_back(signal.fingerId, signal.point, signal.seenOn.frame, burstBegan);
        if (focused && !(finger.Hit() && finger.Hit()->IsWithin(focused->node()))) focused->EndEdit();
        finger.timed = signal.madeAt.has_value();
        finger.Press(finger.timed && finger.Hit() &&
                     !MayActOn(*burst, signal.point, CanvasGroup::LastAppearedOn(*finger.Hit())));
    }

    std::set<int> stale_;

    static void TurnWheel(const Signal& signal) {
        for (const Node* node = HitNode(signal.point); node; node = node->Parent()) {
            for (const auto& component : HandlersOn<DragHandler>(*node)) {
                if (dynamic_cast<DragHandler&>(*component).OnWheel(signal.notches)) return;
            }
        }
    }
};

void Feed(Signal signal) {
    InputState& state = Slot<InputState>();
    signal.seenOn = state.seenOn.value_or(Input::CurrentPicture());
    state.queue.push_back(std::move(signal));
}

const Finger* FirstFinger() {
    const auto& fingers = Slot<InputState>().fingers;
    return fingers.empty() ? nullptr : &fingers.front();
}

}  // namespace

void Input::Press(int fingerId, Vec2 point) { Feed({Signal::Kind::Press, fingerId, point}); }
void Input::TimedPress(int fingerId, Vec2 point, double madeAt) {
    Feed({.kind = Signal::Kind::Press, .fingerId = fingerId, .point = point, .madeAt = madeAt});
}
void Input::Move(int fingerId, Vec2 point) { Feed({Signal::Kind::Move, fingerId, point}); }
void Input::Release(int fingerId, Vec2 point) { Feed({Signal::Kind::Release, fingerId, point}); }
void Input::CancelTouches() { Feed({Signal::Kind::Cancel}); }
void Input::Wheel(Vec2 point, float notches) {
    Feed({.kind = Signal::Kind::Wheel, .point = point, .notches = notches});
}
void Input::Type(std::string text) { Feed({.kind = Signal::Kind::Type, .text = std::move(text)}); }
void Input::PressKey(Key key) { Feed({.kind = Signal::Kind::Key, .key = key}); }
void Input::OnUnfocusedKey(std::function<void(Key)> handler) { Slot<InputState>().unfocusedKey = std::move(handler); }
Input::Picture Input::CurrentPicture() { return {Slot<InputState>().scene, Time::Frame()}; }
void Input::FeedSeenOn(Picture picture, const std::function<void()>& feed) {
    std::optional<Picture>& seenOn = Slot<InputState>().seenOn;
    seenOn = picture;
    const ScopeExit reset([&seenOn] { seenOn.reset(); });
    feed();
}

void Input::TimeTouchesBy(std::function<double()> clock) { Slot<InputState>().touchClock = std::move(clock); }
Input::Picture Input::BurstBeganOn() {
    const InputState& state = Slot<InputState>();
    if (state.touchClock && state.burst && GoesOn(*state.burst, state.touchClock())) return state.burst->began;
    return CurrentPicture();
}

int Input::TouchCount() { return Count(Slot<InputState>().fingers); }
Touch Input::GetTouch(int index) { return Slot<InputState>().fingers.at(index).touch; }
bool Input::PointerDown() { return FirstFinger() && FirstFinger()->touch.phase == TouchPhase::Began; }
bool Input::PointerUp() { return FirstFinger() && FirstFinger()->IsLifted(); }
Vec2 Input::PointerPosition() { return FirstFinger() ? FirstFinger()->touch.position : Slot<InputState>().pointer; }
bool Input::IsOverUi(Vec2 point) { return HitNode(point) != nullptr; }
bool Input::IsPointerOverUi() { return PointerDown() ? FirstFinger()->beganOverUi : IsOverUi(PointerPosition()); }

bool Input::IsAnswering() {
    const InputState& state = Slot<InputState>();
    return state.answering && state.unprompted == 0;
}
void Input::Unprompted(const std::function<void()>& open) {
    int& unprompted = Slot<InputState>().unprompted;
    ++unprompted;
    const ScopeExit reset([&unprompted] { --unprompted; });
    open();
}

void Input::Focus(InputField* field) { Slot<InputState>().focused = field; }
InputField* Input::FocusedField() { return Slot<InputState>().focused.Get(); }

void Input::Dispatch() { Slot<InputState>().Dispatch(); }
void Input::ForgetScene() { Slot<InputState>().ForgetScene(); }

}  // namespace qs
