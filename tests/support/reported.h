#pragma once

#include <string>
#include <vector>

#include "engine/base/json_record.h"
#include "services/publisher/analytics.h"

namespace qs {

/// The parameters of the analytics events of one name, each as its values in a row: "Money 50 150 gift".
inline std::vector<std::string> Reported(std::string_view name) {
    std::vector<std::string> rows;
    for (const AnalyticsEvent& event : Slot<AnalyticsLog>().Recent(name)) {
        std::string row;
        for (const auto& [key, value] : event.parameters.Members()) row += (row.empty() ? "" : " ") + ToJsonText(value);
        std::erase(row, '"');
        rows.push_back(row);
    }
    return rows;
}

}  // namespace qs
