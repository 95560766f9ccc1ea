#pragma once

#include <string>

#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_layout.h"
#include "game/events/gacha/gacha_schedule.h"

namespace qs {

/// The chance panel: the prize table with the chances shown to the player, limited prizes with the stock left this
/// week apart from the others. It is filled once, when first opened.
class GachaLuckyWheelInfoPanelManager final : public MonoSingleton<GachaLuckyWheelInfoPanelManager> {
public:
    /// Nothing reads these yet: the popup of the kit keeps its own timing.
    float panelOpenDuration = 0.25f;
    float panelCloseDuration = 0.2f;

    explicit GachaLuckyWheelInfoPanelManager(const GachaChanceView& view) : view_(view) {}

    /// Once: keeps the event and fills the rows.
    void Init(ConfigRow<GachaEventConfig> config);
    bool IsInitialized() const { return _isInitialized; }
    void SetItems();
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return _isPanelOpened; }

private:
    GachaChanceView view_;
    ConfigRow<GachaEventConfig> m_gachaEventConfig;
    bool _isInitialized = false;
    bool _isPanelOpened = false;
};

}  // namespace qs
