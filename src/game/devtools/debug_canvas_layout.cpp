/*
 * Builds the debug canvas's widget tree and returns references to the parts that need wiring; no
 * listener is attached here. A popup holds a drop-down at the top and four pages that fill the
 * same space below it, so the caller has to keep one page active at a time. Field and PageArea
 * give the rows and pages their common shape.
 */
#include "game/devtools/debug_canvas_layout.h"

#include "game/devtools/debug_rules.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float RowHeight = 84;

/// A caption at the left and a text field beside it.
InputField& Field(Node& column, std::string name, std::string caption) {
    // The row's name is built as a copy, so the name is still whole when it is moved into the
    // field below.
    Node& row = kit::Area(column, name + "Row", At::Strip(RowHeight));
    kit::InkLabel(row, std::move(caption), 30, At::Left(200, RowHeight), Align::Left);
    return kit::Named(std::move(name), kit::TextField(row, "", At::Fill(216, 0, 0, 0)));
}

Node& PageArea(Node& body, std::string name) {
    // Returns the column that takes the rows, not the area around it, which is the column's
    // parent.
    return kit::Column(kit::Area(body, std::move(name), At::Fill(0, 0, 104, 0)), Theme::Gap);
}

}  // namespace

DebugCanvasView BuildDebugCanvasView(Node& parent) {
    DebugCanvasView view{.overlay = kit::Popup(parent, "Debug", Theme::Purple, {672, 880})};
    Node& body = *view.overlay.body;
    // These entries and view.panels below must keep the same order, since the chosen index picks
    // the page.
    view.panelsDropdown =
        kit::Named("Pages", kit::Dropdown(body, {"Scene", "Currency", "Data", "In-Game"}, At::TopStrip(80, 0, 80, 80)));

    Node& scene = PageArea(body, "ScenePage");
    view.levelInputField = Field(scene, "Level", "Level");
    view.chapterInputField = Field(scene, "Era", "Era index");
    kit::Note(scene, "Loading restarts the scene at that level and era.", 24, At::Strip(40));
    view.loadLevelButton = kit::Button(scene, "Load", Theme::Green, At::Size(300, 96));

    Node& currency = PageArea(body, "CurrencyPage");
    view.moneyInputField = Field(currency, "Money", "Money");
    view.diamondInputField = Field(currency, "Diamonds", "Diamonds");
    view.scrollInputField = Field(currency, "Scroll", "Scroll");
    kit::Note(currency, "Scrolls change as you type; money and diamonds on Set.", 24, At::Strip(40));
    view.setCurrencyButton = kit::Button(currency, "Set", Theme::Green, At::Size(300, 96));

    Node& data = PageArea(body, "DataPage");
    kit::Paragraph(data, "Puts every saved data asset back to its defaults. They are stored at the next save.", 28,
                   At::Strip(120));
    view.resetDataButton = kit::Button(data, "Reset data", Theme::Red, At::Size(340, 96));

    Node& inGame = PageArea(body, "InGamePage");
    Node& scaleRow = kit::Area(inGame, "TimeScaleRow", At::Strip(RowHeight));
    kit::InkLabel(scaleRow, "Time scale", 30, At::Left(200, RowHeight), Align::Left);
    view.timeScaleValueText = kit::InkLabel(scaleRow, "", 30, At::Right(110, RowHeight), Align::Right);
    // The bar leaves 230 at the left for the 200 wide caption and 130 at the right for the 110
    // wide value.
    auto& slider = kit::Named("TimeScale", kit::DragBar(scaleRow, Theme::Blue, At::Fill(230, 130, 24, 24)));
    slider.SetRange(devtools::MinTimeScale, devtools::MaxTimeScale);
    view.timeScaleSlider = slider;
    kit::Note(inGame, "The time scale is applied when the canvas closes.", 24, At::Strip(36));
    view.camFOVInputField = Field(inGame, "FieldOfView", "Field of view");
    view.camTiltInputField = Field(inGame, "Tilt", "Tilt");
    view.camPanInputField = Field(inGame, "Pan", "Pan");
    view.camZoomScaleInputField = Field(inGame, "ZoomScale", "Zoom scale");
    view.visibleButton =
        kit::Named("SeeThrough", kit::Button(inGame, "Hold to see through", Theme::Blue, At::Size(420, 96)));

    // The pages handed out are the columns' parents, so switching one off hides the whole area
    // with its rows.
    view.panels = {kit::Named("ScenePage", *scene.Parent()), kit::Named("CurrencyPage", *currency.Parent()),
                   kit::Named("DataPage", *data.Parent()), kit::Named("InGamePage", *inGame.Parent())};
    return view;
}

}  // namespace qs
