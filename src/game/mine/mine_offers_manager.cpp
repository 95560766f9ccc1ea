#include "game/mine/mine_offers_manager.h"

#include <fmt/format.h>

#include "engine/storage/record.h"
#include "engine/tween/tween.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/iap/iap_manager.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

std::string Today() { return TimeManager::GetCurrentServerDateTime().Format("yyyy-MM-dd"); }

PickaxeOfferLabel& BuildPack(Node& list, PickaxeOfferType type, const char* title, const char* name) {
    auto row = kit::ListRow(list, "pickaxe", Theme::Blue, title);
    auto& pack = row.node->Add<PickaxeOfferLabel>();
    pack.offerType = type;
    pack.pickaxeCountText = row.detail;
    pack.button = kit::Named(name, kit::PriceButton(row.node, "gems", "", At::Right(176, 80, 16)));
    pack.button->onClickBound.Add(pack, &PickaxeOfferLabel::HandleOnButtonClicked);
    return pack;
}

MineOffersView BuildMineOffersView(Node& layer) {
    MineOffersView view;
    view.popup = kit::Popup(layer, "Pickaxes", Theme::Blue, {672, 1060});
    Node& body = *view.popup.body;

    Image& daily = kit::Card(body, Theme::White, At::TopStrip(150));
    kit::IconTile(daily, "pickaxe", Theme::Orange, At::Left(112, 112, 16));
    kit::InkLabel(daily, fmt::format("{} free pickaxes a day", FreePickaxeQuota::Pickaxes), 30,
                  At::TopStrip(40, 20, 146, 16), Align::Left);
    const At claim = At::BottomRight(230, 76, 16, 16);
    view.freePickaxeButton = kit::Named("ClaimFree", kit::Button(daily, "Claim", Theme::Green, claim));
    view.freePickaxeClaimExclamationMark = kit::Badge(*view.freePickaxeButton);
    view.rewardedGemButton = kit::Named("WatchAd", kit::PriceButton(daily, "ad", "Watch", claim));
    view.rewardedGemButton->SetColor(Theme::Blue);
    Image& countdown = kit::Pill(daily, claim);
    view.remainingTimeUntilRefreshTextBackground = countdown.node();
    view.remainingTimeUntilRefreshText = kit::Label(countdown, "", 28, At::Fill(12, 12, 0, 0));

    Node& packs = kit::Column(body, Theme::Gap, At::Fill(0, 0, 166, 330));
    view.packs[0] = BuildPack(packs, PickaxeOfferType::SmallPack, "Small pack", "BuySmall");
    view.packs[1] = BuildPack(packs, PickaxeOfferType::MediumPack, "Medium pack", "BuyMedium");
    view.packs[2] = BuildPack(packs, PickaxeOfferType::LargePack, "Large pack", "BuyLarge");

    Image& bundle = kit::Card(body, Theme::Gold, At::BottomStrip(310));
    kit::Label(bundle, "Super Mine Bundle", 38, At::TopStrip(50, 14));
    Node& items = kit::Row(bundle, Theme::Gap, At::Fill(24, 24, 70, 110));
    for (auto& box : view.bundleItemBoxes) box = BuildInventoryItemBox(items, 120);
    view.bundleButton = kit::Named("TakeBundle", kit::Button(bundle, "", Theme::Green, At::Bottom(260, 84, 0, 16)));
    MakeIAPButton(*view.bundleButton, IAPProduct::SuperMineBundle);
    return view;
}

/// What the rewards popup and the bundle show of a tool, looked up at the time, as rows are kept only by place; none
/// where the reward items lack one.
const InventoryItem* ItemOf(CurrencyType tool) { return CurrencyManager::GetInventoryItemByCurrencyType(tool); }

}  // namespace

void PickaxeOfferLabel::Init(int count, int cost) {
    pickaxeCount = count;
    gemCost = cost;
    UpdateLabel();
}

void PickaxeOfferLabel::UpdateLabel() {
    if (pickaxeCountText) pickaxeCountText->SetText(fmt::format("{} {}", SpriteTag(TextSprite::Pickaxe), pickaxeCount));
    if (button) button->SetText(fmt::format("{}", gemCost));
}

void PickaxeOfferLabel::HandleOnButtonClicked() { MineOffersManager::Instance()->PurchasePack(offerType); }

void MineOffersManager::Init() {
    mineOfferSettings = Config().mineOfferSettings;
    freePickaxeQuotaData =
        TryLoadRecord<FreePickaxeQuota>(FreePickaxeQuota::Key).value_or(FreePickaxeQuota{{.lastResetDate = Today()}});
    CheckAndResetFreePickaxeQuota();
    GameManager::Instance()->OnDayChanged.Add(this, &MineOffersManager::CheckAndResetFreePickaxeQuota);
}

void MineOffersManager::SaveQuota() const { SaveRecord(FreePickaxeQuota::Key, freePickaxeQuotaData); }

void MineOffersManager::CheckAndResetFreePickaxeQuota() {
    if (!freePickaxeQuotaData.ResetIfNewDay(Today())) return;
    SaveQuota();
    HandleFreeClaimButtons();
}

int MineOffersManager::GetFreePickaxeQuota() const {
    return TryLoadRecord<FreePickaxeQuota>(FreePickaxeQuota::Key).value_or(FreePickaxeQuota{}).quota;
}

void MineOffersManager::RegisterFreePickaxeClaim() {
    auto stored = TryLoadRecord<FreePickaxeQuota>(FreePickaxeQuota::Key).value_or(FreePickaxeQuota{});
    if (stored.quota <= 0) return;
    --stored.quota;
    SaveRecord(FreePickaxeQuota::Key, stored);
}

void MineOffersManager::Build() {
    view_ = BuildMineOffersView(*UIManager::Instance()->popupPanel);
    view_->popup.close->onClickBound.Add(this, &MineOffersManager::ClosePanel);
    view_->freePickaxeButton->onClickBound.Add(this, &MineOffersManager::ClaimFreePickaxes);
    view_->rewardedGemButton->onClickBound.Add(this, &MineOffersManager::WatchRewardedForPickaxes);
    view_->bundleButton->onClickBound.Add(this, &MineOffersManager::TryPurchaseSuperMineBundle);
    view_->freePickaxeClaimExclamationMark->ToggleExlamation(true);
    for (const auto type : {PickaxeOfferType::SmallPack, PickaxeOfferType::MediumPack, PickaxeOfferType::LargePack}) {
        const PickaxePack pack = PackOf(mineOfferSettings, type);
        view_->packs[static_cast<int>(type)]->Init(pack.pickaxes, pack.gemCost);
    }
    const MineOfferSettings& s = mineOfferSettings;
    view_->bundleItemBoxes[0]->Setup(ItemOf(CurrencyType::Pickaxe), static_cast<float>(s.superMineBundlePickaxeCount));
    view_->bundleItemBoxes[1]->Setup(ItemOf(CurrencyType::Drill), static_cast<float>(s.superMineBundleDrillCount));
    view_->bundleItemBoxes[2]->Setup(ItemOf(CurrencyType::Dynamite),
                                     static_cast<float>(s.superMineBundleDynamiteCount));
}

void MineOffersManager::HandleFreeClaimButtons() {
    if (!view_) return;
    const auto ads = AdManager::Instance();
    const int adverts = ads ? ads->GetRemainingAdCount(RewardedAdType::PickaxeClaim) : 0;
    const FreeClaimButton shown = FreeClaimButtonFor(freePickaxeQuotaData.quota, adverts);
    view_->freePickaxeButton->node().SetActive(shown == FreeClaimButton::Free);
    view_->rewardedGemButton->node().SetActive(shown == FreeClaimButton::Advert);
    view_->remainingTimeUntilRefreshTextBackground->SetActive(shown == FreeClaimButton::Countdown);
}

void MineOffersManager::GrantPickaxes(int count, const char* source) const {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Pickaxe, count, source);
    MineToolDragController::Instance()->HandleUI();
    RewardsPanel::Instance()->DisplayReward(ItemOf(CurrencyType::Pickaxe), count);
}

void MineOffersManager::ClaimFreePickaxes() {
    --freePickaxeQuotaData.quota;
    SaveQuota();
    GrantPickaxes(FreePickaxeQuota::Pickaxes, "free_pickaxe_claim");
    HandleFreeClaimButtons();
}

void MineOffersManager::WatchRewardedForPickaxes() {
    if (const auto ads = AdManager::Instance())
        ads->ShowRewarded({this, &MineOffersManager::ClaimFreePickaxesWithRewarded}, {}, RewardedAdType::PickaxeClaim);
}

void MineOffersManager::ClaimFreePickaxesWithRewarded() {
    GrantPickaxes(FreePickaxeQuota::Pickaxes, "rewarded_pickaxe_claim");
    HandleFreeClaimButtons();
}

void MineOffersManager::PurchasePack(PickaxeOfferType type) {
    const PickaxePack pack = PackOf(mineOfferSettings, type);
    if (Balance(CurrencyType::Gems) < pack.gemCost) {
        PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::GemTopUpOffers);
        return;
    }
    GrantPickaxes(pack.pickaxes, pack.source);
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Gems, pack.gemCost, pack.source);
    Analytics::Event("pickaxe_pack_purchased", AnalyticsLevel(), {{"pack_size", std::string(pack.size)}});
}

void MineOffersManager::TryPurchaseSuperMineBundle() {
    IAPManager::Purchase(IAPProduct::SuperMineBundle, "mine_shop", {this, &MineOffersManager::GiveSuperMineBundle});
}

void MineOffersManager::GiveSuperMineBundle() {
    const MineOfferSettings& s = mineOfferSettings;
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.AddCurrency(CurrencyType::Pickaxe, s.superMineBundlePickaxeCount, "super_mine_bundle");
    currencies.AddCurrency(CurrencyType::Dynamite, s.superMineBundleDynamiteCount, "super_mine_bundle");
    currencies.AddCurrency(CurrencyType::Drill, s.superMineBundleDrillCount, "super_mine_bundle");
    MineToolDragController::Instance()->HandleUI();
    RewardsPanel::Instance()->DisplayRewards(std::vector<std::pair<const InventoryItem*, int>>{
        {ItemOf(CurrencyType::Pickaxe), s.superMineBundlePickaxeCount},
        {ItemOf(CurrencyType::Dynamite), s.superMineBundleDynamiteCount},
        {ItemOf(CurrencyType::Drill), s.superMineBundleDrillCount}});
}

void MineOffersManager::OpenPanel() {
    if (!view_) Build();
    HandleFreeClaimButtons();
    WriteCountdown();
    view_->popup.Show();
    isPanelOpen_ = true;
    GameManager::Instance()->OnSecondsTick.Add(this, &MineOffersManager::WriteCountdown);
    UICollectable& bar = *UICollectable::Instance();
    previousCurrencies_ = bar.GetState();
    bar.SetCurrencyLabels({CurrencyType::Gems}, LayoutAxisType::Vertical);
}

void MineOffersManager::ClosePanel() {
    if (!view_) return;
    view_->popup.Hide();
    isPanelOpen_ = false;
    if (!previousCurrencies_.currencies.empty()) UICollectable::Instance()->Restore(previousCurrencies_);
    GameManager::Instance()->OnSecondsTick.Remove(this, &MineOffersManager::WriteCountdown);
}

void MineOffersManager::WriteCountdown() {
    if (view_)
        view_->remainingTimeUntilRefreshText->SetText(
            Extentions::ToStringTime(TimeManager::GetRemainingSeconsToLocalMidnight()));
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"FreePickaxeQuotaData", FreePickaxeQuota::Key, "", CloudWritePolicy::ExistingOnly}),
};

}  // namespace
}  // namespace qs
