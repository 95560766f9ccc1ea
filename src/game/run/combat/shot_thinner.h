#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace qs {

/// Once the shots in the air form a solid stream, more of them add cost but nothing to see. From then on an evenly
/// spread share flies unseen, from launch to landing; those hit like any other. A shot keeps one of its own.
class ShotThinner {
public:
    /// Up to this many in the air are all shown, and never more: a steady stream of more is thinned evenly to about as
    /// many, and a burst waits for places to come free.
    static constexpr int MostShown = 280;

    /// `looks` are all that shows of the shot; they are switched on only while it is shown.
    explicit ShotThinner(std::vector<Ref<Drawable>> looks);

    bool IsShown() const { return isShown_; }
    /// As the shot is switched on: whether it is shown is decided here.
    void Launch();
    /// As it is switched off.
    void Return();

private:
    void Show(bool shown);

    std::vector<Ref<Drawable>> looks_;
    bool isShown_ = false;
};

}  // namespace qs
