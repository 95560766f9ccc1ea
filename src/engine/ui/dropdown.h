#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qs {

/// A button that opens a list of options over everything else. A touch beside the list closes it.
class Dropdown final : public Button {
public:
    Event<int> onValueChanged;
    Ref<Text> caption;
    /// Builds the button of one option under `list`; the drop-down places it.
    std::function<Button&(Node& list, const std::string& option, bool isChosen)> buildOption;

    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Clamped to the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override { Close(); }
    void Open();
    void Close();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list_;
};

}  // namespace qs
