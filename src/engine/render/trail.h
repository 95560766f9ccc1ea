#pragma once

#include <array>

#include "engine/render/drawable.h"

namespace qs {

/// A band that tapers and fades along the way its node has come. It starts afresh at each activation.
class Trail final : public Drawable {
public:
    explicit Trail(Color tint = {}, float headWidth = 0.3f, float lifeSeconds = 0.12f)
        : color(tint), width(headWidth), seconds(lifeSeconds) {}

    Color color;
    float width;
    float seconds;

    /// Forgets the way so far; call it after a jump in place.
    void Clear() { count_ = 0; }

private:
    static constexpr int MaxSamples = 5;

    struct Sample {
        Vec3 position;
        float age = 0;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) const override;

    std::array<Sample, MaxSamples> samples_;  ///< The newest first.
    int count_ = 0;
};

}  // namespace qs
