#pragma once

#include <functional>
#include <vector>

#include "game/progression/upgrades/special_upgrades_panel_button.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class ScrollView;

/// What the era and the prestige upgrades have in common: a popup with one button for each upgrade.
class UpgradeList : public Component {
public:
    UpgradeList(const kit::PanelView& panel, ScrollView& scrollView, CurrencyType currency, At listPlace);

    /// Makes the buttons. `levels` is in their order, and is padded with zeros.
    void Load(const std::vector<UpgradeData>& upgrades, std::vector<int>& levels);
    /// Levels beyond the buttons stay as they are.
    void StoreLevels(std::vector<int>& levels) const;
    void LockWhere(const std::function<bool(const UpgradeData&)>& isLocked);
    void HandleAffordability();

    const std::vector<Ref<SpecialUpgradesPanelButton>>& Buttons() const { return buttons_; }
    Ref<SpecialUpgradesPanelButton> GetButtonByType(UpgradeType type) const;
    /// 0 for a type that the list lacks.
    float GetUpgradeValue(UpgradeType type) const;
    int GetAvailableUpgradeCount() const;

    /// A piece under the list that may be hidden, such as a card's shortcut: while it is, the list stands at
    /// `placeWithout` instead of its own place. It is asked at each opening.
    void ShareRoomWith(std::function<bool()> isBelowShown, At placeWithout);

    /// While it is open, the currency bar shows only what it is paid with.
    void Open();
    void Close();
    bool IsOpen() const { return isOpen_; }

private:
    kit::PanelView panel_;
    Ref<ScrollView> scrollView_;
    CurrencyType currency_;
    At listPlace_;
    std::function<bool()> isBelowShown_;
    At placeWithoutBelow_;
    std::vector<Ref<SpecialUpgradesPanelButton>> buttons_;
    ModalScope modal_;
    bool isOpen_ = false;
};

/// Makes a popup a closed upgrade list.
UpgradeList& AddUpgradeList(const kit::PanelView& panel, CurrencyType currency, At listPlace);

}  // namespace qs
