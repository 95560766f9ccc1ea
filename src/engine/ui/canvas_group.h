#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace qs {

/// Fades all below its node and decides whether it takes touches. Groups multiply. As long as `blocksRaycasts` is on,
/// even an invisible group catches touches.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Shows it and lets it take touches, or the opposite, at once.
    void SetShown(bool shown);

    /// Whether the groups on and above a node let its controls work.
    static bool AllowInteraction(const Node& node);
    /// The active nodes whose group ignores those above it: a hidden branch must still be searched for these.
    static std::vector<const Node*> IndependentNodes();

    void Affect(UiScope& scope) const override;

private:
    void Awake() override;
    void CopyTo(Node& clone) const override { clone.Add<CanvasGroup>(*this); }
};

}  // namespace qs
