#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace qs {

/// Once the shots in the air form a solid stream, more of them add cost but nothing to see. From then on an evenly
/// spread share flies unseen, from launch to landing; those hit like any other.
class ShotThinner final : public Component {
public:
    /// Up to this many in the air are all shown, and never more: a steady stream of more is thinned evenly to about as
    /// many, and a burst waits for places to come free.
    static constexpr int MostShown = 280;

    /// `looks` are all that shows of the shot, on its own node or below it; they are switched on only while it is
    /// shown.
    explicit ShotThinner(const std::vector<Ref<Drawable>>& looks);

    bool IsShown() const { return isShown_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show(bool shown);

    std::vector<Ref<Drawable>> looks_;
    bool isShown_ = false;
};

}  // namespace qs
