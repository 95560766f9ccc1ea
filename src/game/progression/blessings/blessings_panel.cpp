/*
 * Shows the blessings popup, with one label per blessing and the card discounts beside them. The
 * constructor builds the labels once; `Open` refreshes prices and starts the countdown, and
 * `Close` undoes what opening set up.
 */
#include "game/progression/blessings/blessings_panel.h"

#include <fmt/format.h>

#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/progression/blessings/blessing_label.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/ui/navigation/shop_link.h"

namespace qs {
namespace {

void ShowDiscount(Text& text, int percent) {
    text.SetText(fmt::format("{}%", percent));
    text.color = percent > 0 ? Color::Green : Color::White;
}

}  // namespace

BlessingsPanel::BlessingsPanel(const BlessingsView& view) : view_(view) {
    for (const BlessingData& data : AllBlessings()) {
        const BlessingLabelView label = BuildBlessingLabelView(*view_.list, data);
        blessingLabels.push_back(label.backgroundImage->node().Add<BlessingLabel>(data, label));
        blessingLabels.back()->Init();
    }
    view_.popup.close->onClickBound.Add(this, &BlessingsPanel::Close);
    view_.skarvensCardActivationButton->onClickBound.Add(this, &BlessingsPanel::RedirectToSkarvensCardPurchasePage);
}

// Uses the type's number as an index, so the labels must be in enum order. They follow
// `AllBlessings`, and `at` throws if an entry is absent.
BlessingLabel& BlessingsPanel::LabelOf(BlessingType type) const { return *blessingLabels.at(static_cast<int>(type)); }

void BlessingsPanel::Open() {
    // A second call while open would enter the modal scope and subscribe to the tick again,
    // against a single `Close`.
    if (IsOpen()) return;
    view_.popup.Show();
    view_.blessingPreviligeCardOffer->PlayParticles();
    modal_.Enter({CurrencyType::Gems});
    ShowPrices();
    // Fills the text at once, which would otherwise keep its old value until the first tick.
    UpdateNewPricesCountdownText();
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &BlessingsPanel::UpdateNewPricesCountdownText);
}

void BlessingsPanel::Close() {
    view_.popup.Hide();
    view_.blessingPreviligeCardOffer->StopParticles();
    modal_.Leave();
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &BlessingsPanel::UpdateNewPricesCountdownText);
}

// Called on opening and also after a card purchase, when the panel may be built but hidden. The
// labels are refreshed too, since their gem prices depend on the same discounts.
void BlessingsPanel::ShowPrices() {
    const BlessingCardPerks& perks = BlessingManager::Instance()->Perks();
    ShowDiscount(*view_.blessingCardGemCostDiscountText, perks.blessingCardDiscountPercent);
    ShowDiscount(*view_.skarvensCardGemCostDiscountText, perks.skarvensCardDiscountPercent);
    view_.skarvensCardDiscountImage->sprite = perks.isSkarvensPremium ? "skarvens_card_premium" : "skarvens_card";
    view_.skarvensCardActivationButton->node().SetActive(!perks.hasSkarvensCard);
    for (const auto& label : blessingLabels) label->HandleButtons();
}

void BlessingsPanel::UpdateNewPricesCountdownText() {
    view_.priceRefreshCountdownText->SetText(Extentions::ClockText(TimeManager::GetRemainingSeconsToLocalMidnight()));
}

void BlessingsPanel::RedirectToSkarvensCardPurchasePage() {
    // Closing first leaves the modal scope and stops the tick before the shop takes over.
    Close();
    GoToShop(ShopSectionType::SkarvensCard);
}

BlessingsPanel& BuildBlessingsPanel(Node& layer) {
    const BlessingsView view = BuildBlessingsView(layer);
    // The panel component sits on the popup's own root and keeps a copy of the view, so the local
    // one may go.
    return view.popup.root->Add<BlessingsPanel>(view);
}

}  // namespace qs
