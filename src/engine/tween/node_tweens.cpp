/*
 * Builds the tweens that move, turn, scale and resize a node. The public functions pick a
 * Property, which knows how to read and write one value of a node, and a mask of axes; MakeGlide
 * or MakeSwing then makes the tween and hands it to the Tweener. ReadStart takes the node's value
 * as the start, from which Write works out a new value for a point in time, and NodeTween::Set
 * puts that on the node, leaving axes outside the mask alone.
 */
#include "engine/base/random.h"
#include "engine/tween/tweener.h"

namespace qs {
namespace {

// One bit for each axis, so that they combine into the mask that NodeTween::Set tests.
constexpr unsigned X = 1, Y = 2, Z = 4, XYZ = X | Y | Z;

/// A value of a node. Those of one group are the same thing, measured in different ways.
struct Property {
    enum Group { Place = 1, Turn, Scale, Size } group;
    Vec3 (*read)(const Node&);
    void (*write)(Node&, Vec3);
};

// clang-format off
constexpr Property WorldPlace{Property::Place,
    [](const Node& node) { return node.Position(); }, [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Property LocalPlace{Property::Place,
    [](const Node& node) { return node.LocalPosition(); }, [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
// An anchored position has two axes; z reads as 0 to fit the common Vec3, and its tweens leave Z
// out of their mask.
constexpr Property AnchoredPlace{Property::Place,
    [](const Node& node) { return Vec3(node.AnchoredPosition(), 0); },
    [](Node& node, Vec3 value) { node.SetAnchoredPosition(value); }};
constexpr Property WorldTurn{Property::Turn,
    [](const Node& node) { return node.Euler(); }, [](Node& node, Vec3 value) { node.SetEuler(value); }};
constexpr Property LocalTurn{Property::Turn,
    [](const Node& node) { return node.LocalEuler(); }, [](Node& node, Vec3 value) { node.SetLocalEuler(value); }};
constexpr Property LocalScale{Property::Scale,
    [](const Node& node) { return node.Scale(); }, [](Node& node, Vec3 value) { node.SetScale(value); }};
constexpr Property RectSize{Property::Size,
    [](const Node& node) { return Vec3(node.SizeDelta(), 0); }, [](Node& node, Vec3 value) { node.SetSizeDelta(value); }};
// clang-format on

class NodeTween : public detail::TweenState {
public:
    // `written` is kept by reference, so it must outlive the tween, as the constants above do.
    NodeTween(Node& node, const Property& written, unsigned axes, float seconds)
        : TweenState(node, seconds), node_(node), written_(written) {
        target = node;
        property = written.group;
        channels = axes;
        canSkip = written.group == Property::Scale;
    }

protected:
    void ReadStart() override { from_ = written_.read(*node_); }

    void Set(Vec3 value) {
        if (channels == 0) return;
        // The other axes are read afresh at each write, not taken from the start, so a MoveX and a
        // MoveY can run on one node without undoing each other.
        if (channels != XYZ)
            value = glm::mix(written_.read(*node_), value, glm::bvec3(channels & X, channels & Y, channels & Z));
        written_.write(*node_, value);
    }

    Vec3 from_;

private:
    Ref<Node> node_;
    const Property& written_;
};

// With the default count of 0, Glide adds no height and goes straight.
struct Hops {
    float height = 0;
    int count = 0;
};

/// Straight to an end value, or there in hops.
class Glide final : public NodeTween {
public:
    Glide(Node& node, const Property& written, unsigned axes, Vec3 to, float seconds, Hops hops)
        : NodeTween(node, written, axes, seconds), to_(to), hops_(hops) {}

private:
    void ReadStart() override {
        NodeTween::ReadStart();
        if (relative) {
            // The offset becomes an end value here, so Write need not tell the two apart. It is
            // not wrapped as below: a relative turn of 720 degrees goes round twice.
            to_ += from_;
        } else if (property == Property::Turn && !beyond360) {
            // Takes the short way round by shifting the start by whole turns, so that the end
            // stays as given. From 350 to 10 the remainder of -340 is 20, the start becomes -10,
            // and the node turns 20 degrees forward, not 340 back.
            for (int axis = 0; axis < 3; ++axis)
                from_[axis] = to_[axis] - std::remainder(to_[axis] - from_[axis], 360.f);
        }
    }

    void Write(float progress, float time) override {
        // How far the current hop has come, from 0 to 1. At time 1 a whole count gives 0, so the
        // last hop lands on the end value.
        const float hop = glm::fract(time * static_cast<float>(hops_.count));
        // 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle: with height 3 and 2
        // hops, time 0.25 gives hop 0.5 and the full 3. The height follows time, while the way
        // there follows progress.
        Set(glm::mix(from_, to_, progress) + Vec3(0, hops_.height * 4 * hop * (1 - hop), 0));
    }

    Vec3 to_;
    Hops hops_;
};

/// Through a list of offsets from its start value, the last of them zero, slowing as it goes.
class Swing final : public NodeTween {
public:
    Swing(Node& node, const Property& written, std::vector<Vec3> offsets, float seconds)
        : NodeTween(node, written, XYZ, seconds), offsets_(std::move(offsets)) {
        swings = true;
    }

private:
    void Write(float, float time) override {
        // The progress is ignored, as the swing has a pace of its own. The power makes early
        // swings quicker: with 4 offsets, a quarter of the time already covers 0.354 * 4 = 1.41 of
        // them.
        const float position = std::pow(time, 0.75f) * static_cast<float>(offsets_.size());
        // At time 1 the position equals the size, one past the end. Held at the last offset, it
        // leaves a fraction of 1, which gives exactly that offset. The list must not be empty.
        const int next = std::min(static_cast<int>(position), Count(offsets_) - 1);
        // The first swing sets out from the start value itself.
        const Vec3 previous = next > 0 ? offsets_[next - 1] : Vec3(0);
        Set(from_ +
            glm::mix(previous, offsets_[next], EvaluateEase(Ease::OutQuad, position - static_cast<float>(next))));
    }

    std::vector<Vec3> offsets_;
};

Tween MakeGlide(TweenTarget target, const Property& written, unsigned axes, Vec3 to, float seconds, Hops hops = {}) {
    // Without a node nothing is added, and the caller gets an empty Tween.
    if (!target.node) return {};
    return Slot<Tweener>().Add(std::make_unique<Glide>(*target.node, written, axes, to, seconds, hops));
}

/// `direction(i)` gives the way of swing i; each is weaker than the one before.
template <class Direction>
Tween MakeSwing(TweenTarget target, const Property& written, float seconds, int vibrato, Direction direction) {
    if (!target.node) return {};
    constexpr int MostSwings = 256;
    // At least one swing out and the zero that ends it. Half a second at a vibrato of 10 gives 5.
    const int count = std::clamp(SaturateToInt(seconds * static_cast<float>(vibrato)), 2, MostSwings);
    std::vector<Vec3> offsets(count);
    // The last offset is left at zero, which brings the node back to its start. With a count of 5
    // the others are weighted 1, 0.8, 0.6 and 0.4.
    for (int i = 0; i < count - 1; ++i)
        offsets[i] = direction(i) * (1 - static_cast<float>(i) / static_cast<float>(count));
    return Slot<Tweener>().Add(std::make_unique<Swing>(*target.node, written, std::move(offsets), seconds));
}

Tween MakePunch(TweenTarget target, const Property& written, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Odd swings go the other way, scaled by the elasticity; at 0 they just return to the start. A
    // punch of 10 with elasticity 0.5 and 5 offsets gives 10, -4, 6, -2, 0.
    return MakeSwing(target, written, seconds, vibrato, [&](int i) { return i % 2 ? -punch * elasticity : punch; });
}

Tween MakeShake(TweenTarget target, const Property& written, Vec3 strength, float seconds, int vibrato) {
    return MakeSwing(target, written, seconds, vibrato, [&](int i) {
        // Drawn when the tween is made, so its path is fixed from then on. x and z keep at least
        // 0.4 of the strength and change sides with each swing, while y may fall on either side or
        // near 0.
        const Vec3 spread{Random::Range(0.4f, 1.f), Random::Range(-1.f, 1.f), Random::Range(0.4f, 1.f)};
        return strength * (i % 2 ? -spread : spread);
    });
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float seconds) {
    return MakeGlide(target, WorldPlace, XYZ, to, seconds);
}

Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
    // Vec3(to) puts the number on all three axes, and the mask lets just x through; the other
    // one-axis functions do the same.
    return MakeGlide(target, WorldPlace, X, Vec3(to), seconds);
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, WorldPlace, Y, Vec3(to), seconds);
}

Tween Tween::MoveZ(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, WorldPlace, Z, Vec3(to), seconds);
}

Tween Tween::LocalMove(TweenTarget target, Vec3 to, float seconds) {
    return MakeGlide(target, LocalPlace, XYZ, to, seconds);
}

Tween Tween::LocalMoveX(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, LocalPlace, X, Vec3(to), seconds);
}

Tween Tween::LocalMoveY(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, LocalPlace, Y, Vec3(to), seconds);
}

Tween Tween::LocalMoveZ(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, LocalPlace, Z, Vec3(to), seconds);
}

Tween Tween::AnchoredMove(TweenTarget target, Vec2 to, float seconds) {
    // The 0 for z is a filler that the mask keeps from being used.
    return MakeGlide(target, AnchoredPlace, X | Y, Vec3(to, 0), seconds);
}

Tween Tween::AnchoredMoveX(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, AnchoredPlace, X, Vec3(to), seconds);
}

Tween Tween::AnchoredMoveY(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, AnchoredPlace, Y, Vec3(to), seconds);
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds) {
    return MakeGlide(target, LocalScale, XYZ, to, seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, LocalScale, X, Vec3(to), seconds);
}

Tween Tween::ScaleY(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, LocalScale, Y, Vec3(to), seconds);
}

Tween Tween::ScaleZ(TweenTarget target, float to, float seconds) {
    return MakeGlide(target, LocalScale, Z, Vec3(to), seconds);
}

Tween Tween::SizeDelta(TweenTarget target, Vec2 to, float seconds) {
    return MakeGlide(target, RectSize, X | Y, Vec3(to, 0), seconds);
}

Tween Tween::Jump(TweenTarget target, Vec3 to, float height, int jumps, float seconds) {
    // The hops run on time, so a linear ease keeps the way across in step with them.
    return MakeGlide(target, WorldPlace, XYZ, to, seconds, {height, jumps}).SetEase(Ease::Linear);
}

Tween Tween::LocalJump(TweenTarget target, Vec3 to, float height, int jumps, float seconds) {
    // Here the height is added to the local y, so the hops follow the parent's axes.
    return MakeGlide(target, LocalPlace, XYZ, to, seconds, {height, jumps}).SetEase(Ease::Linear);
}

Tween Tween::Rotate(TweenTarget target, Vec3 degrees, float seconds) {
    // Turns the short way on each axis, unless the tween is made relative or `beyond360` is set.
    return MakeGlide(target, WorldTurn, XYZ, degrees, seconds);
}

Tween Tween::LocalRotate(TweenTarget target, Vec3 degrees, float seconds) {
    return MakeGlide(target, LocalTurn, XYZ, degrees, seconds);
}

Tween Tween::PunchScale(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return MakePunch(target, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakeScale(TweenTarget target, Vec3 strength, float seconds, int vibrato) {
    return MakeShake(target, LocalScale, strength, seconds, vibrato);
}

Tween Tween::PunchPosition(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Swings the local position, so that the node still follows its parent meanwhile.
    return MakePunch(target, LocalPlace, punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakePosition(TweenTarget target, Vec3 strength, float seconds, int vibrato) {
    return MakeShake(target, LocalPlace, strength, seconds, vibrato);
}

Tween Tween::PunchRotation(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The offsets are degrees added to the local angles read at the start, without the wrapping
    // that Glide does.
    return MakePunch(target, LocalTurn, punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakeRotation(TweenTarget target, Vec3 strength, float seconds, int vibrato) {
    return MakeShake(target, LocalTurn, strength, seconds, vibrato);
}

}  // namespace qs
