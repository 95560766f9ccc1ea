#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Button;
class ModelPreview;
class Text;

/// Turns one mount's model on a stand inside a preview.
class MountModelVisualController final : public Component {
public:
    Ref<ModelPreview> mountCamera;

    /// A mount past the list shows the last; a negative index shows none.
    void SetActiveMountModel(int mountIndex);
    /// The preview draws only while the page is open.
    void HandleOnActiveStatusMountPanel(bool isActive);

private:
    void Start() override;

    Ref<Node> stand_;
    int shown_ = -1;
};

/// The mount page's preview: the tier's mount on the content level's tab, the selected one on the mounts' tab, with
/// arrows to look at the others. What the arrows show, the mounts' tab selects.
class MountVisualController final : public MonoSingleton<MountVisualController> {
public:
    Ref<MountModelVisualController> models;
    Ref<Text> mountNameTMP;
    Ref<Button> leftButton;
    Ref<Button> rightButton;

    /// Shows `index`, the tier's mount on the content level's tab, and says how far the arrows go.
    void Show(int index, int maxIndex);
    void OnLeft();
    void OnRight();

private:
    void Start() override;
    void Refresh();

    int currentMountIndex_ = 0;
    int maxMountIndex_ = 0;
};

}  // namespace qs
