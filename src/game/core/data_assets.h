#pragma once

#include <boost/describe.hpp>

#include "game/persistence/base_data_so.h"

// The data assets that only the developers' tools use. The heroes' are in game/heroes/collection/hero_save_data.h.
namespace qs {

enum class CurrencyType;

struct CurrencyDataSO : BaseDataSO {
    static constexpr const char* AssetName = "CurrencyData";

    // Doubles, so that any balance is held exactly; older files, which hold floats, read as they are.
    double MoneyCount = 0;
    double DiamondsCount = 0;
    double ScrollsCount = 0;

    /// Other currencies than these three are ignored, and read as 0.
    void SetCurrencyCount(CurrencyType type, double count);
    /// For tools and tests; nothing in the game reads the record this way yet.
    double GetCurrencyCountByType(CurrencyType type) const;
};
BOOST_DESCRIBE_STRUCT(CurrencyDataSO, (), (MoneyCount, DiamondsCount, ScrollsCount))

struct SceneDataSO : BaseDataSO {
    static constexpr const char* AssetName = "SceneData";

    int LevelNo = 0;
    int CurrentChapterIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SceneDataSO, (), (LevelNo, CurrentChapterIndex))

}  // namespace qs
