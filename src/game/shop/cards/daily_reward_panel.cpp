/*
 * Shows the daily gift of the Skarvens card held and passes a claim on to the caller's action.
 * Init picks the rarity and stores the action, OpenPanel builds the popup on first use and shows
 * it, and SetPanel fills it and notes the rewards that Claim will display. The popup is built once
 * and reused, so everything that depends on the rarity is set again at each opening.
 */
#include "game/shop/cards/daily_reward_panel.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/cards/card_state.h"
#include "game/core/game_config.h"
#include "game/shop/cards/card_texts.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void DailyRewardPanel::Init(PreviligeCardRarity, std::function<void()> claimAction) {
    using enum PreviligeCardRarity;
    const bool basic = IsPrivilegeCardActive(PreviligeCardType::Skarvens, Basic);
    const bool premium = IsPrivilegeCardActive(PreviligeCardType::Skarvens, Premium);
    // Leaves before anything is stored, so the rarity and action of an earlier call stay in place.
    if (!basic && !premium) return;
    cardRarity = premium ? Premium : Basic;
    claimAction_ = std::move(claimAction);
    OpenPanel();
}

void DailyRewardPanel::Build() {
    const kit::PanelView panel =
        kit::Popup(*UIManager::Instance()->popupPanel, "Daily Reward", Theme::Indigo, {620, 620});
    // The widgets are created with empty texts and no picture; SetPanel supplies them.
    panel.root->name = "DailyRewardPanel";
    Node& body = *panel.body;
    View view{.panel = panel};
    view.cardImage = kit::IconTile(body, "", Theme::Purple, At::Top(140, 140, 0, 0)).icon;
    view.cardNameTMP = kit::InkLabel(body, "", 34, At::TopStrip(48, 150, 20, 20));
    Node& items = kit::Row(body, Theme::Gap, At::Top(260, 130, 0, 214));
    for (std::size_t i = 0; i < view.rewardItemRects.size(); ++i) {
        Image& tile = kit::Card(items, Theme::Paper, At::Size(180, 110));
        view.rewardItemRects[i] = tile.node();
        view.rewardItemTMPs[i] = kit::InkLabel(tile, "", 36);
    }
    view.claimButton =
        kit::Named("ClaimDailyReward", kit::Button(body, "Claim", Theme::Green, At::Bottom(300, 96, 0, 10)));
    view.claimButton->onClickBound.Add(this, &DailyRewardPanel::Claim);
    panel.close->onClickBound.Add(this, [this] { view_->panel.Hide(); });
    view_ = view;
}

void DailyRewardPanel::OpenPanel() {
    // The view has to exist before SetPanel, which does nothing without one.
    if (!view_) Build();
    view_->panel.Show();
    SetPanel(cardRarity);
}

void DailyRewardPanel::SetPanel(PreviligeCardRarity rarity) {
    if (!view_) return;
    // The rarity passed in decides what is shown; cardRarity is left unchanged.
    const SkarvensCardData& data = SkarvensData(Config(), rarity);
    view_->cardImage->sprite = CardIcon(PreviligeCardType::Skarvens, rarity);
    view_->cardNameTMP->SetText(CardTitle(PreviligeCardType::Skarvens, rarity));
    view_->rewardItemTMPs[0]->SetText(fmt::format("{}{}", SpriteTag(TextSprite::Energy), data.claimDailyEnergyCount));
    view_->rewardItemTMPs[1]->SetText(fmt::format("{} {}", SpriteTag(TextSprite::Gems), data.claimDailyGemsCount));
    // Same order and amounts as the two tiles, energy first, so the rewards screen matches what
    // the popup promised.
    rewards_ = {{CurrencyType::Energy, data.claimDailyEnergyCount}, {CurrencyType::Gems, data.claimDailyGemsCount}};
    // The tiles pop in one after the other.
    Sequence pop(Ref<Object>(this));
    for (const Ref<Node>& tile : view_->rewardItemRects) {
        // A quick reopening could find the last pop still running, and two tweens would then fight
        // over the tile's scale. Each pop takes 0.2 seconds, so the gems tile starts once the
        // energy tile is done.
        Tween::KillAll(*tile);
        tile->SetScale(0);
        pop.Append(Tween::Scale(*tile, 1, 0.2f).SetEase(Ease::OutBack));
    }
}

void DailyRewardPanel::Claim() {
    // Once the popup is hidden, a further tap does not run the action again.
    if (!view_ || !view_->panel.IsShown()) return;
    // The action runs before the rewards are displayed. An empty one is skipped, as calling an
    // empty std::function throws.
    if (claimAction_) claimAction_();
    RewardsPanel::Instance()->DisplayRewards(GrantedCurrencies(rewards_));
    view_->panel.Hide();
}

}  // namespace qs
