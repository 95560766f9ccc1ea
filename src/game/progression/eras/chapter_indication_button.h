#pragma once

#include "engine/scene/component.h"

namespace qs {

class Image;
class Text;

/// Names the era at the top of the pre-run screen, and opens the map. The first level hides it.
class ChapterIndicationButton : public Component {
public:
    Ref<Image> chapterThumbnail;
    Ref<Text> chapterNameText;
    Ref<Text> timelineText;

    void RefreshDisplay();
    void HandleOnButtonClick();

private:
    void Start() override;
};

void BuildChapterIndicationButton(Node& layer);

}  // namespace qs
