#pragma once

#include "engine/render/model.h"

namespace qs {

/// One piece of the road with the land beside it, which takes on the look of the current environment.
class RoadPart final : public Component {
public:
    static constexpr float Length = 80;

    Ref<Model> meshRenderer;
    Ref<Node> raceFlags;

private:
    void Start() override;
};

}  // namespace qs
