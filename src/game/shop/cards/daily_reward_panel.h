#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/core/cards/previlige_card_type.h"
#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/ui/kit/panels.h"

namespace qs {

class Image;

/// A popup of the daily reward of the Skarvens card held, the Premium one when both are. It records and grants
/// nothing itself: its claim button runs what the caller gives, then shows the rewards.
class DailyRewardPanel final : public MonoSingleton<DailyRewardPanel> {
public:
    PreviligeCardRarity cardRarity = PreviligeCardRarity::Basic;

    /// Opens on the card held; without one it stays closed. The rarity asked for is not consulted.
    void Init(PreviligeCardRarity rarity, std::function<void()> claimAction);
    void OpenPanel();
    void SetPanel(PreviligeCardRarity rarity);

    bool IsOpen() const { return view_ && view_->panel.IsShown(); }

private:
    struct View {
        kit::PanelView panel;
        Ref<Image> cardImage;
        Ref<Text> cardNameTMP;
        /// Energy, then gems: the tiles that pop in and their texts.
        std::array<Ref<Node>, 2> rewardItemRects;
        std::array<Ref<Text>, 2> rewardItemTMPs;
        Ref<Button> claimButton;
    };
    void Build();
    void Claim();

    std::optional<View> view_;
    std::function<void()> claimAction_;
    std::vector<std::pair<CurrencyType, int>> rewards_;
};

}  // namespace qs
