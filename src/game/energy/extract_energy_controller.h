#pragma once

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace qs {

class CanvasGroup;

/// The "-1" that drops from the energy display when a point is spent.
class ExtractEnergyController : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    /// -1, or no ease, keeps a value.
    void Init(float targetYAmount, float moveDuration, std::optional<Ease> moveEase = std::nullopt);
    void ShowExtractEnergy(Callback<> completeAction);
    /// Calls back, and switches it off.
    void Despawn();

private:
    float targetYAmount_ = -150;
    float moveDuration_ = 0.35f;
    Ease moveEase_ = Ease::OutQuad;
    Callback<> completeAction_;
};

ExtractEnergyController& BuildExtractEnergyMarker(Node& parent);

}  // namespace qs
