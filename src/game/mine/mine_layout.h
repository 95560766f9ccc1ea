#pragma once

#include <array>
#include <vector>

#include "game/mine/mine_rules.h"
#include "game/ui/kit/panels.h"

namespace qs {

class ImageRoller;

class ExclamationMark;
class MineGridView;

/// A tool's button with its stock and, for dynamite and the drill, the advert that gives one more.
struct MineToolButtonView {
    Ref<kit::TileButton> button;
    Ref<Text> count;
    /// Shown by scale, so that it keeps its place.
    Ref<Node> adGate;
    Ref<kit::TileButton> adButton;
    /// Follows the finger while the tool is dragged.
    Ref<Image> cursor;
};

struct MineToolsView {
    std::array<MineToolButtonView, 3> tools;
    Ref<Node> pickaxeTimerPanel;
    Ref<Text> pickaxeTimerText;
    /// Holds the cursors and the target frames.
    Ref<Node> cursorLayer;

    const MineToolButtonView& Of(ToolKind kind) const { return tools[static_cast<int>(kind)]; }
};

struct MineSideButtonsView {
    Ref<kit::TileButton> fundButton;
    Ref<kit::ProgressBar> fundBar;
    Ref<Text> fundCounterText;
    Ref<ExclamationMark> fundExclamationMark;
    Ref<kit::TileButton> shopButton;
    Ref<ExclamationMark> shopButtonExclamationMark;
};

struct MineScreenView {
    kit::PanelView page;
    Ref<Text> depthText;
    Ref<MineGridView> grid;
    /// Behind the cells; it rolls up a row's height for every row that the window scrolls.
    Ref<ImageRoller> backgroundImageRoller;
    MineToolsView tools;
    MineSideButtonsView side;
};

/// The window's cells are `CellSize` square; `visibleRows` of them show.
inline constexpr float MineCellSize = 96;

MineScreenView BuildMineScreen(Node& layer, int rows, int cols, int visibleRowStart, int visibleRowEnd);

/// A cell's picture for each kind of rock.
Sprite MineCellSprite(GridType type);
Color MineCellColor(GridType type);

}  // namespace qs
