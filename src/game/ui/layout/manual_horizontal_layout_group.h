#pragma once

#include "game/ui/layout/layout_query.h"

namespace qs {

/// A row that lays its children out only when asked. Left padding narrows the row but does not move its first child.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class ManualHorizontalLayoutGroup final : public Component {
public:
    Padding padding;
    float spacing = 0;
    /// Only its upper, middle or lower counts.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool reverseArrangement = false;
    bool includeInactive = false;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool useLayoutElement = true;
    bool resizeSelfToFitHorizontal = true;
    bool resizeSelfToFitVertical = false;

    void RebuildNow() { Rebuild(includeInactive, resizeSelfToFitHorizontal, resizeSelfToFitVertical); }
    void RebuildNowIncludeInactive() { Rebuild(true, resizeSelfToFitHorizontal, resizeSelfToFitVertical); }
    void RebuildAndResizeToFit() { Rebuild(includeInactive, true, true); }
    /// Sets the spacing that spreads the children over its width.
    void SpaceEvenly();

    // These rebuild as well.
    /// Nothing in the game calls it yet.
    void SetSpacing(float value);
    void SetSpacingZero() { SetSpacing(0); }
    void SetPadding(float left, float right, float top, float bottom);

    void SortChildrenByName();
    /// Logs what each child asks for.
    void ValidateChildrenLog() const;

private:
    struct Entry {
        Ref<Node> node;
        SizeRequest width;
        SizeRequest height;
    };
    struct Measurement {
        std::vector<Entry> entries;
        SizeRequest totalWidth{0, 0, 0};
        float tallest = 0;
    };

    void Rebuild(bool withInactive, bool fitWidth, bool fitHeight);
    Measurement Measure(bool withInactive) const;
    float WidthOf(const Entry& entry, const Measurement& all) const;
    float HeightOf(const Entry& entry, float room) const;
    void Apply(const Measurement& all) const;
    void Place(Node& child, Vec2 corner, Vec2 size) const;
};

}  // namespace qs
