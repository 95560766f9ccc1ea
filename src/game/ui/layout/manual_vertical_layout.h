#pragma once

#include "game/ui/layout/self_updating_column.h"

namespace qs {

/// A self-updating column that also sizes its children, and can fit its node to them.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class ManualVerticalLayout final : public SelfUpdatingColumn {
public:
    enum class FitMode { None, MinSize, PreferredSize };

    ManualVerticalLayout();

    /// Only its left, centre or right counts.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    FitMode horizontalFit = FitMode::None;
    FitMode verticalFit = FitMode::None;

    static float GetHorizontalAlignOffset(float innerW, float childW, TextAnchor alignment) {
        return (innerW - childW) * AlignmentShares(alignment).x;
    }

private:
    void Arrange(const std::vector<Ref<Node>>& children) override;
    /// Fits its node on one axis, and gives each child's length there.
    std::vector<float> Distribute(const std::vector<Ref<Node>>& children, int axis) const;
    float Gap() const { return std::max(0.f, spacing); }
};

}  // namespace qs
