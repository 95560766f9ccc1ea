#pragma once

#include "game/shop/funds/fund_rules.h"
#include "game/shop/funds/funds_layout.h"

namespace qs {

/// A tab of the funds' type strip: it shows the first fund of its type.
class FundTypeTabButton final : public Component {
public:
    explicit FundTypeTabButton(const FundTabView& view);

    FundTabView view;
    FundType fundType{};
    int fundNumber = 0;

    void InitButton(const FundData& fund);
    void OnTabButtonClicked();
};
FundTypeTabButton& BuildFundTypeTabButton(Node& strip);

/// A tab of the strip of the shown type's funds.
class FundNumberTabButton final : public Component {
public:
    explicit FundNumberTabButton(const FundTabView& view);

    FundTabView view;
    FundType fundType{};
    int fundNumber = 0;

    /// "Mine Fund", then "Mine Fund 2" and on.
    void InitButton(const FundData& fund);
    void OnTabButtonClicked();
};
FundNumberTabButton& BuildFundNumberTabButton(Node& strip);

}  // namespace qs
