/*
 * Registers the two developer records as assets, one file each, and gives access to a balance by
 * its currency type. The setter and the getter both go through `FieldOf`, so a case added there
 * makes a currency both writable and readable.
 */
#include "game/core/data_assets.h"

#include "game/core/asset_kinds.h"
#include "game/core/currency/currency_type.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<CurrencyDataSO>("data/datas/", "CurrencyData.json"),
                                AssetKind::Record<SceneDataSO>("data/datas/", "SceneData.json")};

namespace {

// Gives a pointer to member rather than a value, so one lookup serves writing and reading; null
// means the record has no field for the type.
double CurrencyDataSO::* FieldOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Money: return &CurrencyDataSO::MoneyCount;
        case CurrencyType::Diamonds: return &CurrencyDataSO::DiamondsCount;
        case CurrencyType::Scroll: return &CurrencyDataSO::ScrollsCount;
        default: return nullptr;
    }
}

}  // namespace

void CurrencyDataSO::SetCurrencyCount(CurrencyType type, double count) {
    if (const auto field = FieldOf(type)) this->*field = count;
}

double CurrencyDataSO::GetCurrencyCountByType(CurrencyType type) const {
    const auto field = FieldOf(type);
    return field ? this->*field : 0;
}

}  // namespace qs
