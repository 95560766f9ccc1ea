#pragma once

#include "game/ui/layout/layout_query.h"

namespace qs {

/// How a child's wishes are read: its rectangle alone, its first `LayoutElement`, or all of its sources.
enum class LayoutElementQueryMode { RectTransformOnly, LayoutElementFast, LayoutElementFull };

/// A column that lays its children out only when asked, shrinking or growing them to its height.
class ManualVerticalLayoutGroup final : public Component {
public:
    static constexpr int LayoutPriority = 1;

    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool reverseArrangement = false;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool forceExpandWidth = true;
    bool forceExpandHeight = false;
    bool ignoreInactive = true;
    bool useChildScaleWidth = false;
    bool useChildScaleHeight = false;
    bool autoSizeHeight = false;
    bool autoSizeWidth = false;
    bool skipIfUnchanged = true;
    LayoutElementQueryMode queryMode = LayoutElementQueryMode::LayoutElementFast;

    /// Lays out the children that it knows: it notices new ones only after `MarkCacheDirty`.
    void ApplyLayout();
    /// The two steps above in one; nothing in the game calls it yet, tests do.
    void RebuildCacheAndApply();
    void MarkCacheDirty() { cacheDirty = true; }

    /// What it asks of a layout around it, as of its last pass.
    SizeRequest ReportedSize(int axis) const { return axis == 0 ? SizeRequest{0, 0, 0} : lastHeight_; }

private:
    /// Everything whose change calls for a new pass.
    std::vector<double> Inputs() const;
    float ScaleOf(const Node& child, int axis) const;
    /// Scale included.
    SizeRequest Read(const Node& child, int axis) const;
    void Arrange();
    void Place(Node& child, float top, float height) const;

    std::vector<Ref<Node>> children_;
    bool cacheDirty = true;
    std::vector<double> lastInputs_;
    SizeRequest lastHeight_{0, 0, 0};
};

}  // namespace qs
