/*
 * Builds the console's rows and binds editors to values they hold by reference. Row gives each
 * editor its caption, and the change listeners write straight into the caller's variable, which
 * therefore has to live as long as the widgets. Nothing here watches that variable, so a change
 * made elsewhere does not refresh the widget.
 */
#include "game/devtools/console_widgets.h"

#include "engine/base/enum_names.h"
#include "game/devtools/debug_rules.h"
#include "game/ui/kit/kit.h"

namespace qs::console {
namespace {

constexpr float RowHeight = 80;

}  // namespace

Node& Section(Node& content, std::string title) {
    Text& heading = kit::Label(content, std::move(title), 34, At::Strip(56), Align::Left);
    heading.color = Theme::Yellow;
    return heading.node();
}

kit::TileButton& CommandButton(Node& parent, std::string label, Color color) {
    kit::TileButton& button = kit::Button(parent, std::move(label), color, At::Strip(76));
    button.label->fontSize = 26;
    return button;
}

Node& Row(Node& content, const std::string& caption) {
    Node& row = kit::Area(content, caption + "Row", At::Strip(RowHeight));
    kit::Label(row, caption, 28, At::Left(300, RowHeight), Align::Left);
    return row;
}

InputField& IntEditor(Node& content, const std::string& caption, int& value) {
    InputField& field = kit::Named(caption, kit::TextField(Row(content, caption), "", At::Fill(316, 0, 4, 4)));
    // Set before the listener is added, so filling the field does not write to the value.
    field.SetText(std::to_string(value));
    field.onValueChanged.Add(field, [&value](const std::string& text) {
        // Text that does not parse, such as an emptied field, leaves the value as it was.
        if (const auto number = devtools::ParseWholeNumber(text)) value = *number;
    });
    return field;
}

Toggle& SwitchRow(Node& content, std::string name, const std::string& caption) {
    return kit::Named(std::move(name), kit::Switch(Row(content, caption), At::Right(120, 64)));
}

void BoolEditor(Node& content, const std::string& caption, bool& value) {
    Toggle& toggle = SwitchRow(content, caption, caption);
    toggle.SetIsOnWithoutNotify(value);
    toggle.onValueChanged.Add(toggle, [&value](bool on) { value = on; });
}

void CurrencyEditor(Node& content, const std::string& caption, CurrencyType& value) {
    Node& row = Row(content, caption);
    Text& name = kit::Label(row, EnumName(value), 28, At::Fill(390, 84, 0, 0));
    const auto step = [&value, name = Ref<Text>(name)](int by) {
        const int count = EnumCount<CurrencyType>;
        // Adding count before the second % keeps a step back from the first entry in range: with 4
        // entries, (0 - 1) % 4 is -1, and (-1 + 4) % 4 is 3. This needs enumerators numbered from
        // 0 without gaps.
        value = static_cast<CurrencyType>(((static_cast<int>(value) + by) % count + count) % count);
        name->SetText(EnumName(value));
    };
    kit::Named("Previous" + caption, kit::IconButton(row, "arrow_left", Theme::Indigo, At::Left(72, 72, 310)))
        .onClick.Add(row, [step] { step(-1); });
    kit::Named("Next" + caption, kit::IconButton(row, "arrow_right", Theme::Indigo, At::Right(72, 72)))
        .onClick.Add(row, [step] { step(1); });
}

}  // namespace qs::console
