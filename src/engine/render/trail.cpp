#include "engine/render/trail.h"

#include "engine/base/time.h"

namespace qs {
namespace {

/// A sample is skipped if that shifts the band's edge by no more than this share of its greatest width.
constexpr float Tolerance = 0.15f;

/// Whether a band drawn straight from `from` to `to` passes through `middle`, at about its width.
bool IsOnTheWay(const RibbonPoint& from, const RibbonPoint& middle, const RibbonPoint& to, float tolerance) {
    const float before = glm::distance(from.position, middle.position);
    const float share = before / (before + glm::distance(middle.position, to.position));
    const float shift = glm::distance(glm::mix(from.position, to.position, share), middle.position);
    return shift + std::abs(glm::mix(from.width, to.width, share) - middle.width) / 2 <= tolerance;
}

}  // namespace

void Trail::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void Trail::LateUpdate() {
    const float delta = Time::Delta();
    for (Sample& sample : samples_) sample.age += delta;
    if (count_ > 0 && samples_[0].age < seconds / (MaxSamples - 1)) return;
    std::shift_right(samples_.begin(), samples_.end(), 1);
    samples_[0] = {node().Position(), 0};
    count_ = std::min(count_ + 1, MaxSamples);
}

void Trail::Draw(DrawList& list) const {
    std::array<RibbonPoint, MaxSamples + 1> ribbon{RibbonPoint{node().Position(), width, color}};
    std::size_t used = 1;
    for (const Sample& sample : std::span(samples_).first(count_)) {
        if (sample.position == ribbon[used - 1].position) continue;
        const float left = 1 - InverseLerp(0, seconds, sample.age);
        const RibbonPoint point{sample.position, width * left, color.WithAlpha(color.a * left)};
        if (used > 1 && IsOnTheWay(ribbon[used - 2], ribbon[used - 1], point, Tolerance * width)) --used;
        ribbon[used++] = point;
        if (left <= 0) break;
    }
    list.AddRibbon(std::span(ribbon).first(used));
}

}  // namespace qs
