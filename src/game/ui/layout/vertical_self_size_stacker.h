#pragma once

#include "game/ui/layout/self_updating_column.h"

namespace qs {

/// A self-updating column that only places its children, and can fit its height to them.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class VerticalSelfSizeStacker final : public SelfUpdatingColumn {
public:
    enum class HeightSource { Rect, LayoutPreferred, LayoutMin };
    enum class FitMode { None, Preferred };

    VerticalSelfSizeStacker() { spacing = 8; }

    HeightSource heightSource = HeightSource::Rect;
    FitMode fitHeight = FitMode::None;

private:
    void Arrange(const std::vector<Ref<Node>>& children) override;
    float HeightOf(const Node& child) const;
};

}  // namespace qs
