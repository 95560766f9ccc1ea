/*
 * Lays out the settings popup and the button that opens it. BuildSettingsView returns references
 * to the controls but attaches no handlers; SettingsPanel fills in the values and listens to them.
 * BuildSettings runs with the scene and adds only the panel component and its button, since the
 * panel asks for the popup at its first opening.
 */
#include "game/ui/settings/settings_layout.h"

#include "engine/base/build_info.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/settings/settings_panel.h"

namespace qs {
namespace {

/// A card with an icon and a name, and room at the right for its control.
Node& SettingRow(Node& column, Sprite icon, Color color, std::string name) {
    // The icon takes 16 to 100 from the left and the name 118 to 308, so a control placed from the
    // right must stay clear of that.
    Image& card = kit::Card(column, Theme::White, At::Strip(116));
    kit::IconTile(card, std::move(icon), color, At::Left(84, 84, 16));
    kit::InkLabel(card, std::move(name), 34, At::Left(190, 50, 118), Align::Left);
    return card.node();
}

}  // namespace

SettingsView BuildSettingsView(Node& layer) {
    SettingsView view{.popup = kit::Popup(layer, "Settings", Theme::Indigo, {640, 660})};
    Node& column = kit::Column(view.popup.body);

    const At switchPlace = At::Right(128, 68, 20);
    view.sound = kit::Named("SoundSwitch", kit::Switch(SettingRow(column, "🔊", Theme::Blue, "Sound"), switchPlace));
    view.haptics =
        kit::Named("HapticsSwitch", kit::Switch(SettingRow(column, "📳", Theme::Purple, "Vibration"), switchPlace));
    // The order of the entries matters: SettingsPanel stores the chosen index plus 1 as the
    // quality level, so Low is 1 and High is 3.
    view.quality = kit::Named("Quality", kit::Dropdown(SettingRow(column, "🎨", Theme::Orange, "Graphics"),
                                                       {"Low", "Medium", "High"}, At::Right(230, 76, 20)));

    Node& pages = kit::Row(column, Theme::Gap, At::Strip(110));
    view.privacy = kit::Button(pages, "Privacy", Theme::Blue, At::Size(0, 88));
    view.help = kit::Button(pages, "Help", Theme::Green, At::Size(0, 88));
    kit::Note(column, std::string("V") + build::Version);
    return view;
}

void BuildSettings(Node& root) {
    // Added before the button, whose click is bound to this component.
    auto& panel = root.AddChild("SettingsPanel").Add<SettingsPanel>();
    // The button goes into the pre-run layer, so UIManager must have that layer before this is
    // called.
    auto& button =
        kit::IconButton(UIManager::Instance()->preGamePanel, "settings", Theme::Indigo, At::TopLeft(84, 84, 18, 18));
    kit::Named("SettingsPanelButton", button).onClickBound.Add(panel, &SettingsPanel::OpenPanel);
}

}  // namespace qs
