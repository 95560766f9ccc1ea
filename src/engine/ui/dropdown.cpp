/*
 * Builds the options as fresh nodes under the drop-down's own node and destroys them on closing;
 * while `list_` is set, a click opens no second list. Both setters and a change of options end in
 * SetValueWithoutNotify, which alone writes the value and its caption.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

constexpr int ListSortOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The max comes last: without options the upper bound is -1, and the value must still end at
    // 0.
    value_ = std::max(0, std::min(value, Count(options_) - 1));
    if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable() && !list_) Open();
    Button::OnPointerClick(event);
}

void Dropdown::Open() {
    list_ = node().AddChild("Options");
    list_->Add<Canvas>().sortOrder = ListSortOrder;
    list_->SetSizeDelta(Screen::Size() * 4.f);
    Image& blocker = list_->Add<Image>();
    blocker.color = Color::Black.WithAlpha(0.4f);
    blocker.raycastTarget = true;
    list_->Add<Button>().onClick.Add(this, &Dropdown::Close);

    const Vec2 size = node().Size();
    const bool fitsBelow = Screen::RectOf(node()).min.y >= size.y * Count(options_);
    for (int i = 0; i < Count(options_); ++i) {
        Button& option = buildOption(*list_, options_[i], i == value_);
        option.node().SetSize(size);
        // The first option is on top either way: three options 60 high lie at -60, -120, -180
        // below, or at 180, 120, 60 above.
        option.node().SetLocalPosition({0, size.y * (fitsBelow ? -1 - i : Count(options_) - i), 0});
        option.onClick.Add(this, [this, i] {
            Close();
            SetValue(i);
        });
    }
}

void Dropdown::Close() {
    if (list_) list_->Destroy();
}

}  // namespace qs
