#pragma once

#include <algorithm>
#include <stdexcept>

#include "game/core/game_config.h"

namespace qs {

/// This scene's configuration, or null when no scene has one.
GameConfig* CurrentConfig();

/// A row of one of this scene's tables, held by the table and its place there: what a component keeps across frames
/// in place of a pointer, which a change to the scene's rows would leave dangling. It reads as none without a
/// configuration, or once the table has no row at that place.
template <class Row>
class ConfigRow {
public:
    using Table = ConfigTable<Row> GameConfig::*;

    ConfigRow() = default;
    ConfigRow(Table table, int index) : table_(table), index_(index) {}

    /// Where `row`, which must be a row of that table, stands in it; none for null.
    static ConfigRow Of(Table table, const Row* row) {
        if (!row) return {};
        GameConfig* config = CurrentConfig();
        if (!config) throw std::logic_error("kept a row without a configuration");
        const auto& rows = (config->*table).Rows();
        const auto found = std::ranges::find_if(rows, [row](const Row& candidate) { return &candidate == row; });
        if (found == rows.end()) throw std::logic_error("kept a row that is not in its table");
        return {table, static_cast<int>(found - rows.begin())};
    }

    /// The row, or null.
    const Row* Get() const {
        GameConfig* config = table_ ? CurrentConfig() : nullptr;
        if (!config) return nullptr;
        const auto& rows = (config->*table_).Rows();
        return index_ >= 0 && index_ < static_cast<int>(rows.size()) ? &rows[index_] : nullptr;
    }
    const Row& operator*() const {
        if (const Row* row = Get()) return *row;
        throw std::logic_error("used a row that its table does not have");
    }
    const Row* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ConfigRow&) const = default;

private:
    Table table_ = nullptr;
    int index_ = -1;
};

}  // namespace qs
