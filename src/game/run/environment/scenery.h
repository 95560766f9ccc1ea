#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "game/run/environment/environment_data.h"

namespace qs {

struct BakedModel;

/// The props on both sides of the road, and the horizon. It keeps no list of them: what stands at each place follows
/// from the place alone, so the road may be of any length and building it costs nothing.
class Scenery final : public Drawable {
public:
    /// The backdrop fades into `haze` at its foot.
    Scenery(const SceneryData& data, Color haze);

private:
    struct Band {
        SceneryBand layout;
        std::vector<const BakedModel*> props;  ///< Kept by the model cache.
    };

    void Draw(DrawList& list) const override;
    /// `side` is -1 on the left and 1 on the right.
    void DrawProp(DrawList& list, int bandIndex, int place, int side) const;

    std::vector<Band> bands_;
    MeshPtr backdrop_;
};

}  // namespace qs
