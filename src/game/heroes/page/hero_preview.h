#pragma once

#include "engine/tween/tween.h"
#include "game/ui/kit/place.h"

namespace qs {

class Image;
class ModelPreview;
class Text;
struct HeroData;

/// The selected hero on its stand, under its name and level.
class HeroPreview : public Component {
public:
    Ref<ModelPreview> figure;
    Ref<Image> heroPreviewImage;
    Ref<Text> heroPreviewName;
    Ref<Text> heroPreviewLevelTMP;

    void SetHeroPreviewPanel(int heroID);
    /// Swells the level label, which changes at the peak.
    void PopLevel();

private:
    void ShowFigure(const HeroData* hero);

    int heroID_ = -1;
    Sequence heroNameTweenSeq;
};

HeroPreview& BuildHeroPreview(Node& parent, At at);

}  // namespace qs
