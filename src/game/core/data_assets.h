#pragma once

#include <boost/describe.hpp>

#include "game/persistence/base_data_so.h"

// The data assets that only the developers' tools use. The heroes' are in game/heroes/collection/hero_save_data.h.
namespace qs {

enum class CurrencyType;

struct CurrencyDataSO : BaseDataSO {
    static constexpr const char* AssetName = "CurrencyData";

    float MoneyCount = 0;
    float DiamondsCount = 0;
    float ScrollsCount = 0;

    /// Other currencies than these three are ignored, and read as 0.
    void SetCurrencyCount(CurrencyType type, float count);
    /// For tools and tests; nothing in the game reads the record this way yet.
    float GetCurrencyCountByType(CurrencyType type) const;
};
BOOST_DESCRIBE_STRUCT(CurrencyDataSO, (), (MoneyCount, DiamondsCount, ScrollsCount))

struct SceneDataSO : BaseDataSO {
    static constexpr const char* AssetName = "SceneData";

    int LevelNo = 0;
    int CurrentChapterIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SceneDataSO, (), (LevelNo, CurrentChapterIndex))

}  // namespace qs
