#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/run/levels/road_object.h"

namespace qs {

/// A line of advice under the crowd, shown while it runs along one stretch of the road.
class RoadHint : public Component {
public:
    RoadHint(CanvasGroup& caption, float length) : caption_(caption), length_(length) {}

private:
    void Update() override;

    Ref<CanvasGroup> caption_;
    float length_;
};

/// Shows the object's `text` for `value` units of road, from its place on.
void BuildRoadHint(Node& node, const RoadObject& object);

}  // namespace qs
