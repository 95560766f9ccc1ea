#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class ExclamationMark;
class Image;
class Text;

/// The side button of the era upgrades. The first level hides it.
class ChapterUpgradesPanelButton : public MonoSingleton<ChapterUpgradesPanelButton> {
public:
    Ref<Image> buttonEraIcon;
    Ref<Text> eraNameText;
    Ref<ExclamationMark> exclamationMark;

    void HandleExclamation(int availableUpgrades);
    void HandleOnButtonClick();

private:
    void Start() override;
};

ChapterUpgradesPanelButton& BuildChapterUpgradesPanelButton(Node& stack);

}  // namespace qs
