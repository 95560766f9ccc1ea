#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class Button;
class ExclamationMark;
class Image;
class Text;
enum class BlessingType;

/// The pre-run button of the blessings, with a light for each that counts its remaining levels.
class BlessingPanelButton final : public MonoSingleton<BlessingPanelButton> {
public:
    struct Light {
        BlessingType type;
        Ref<Image> background;
        Ref<Text> remainingLevelCountText;
    };

    Ref<Button> button;
    Ref<ExclamationMark> exclamationMark;
    std::vector<Light> lights;

    void HandleOnButtonClicked();

private:
    void Start() override;
    void HandleLabels();
};

void BuildBlessingPanelButton(Node& stack);

}  // namespace qs
