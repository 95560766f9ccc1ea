#pragma once

#include <string>

namespace qs {

/// Base of the records that `DataHandler` keeps: authored under assets/data/datas/, changed in play, saved as JSON.
struct BaseDataSO {
    virtual ~BaseDataSO() = default;

    /// Given by `DataHandler`; no part of the JSON.
    std::string name;
};

}  // namespace qs
