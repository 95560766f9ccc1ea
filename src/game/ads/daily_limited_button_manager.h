#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/base/ordered_map.h"
#include "game/core/mono_singleton.h"

namespace qs {

struct ButtonUsageData {
    /// The server date of the count, as "yyyyMMdd".
    std::string lastUsedUtcDate;
    int usageCount = 0;
};
BOOST_DESCRIBE_STRUCT(ButtonUsageData, (), (lastUsedUtcDate, usageCount))

/// Counts the uses of buttons that may be used twice a server day.
class DailyLimitedButtonManager : public MonoSingleton<DailyLimitedButtonManager> {
public:
    enum class ButtonType { OfflineIncome, FreeGem, ScrollSpin, FastPatrol };

    static constexpr const char* SaveKey = "DailyLimitedButtons";
    static constexpr int MaxUsesPerDay = 2;

    void Init();

    bool CanUse(ButtonType type) { return GetRemainingUses(type) > 0; }
    int GetRemainingUses(ButtonType type);
    /// Counts also past the limit: ask `CanUse` first.
    void RegisterUse(ButtonType type);

private:
    /// Today's usage. A count of another day starts again, in memory only.
    ButtonUsageData& ResetIfNewDay(ButtonType type);
    void Save() const;

    OrderedMap<ButtonType, ButtonUsageData> usageDict;
};

}  // namespace qs
