#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Image;
class Text;

/// A silhouette that fills with its picture over several levels, and then gives way to the next.
/// Nothing in the game uses it yet; it is kept for a finish panel that shows it.
class UIFillable : public MonoSingleton<UIFillable> {
public:
    static constexpr const char* ProgressionKey = "FillableProgressionCount";
    static constexpr const char* IndexKey = "CurrentFillableDataIndex";

    struct FillableData {
        Sprite fillableImage;
        int neededFillCount = 1;
    };

    std::vector<FillableData> fillableDatas;
    Ref<Image> blackPreviewImage;
    Ref<Image> fillableImage;
    Ref<Node> percentageArea;
    Ref<Text> percentageText;

    void AddProgression(int progression);
    void CompleteFillable();

private:
    void Start() override;
    void ShowProgress(float count) const;

    int progressionCount_ = 0;
    int currentFillableDataIndex_ = 0;
};

}  // namespace qs
