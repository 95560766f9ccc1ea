#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/wait.h"
#include "engine/base/callback.h"
#include "engine/scene/prefab.h"
#include "engine/tween/ease.h"

namespace qs {

struct Curve;

namespace detail {
class TweenState;

/// False for a destroyed target, whose tweens are simply not made. One that was never set is a fault, and throws.
bool CanTween(Handle target);

/// Where a field's floats lie in its target, up to four of them. It is asked again at each step, of the live target.
using FieldAccess = std::function<std::array<float*, 4>(Object&)>;
}  // namespace detail

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int Forever = -1;

/// A node, or a component standing for its node, by pointer, reference or `Ref`.
struct TweenTarget {
    template <class T>
        requires requires(T& target) { RefTo(target); }
    TweenTarget(T&& target) {
        const auto ref = RefTo(target);
        if (detail::CanTween(ref.GetHandle())) node = &NodeOf(*ref);
    }
    Node* node = nullptr;
};

/// Makes tweens, and is the handle of one: `Tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack)`. Await it to go on
/// when it has completed or been killed.
///
/// A tween ends with its target, and runs whether that is active or not. It reads its start value when its delay is
/// over; from then on, tweens that began earlier leave that property alone, though they still complete.
class Tween {
public:
    Tween() = default;

    // Places

    static Tween Move(TweenTarget target, Vec3 to, float seconds);
    static Tween MoveX(TweenTarget target, float to, float seconds);
    /// Kept with the other axes for the screens to come; nothing in the game calls it yet.
    static Tween MoveY(TweenTarget target, float to, float seconds);
    static Tween MoveZ(TweenTarget target, float to, float seconds);
    static Tween LocalMove(TweenTarget target, Vec3 to, float seconds);
    static Tween LocalMoveX(TweenTarget target, float to, float seconds);
    static Tween LocalMoveY(TweenTarget target, float to, float seconds);
    static Tween LocalMoveZ(TweenTarget target, float to, float seconds);
    static Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(TweenTarget target, float to, float seconds);
    static Tween AnchoredMoveY(TweenTarget target, float to, float seconds);
    /// Hops `jumps` times, `height` above the straight way. Linear by default.
    static Tween Jump(TweenTarget target, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(TweenTarget target, Vec3 to, float height, int jumps, float seconds);

    // Shapes

    static Tween Scale(TweenTarget target, Vec3 to, float seconds);
    static Tween Scale(TweenTarget target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    /// This and `ScaleZ` are kept with `ScaleY` for the effects to come; nothing in the game calls them yet.
    static Tween ScaleX(TweenTarget target, float to, float seconds);
    static Tween ScaleY(TweenTarget target, float to, float seconds);
    static Tween ScaleZ(TweenTarget target, float to, float seconds);
    static Tween SizeDelta(TweenTarget target, Vec2 to, float seconds);
    /// The shortest way round, unless `Beyond360` or `Relative` is set.
    static Tween Rotate(TweenTarget target, Vec3 degrees, float seconds);
    static Tween LocalRotate(TweenTarget target, Vec3 degrees, float seconds);

    // Swings that end where they began, even when they overlap. `vibrato` is swings a second; `elasticity`, from 0 to
    // 1, is how far a punch swings to the other side.

    static Tween PunchScale(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(TweenTarget target, float punch, float seconds, int vibrato = 10, float elasticity = 1) {
        return PunchScale(target, Vec3(punch), seconds, vibrato, elasticity);
    }
    /// This, `PunchRotation` and `ShakeScale` complete the set of swings for effects to come; nothing in the game calls
    /// them yet.
    static Tween PunchPosition(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakeScale(TweenTarget target, Vec3 strength, float seconds, int vibrato = 10);
    static Tween ShakePosition(TweenTarget target, Vec3 strength, float seconds, int vibrato = 10);
    static Tween ShakeRotation(TweenTarget target, Vec3 strength, float seconds, int vibrato = 10);

    // Public fields of components

    /// Its `alpha`, or else that of its `color`.
    template <class T>
    static Tween Fade(T&& target, float to, float seconds) {
        const auto ref = RefTo(target);
        if (!detail::CanTween(ref.GetHandle())) return {};
        using Target = std::remove_cvref_t<decltype(*ref)>;
        if constexpr (requires { ref->alpha; }) {
            return Field(*ref, &Target::alpha, to, seconds);
        } else {
            return Field(*ref, &Target::color, Color{.a = to}, AlphaOnly, seconds);
        }
    }
    template <class T>
    static Tween Tint(T&& target, Color to, float seconds) {
        const auto ref = RefTo(target);
        using Target = std::remove_cvref_t<decltype(*ref)>;
        return detail::CanTween(ref.GetHandle()) ? Field(*ref, &Target::color, to, WholeColor, seconds) : Tween();
    }
    template <class T>
    static Tween Fill(T&& target, float to, float seconds) {
        const auto ref = RefTo(target);
        using Target = std::remove_cvref_t<decltype(*ref)>;
        return detail::CanTween(ref.GetHandle()) ? Field(*ref, &Target::fillAmount, to, seconds) : Tween();
    }
    /// Sets the text and types it out, at an even pace.
    template <class T>
    static Tween Type(T&& target, std::string text, float seconds) {
        const auto ref = RefTo(target);
        if (!detail::CanTween(ref.GetHandle())) return {};
        ref->SetText(std::move(text));
        ref->visibleFraction = 0;
        using Target = std::remove_cvref_t<decltype(*ref)>;
        return Field(*ref, &Target::visibleFraction, 1, seconds).SetEase(Ease::Linear);
    }
    /// A float member of `target`: `Tween::Field(beam, &Line::width, 0.5f, 0.2f)`.
    template <std::derived_from<Object> T, class Owner>
        requires std::derived_from<T, Owner>
    static Tween Field(T& target, float Owner::* field, float to, float seconds) {
        return MakeField(
            target, [field](Object& object) { return Floats{&(static_cast<T&>(object).*field)}; }, Vec4(to), 1,
            seconds);
    }
    /// One axis of a vector member: `Tween::Field(camera, &VirtualCamera::aimOffset, 1, 2, 0.5f)` moves its y.
    template <std::derived_from<Object> T, class Owner, glm::length_t N, glm::qualifier Q>
        requires std::derived_from<T, Owner>
    static Tween Field(T& target, glm::vec<N, float, Q> Owner::* field, int axis, float to, float seconds) {
        if (axis < 0 || axis >= N) throw std::out_of_range("tweened an axis that the vector does not have");
        return MakeField(
            target, [field, axis](Object& object) { return Floats{&(static_cast<T&>(object).*field)[axis]}; }, Vec4(to),
            1, seconds);
    }

    // Tweens with an owner in place of a target. Killing by target leaves them alone.

    /// Reports a value running from `from` to `to`.
    template <class Owner, class Function>
    static Tween Value(Owner&& owner, float from, float to, float seconds, Function onValue) {
        return MakeValue(RefTo(owner), from, to, seconds, {owner, std::move(onValue)});
    }
    /// A timer.
    template <class Owner, class Function>
    static Tween Delay(Owner&& owner, float seconds, Function action) {
        return MakeTimer(RefTo(owner), seconds).OnComplete(owner, std::move(action));
    }
    /// A timer that completes as `Delay`'s would, and in the same order among the tweens, for far less: for the
    /// thousands that a storm of shots sets. It has no handle, and ends only with its owner.
    /// Nothing in the game calls it yet: the shots use `AfterEach`, and tests check the two agree.
    template <class Owner, class Function>
    static void After(Owner&& owner, float seconds, Function action) {
        AddTimers(seconds, 0, 1, {owner, std::move(action)});
    }
    /// `count` calls on one timer, `gap` seconds apart from `first` seconds on: each comes as `After` with its time
    /// would, as when a volley's later shots follow its first.
    template <class Owner, class Function>
    static void AfterEach(Owner&& owner, float first, float gap, int count, Function action) {
        AddTimers(first, gap, count, {owner, std::move(action)});
    }

    // Settings, given right after making it

    /// Out-quad unless set.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` may be `Forever`.
    Tween SetLoops(int count, Loop type = Loop::Restart) const;
    /// A name for `KillId`; nothing in the game sets one yet.
    Tween SetId(std::string id) const;
    /// Lets killing and completing by that target reach it.
    /// Nothing in the game sets one yet.
    Tween SetTarget(Ref<Object> target) const;
    Tween Unscaled(bool unscaled = true) const;
    /// The end value counts from the start value.
    Tween Relative() const;
    Tween Beyond360() const;

    // Each callback has an owner of its own, and takes a method of it or a lambda.

    template <class Owner, class Function>
    Tween OnStart(Owner&& owner, Function function) const {
        return On(Moment::Start, {owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnUpdate(Owner&& owner, Function function) const {
        return On(Moment::Update, {owner, std::move(function)});
    }
    /// Nothing in the game listens to a loop's end yet.
    template <class Owner, class Function>
    Tween OnLoop(Owner&& owner, Function function) const {
        return On(Moment::LoopEnd, {owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnComplete(Owner&& owner, Function function) const {
        return On(Moment::Complete, {owner, std::move(function)});
    }

    // Ending. All of it is harmless for a tween that has ended.

    bool IsActive() const;
    /// Stops it where it is, without completing.
    void Kill() const;
    /// Jumps to its end and completes. An endless tween returns to its start and is killed.
    void Complete() const;

    /// By target. For a component, the tweens of its node count too.
    static void KillAll(Ref<Object> target);
    static void CompleteAll(Ref<Object> target);
    static bool IsTweening(Ref<Object> target);
    /// Completes the tweens of a node and of all nodes below it.
    static void CompleteTree(Node& root);
    /// Kills what `SetId` named; nothing in the game does yet.
    static void KillId(std::string_view id);

    enum class Moment { Start, Update, LoopEnd, Complete };

protected:
    explicit Tween(detail::TweenState* state);
    detail::TweenState* State() const;

private:
    friend class Sequence;
    friend class Tweener;

    static constexpr unsigned AlphaOnly = 0b1000;
    static constexpr unsigned WholeColor = 0b1111;

    using Floats = std::array<float*, 4>;

    template <std::derived_from<Object> T, class Owner>
        requires std::derived_from<T, Owner>
    static Tween Field(T& target, Color Owner::* field, Color to, unsigned channels, float seconds) {
        const auto access = [field](Object& object) {
            Color& color = static_cast<T&>(object).*field;
            return Floats{&color.r, &color.g, &color.b, &color.a};
        };
        return MakeField(target, access, to.ToVec4(), channels, seconds);
    }
    static Tween MakeField(Object& target, detail::FieldAccess access, Vec4 to, unsigned channels, float seconds);
    static Tween MakeValue(Ref<Object> owner, float from, float to, float seconds, Callback<float> onValue);
    static Tween MakeTimer(Ref<Object> owner, float seconds);
    static void AddTimers(float first, float gap, int count, Callback<> action);
    Tween On(Moment moment, Callback<> callback) const;

    Ref<Object> state_;
};

/// Tweens and callbacks on one timeline, itself a tween: `Sequence(this).Append(a).Join(b).AppendInterval(1)`.
/// It ends with its owner.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<Object> owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with the last one appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;

    /// A method of the owner given, or a lambda.
    template <class Owner, class Function>
    Sequence AppendCallback(Owner&& owner, Function function) const {
        return Append(Delay(owner, 0, std::move(function)));
    }
    template <class Owner, class Function>
    Sequence InsertCallback(float at, Owner&& owner, Function function) const {
        return Insert(at, Delay(owner, 0, std::move(function)));
    }

    /// In seconds; for tools and tests, as nothing in the game asks for it yet.
    float Duration() const;
};

Wait operator co_await(Tween tween);

}  // namespace qs
