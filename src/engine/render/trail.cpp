#include "engine/render/trail.h"

#include "engine/base/time.h"

namespace qs {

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
        ribbon[used++] = {sample.position, width * left, color.WithAlpha(color.a * left)};
        if (left <= 0) break;
    }
    list.AddRibbon(std::span(ribbon).first(used));
}

}  // namespace qs
