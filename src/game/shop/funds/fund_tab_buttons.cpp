/*
 * Turns a fund into a tab and a click on that tab into a call to FundsManager::OpenFund.
 * InitButton copies the type and number that the click later sends. The manager takes the tabs
 * from pools and fills them again on each redraw, then sets the badge, colour and place itself.
 */
#include "game/shop/funds/fund_tab_buttons.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shop/funds/funds_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

FundTypeTabButton::FundTypeTabButton(const FundTabView& tabView) : view(tabView) {}

void FundTypeTabButton::InitButton(const FundData& fund) {
    view.icon->sprite = fund.fundIcon;
    view.nameText->SetText(fund.fundName);
    // A pooled tab may still carry the mark of its last fund; the manager switches it on again
    // after counting.
    view.exclamationMark->ToggleExlamation(false);
    fundType = fund.fundType;
    fundNumber = fund.fundNumber;
    node().name = fmt::format("{}FundTab", EnumName(fundType));
}

void FundTypeTabButton::OnTabButtonClicked() {
    FundsManager& funds = *FundsManager::Instance();
    // Set before OpenFund, whose redraw uses the flag up to resize the number strip and scroll it
    // back.
    funds.arrangeNumberTabs = true;
    funds.OpenFund(fundType, fundNumber);
}

FundTypeTabButton& BuildFundTypeTabButton(Node& strip) {
    const FundTabView view = BuildFundTypeTabView(strip);
    auto& tab = view.button->node().Add<FundTypeTabButton>(view);
    view.button->onClickBound.Add(tab, &FundTypeTabButton::OnTabButtonClicked);
    return tab;
}

FundNumberTabButton::FundNumberTabButton(const FundTabView& tabView) : view(tabView) {}

void FundNumberTabButton::InitButton(const FundData& fund) {
    // Numbers count from zero and the label from one, so number 1 reads as 2.
    view.nameText->SetText(fund.fundNumber == 0 ? fund.fundName
                                                : fmt::format("{} {}", fund.fundName, fund.fundNumber + 1));
    view.exclamationMark->ToggleExlamation(false);
    fundType = fund.fundType;
    fundNumber = fund.fundNumber;
    node().name = fmt::format("FundNumberTab{}", fundNumber + 1);
}

void FundNumberTabButton::OnTabButtonClicked() { FundsManager::Instance()->OpenFund(fundType, fundNumber); }

FundNumberTabButton& BuildFundNumberTabButton(Node& strip) {
    const FundTabView view = BuildFundNumberTabView(strip);
    auto& tab = view.button->node().Add<FundNumberTabButton>(view);
    view.button->onClickBound.Add(tab, &FundNumberTabButton::OnTabButtonClicked);
    return tab;
}

}  // namespace qs
