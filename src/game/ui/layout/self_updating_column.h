#pragma once

#include "game/ui/layout/layout_query.h"

namespace qs {

/// A column that lays itself out at most once a frame, after it was enabled or asked to, or its list of children or
/// its size has changed. After changing a setting, call `RequestRebuild`.
///
/// The positions are those of each slot's bottom left corner, from the column's middle. So the children land in their
/// slots only with `overrideChildAnchors` off, anchored at the centre and with their pivot at (0, 0).
class SelfUpdatingColumn : public Component {
public:
    Padding padding;
    float spacing = 0;
    /// Stacks from the bottom, the last child first.
    bool reverseArrangement = false;
    bool includeInactive = false;
    bool pixelPerfect = true;
    bool overrideChildAnchors = true;
    /// Off, changes of the children and of its size go unnoticed.
    bool liveUpdate = true;

    void RequestRebuild() { dirty = true; }
    void RebuildNow();
    /// Nothing in the game adds a gap yet; tests do.
    void AddSpacer(float height);

protected:
    /// Where a child goes: so far right of the left padding, and so high.
    struct Slot {
        float indent = 0;
        float height = 0;
    };

    virtual void Arrange(const std::vector<Ref<Node>>& children) = 0;
    void Stack(const std::vector<Ref<Node>>& children, const std::vector<Slot>& slots, float gap) const;
    /// Gives its node that length, unless the anchors alone span more.
    void Fit(int axis, float length) const;

private:
    void OnEnable() override { dirty = true; }
    void Update() override;
    bool HasChanged() const;

    bool dirty = true;
    std::vector<Ref<Node>> lastChildren_;
    Vec2 lastSize_;
};

}  // namespace qs
