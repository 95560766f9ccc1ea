/*
 * Builds tweens and hands their ownership to the `Tweener`; the `Tween` returned holds only a
 * reference, which turns null once the state is gone. Settings therefore check `State()` first, do
 * nothing without one, and return the same handle for chaining. Most are read when the tween
 * starts or is shown, so they belong right after its making. Calls by target gather the matching
 * tweens first and then act on that list.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tweener.h"

namespace qs {

using detail::TweenState;

namespace {

/// Up to four floats of a member of its target, found anew in the target at each step.
class FieldTween final : public TweenState {
public:
    FieldTween(Object& object, detail::FieldAccess access, Vec4 to, unsigned written, float seconds)
        : TweenState(object, seconds), access_(std::move(access)), to_(to) {
        target = object;
        // The address of the first float names the property. Fading and tinting one color share
        // the address of its `r`, and `channels` tells them apart: 0b1000 against 0b1111.
        property = reinterpret_cast<std::uintptr_t>(access_(object)[0]);
        channels = written;
    }

private:
    /// None once the target is gone.
    std::array<float*, 4> Fields() const {
        Object* object = target.Get();
        return object ? access_(*object) : std::array<float*, 4>{};
    }

    void ReadStart() override {
        const auto fields = Fields();
        for (int i = 0; i < 4 && fields[i]; ++i) from_[i] = *fields[i];
        // `Begin` lets this run once per tween; a second run would add the start value again. From
        // 2 with a relative 3, `to_` becomes 5.
        if (relative) to_ += from_;
    }

    void Write(float progress, float) override {
        const auto fields = Fields();
        // `mix` does not clamp, so overshoot and incremental loops can pass the end: from 2 to 4,
        // a progress of 1.5 gives 5.
        const Vec4 value = glm::mix(from_, to_, progress);
        for (int i = 0; i < 4; ++i) {
            if (channels >> i & 1 && fields[i]) *fields[i] = value[i];
        }
    }

    detail::FieldAccess access_;
    Vec4 from_;
    Vec4 to_;
};

class ValueTween final : public TweenState {
public:
    ValueTween(Ref<Object> tweenOwner, float from, float to, float seconds, Callback<float> onValue)
        : TweenState(tweenOwner, seconds), from_(from), to_(to), onValue_(std::move(onValue)) {}

private:
    void Write(float progress, float) override { onValue_(std::lerp(from_, to_, progress)); }

    float from_;
    float to_;
    Callback<float> onValue_;
};

// The list is complete before any tween in it is touched, so those that a completion callback
// makes are not in it.
std::vector<Ref<TweenState>> TweensOf(Ref<Object> target) {
    std::vector<Ref<TweenState>> found;
    if (!target) return found;
    const Tweener& tweener = Slot<Tweener>();
    tweener.Collect(*target, found);
    if (const auto component = target.As<Component>()) tweener.Collect(component->node(), found);
    return found;
}

}  // namespace

bool detail::CanTween(Handle target) {
    if (target == Handle{}) throw MissingObject("tweened a target that was never set");
    return Context::Resolve(target) != nullptr;
}

Tween::Tween(TweenState* state) : state_(state) {}

TweenState* Tween::State() const { return static_cast<TweenState*>(state_.Get()); }

Tween Tween::MakeField(Object& target, detail::FieldAccess access, Vec4 to, unsigned channels, float seconds) {
    return Slot<Tweener>().Add(std::make_unique<FieldTween>(target, std::move(access), to, channels, seconds));
}

Tween Tween::MakeValue(Ref<Object> owner, float from, float to, float seconds, Callback<float> onValue) {
    return Slot<Tweener>().Add(std::make_unique<ValueTween>(owner, from, to, seconds, std::move(onValue)));
}

// The plain base state writes nothing and serves only for its timing and callbacks.
Tween Tween::MakeTimer(Ref<Object> owner, float seconds) {
    return Slot<Tweener>().Add(std::make_unique<TweenState>(owner, seconds));
}

void Tween::AddTimers(float first, float gap, int count, Callback<> action) {
    Tweener& tweener = Slot<Tweener>();
    tweener.AfterEach(tweener.Mark(), first, gap, count, std::move(action));
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (TweenState* state = State()) {
        state->ease = ease;
        state->overshoot = overshoot;
    }
    return *this;
}

// `Show` prefers a curve that has keys, whether the ease was set before or after it; an empty
// curve leaves the ease in force.
Tween Tween::SetEase(const Curve& curve) const {
    if (TweenState* state = State()) state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, Loop type) const {
    if (TweenState* state = State()) {
        // Zero would pass for endless, since `PositionAt` and `Complete` test for `loops > 0`.
        state->loops = count == 0 ? 1 : count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (TweenState* state = State()) state->id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
    if (TweenState* state = State(); state && target) Slot<Tweener>().SetTarget(*state, target);
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (TweenState* state = State()) state->unscaled = unscaled;
    return *this;
}

Tween Tween::Relative() const {
    if (TweenState* state = State()) state->relative = true;
    return *this;
}

Tween Tween::Beyond360() const {
    if (TweenState* state = State()) state->beyond360 = true;
    return *this;
}

// Each moment holds one callback, and a later one replaces it. `Delay` keeps its action under
// `Complete`, so a further `OnComplete` on that timer displaces the action.
Tween Tween::On(Moment moment, Callback<> callback) const {
    if (TweenState* state = State()) state->callbacks[static_cast<int>(moment)] = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return State() && State()->IsActive(); }

void Tween::Kill() const {
    if (IsActive()) State()->Kill();
}

void Tween::Complete() const {
    if (TweenState* state = State()) state->Complete();
}

void Tween::KillAll(Ref<Object> target) {
    for (const auto& tween : TweensOf(target)) tween->Kill();
}

void Tween::CompleteAll(Ref<Object> target) {
    for (const auto& tween : TweensOf(target)) tween->Complete();
}

bool Tween::IsTweening(Ref<Object> target) { return !TweensOf(target).empty(); }

// A parent completes before its children, which are listed only after its callbacks have run.
void Tween::CompleteTree(Node& root) {
    CompleteAll(root);
    for (const auto& child : root.Children()) {
        if (child) CompleteTree(*child);
    }
}

void Tween::KillId(std::string_view id) { Slot<Tweener>().KillId(id); }

Wait operator co_await(Tween tween) {
    // The copied handle does not keep the tween alive. One that is gone, or was never made, counts
    // as inactive, so the wait ends then too.
    return Until([tween] { return !tween.IsActive(); });
}

}  // namespace qs
