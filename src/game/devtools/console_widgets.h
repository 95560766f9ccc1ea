#pragma once

#include <string>

#include "game/core/currency/currency_type.h"
#include "game/ui/kit/controls.h"

// The pieces of the console's pages.
namespace qs::console {

/// A yellow heading over a group of members.
Node& Section(Node& content, std::string title);
kit::TileButton& CommandButton(Node& parent, std::string label, Color color = Theme::Indigo);
/// A caption at the left, with room for an editor at the right.
Node& Row(Node& content, const std::string& caption);
Toggle& SwitchRow(Node& content, std::string name, const std::string& caption);

// Editors of a value that outlives them.
InputField& IntEditor(Node& content, const std::string& caption, int& value);
void BoolEditor(Node& content, const std::string& caption, bool& value);
/// Steps through the currencies.
void CurrencyEditor(Node& content, const std::string& caption, CurrencyType& value);

}  // namespace qs::console
