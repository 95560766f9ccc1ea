#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween_state.h"

namespace qs {

/// Keeps all tweens and moves them on, in the order of their making.
class Tweener {
public:
    Tween Add(std::unique_ptr<detail::TweenState> tween);
    void Update();

    void SetTarget(detail::TweenState& tween, Ref<Object> target);
    /// Makes the other tweens that write the same object give way to one that starts now.
    void Claim(const detail::TweenState& tween);
    /// Appends the active tweens of one target.
    void Collect(const Object& target, std::vector<Ref<detail::TweenState>>& found) const;
    void KillId(std::string_view id);

private:
    std::vector<std::unique_ptr<detail::TweenState>> tweens_;
    std::vector<std::vector<Ref<detail::TweenState>>> byTarget_;  // by the index of the target's handle
};

}  // namespace qs
