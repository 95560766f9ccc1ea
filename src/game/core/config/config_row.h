#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>

#include "game/core/config/config_table.h"

namespace qs {

class GameConfig;

/// This scene's configuration, or null when no scene has one.
GameConfig* CurrentConfig();

/// A row of a table, held by the table and its place there: what a component keeps across frames in place of a
/// pointer, which a change to the table's rows would leave dangling. The table is one of this scene's configuration,
/// or one that a feature loads itself and hands out through a function. It reads as none without the table, or once
/// the table has no row at that place.
template <class Row>
class ConfigRow {
public:
    using Table = ConfigTable<Row> GameConfig::*;
    using Rows = std::span<const Row> (*)();

    ConfigRow() = default;
    ConfigRow(Table table, int index) : table_(table), index_(index) {}
    ConfigRow(Rows rows, int index) : rows_(rows), index_(index) {}

    /// Where `row`, which must be a row of that table, stands in it; none for null.
    static ConfigRow Of(Table table, const Row* row) {
        if (!row) return {};
        GameConfig* config = CurrentConfig();
        if (!config) throw std::logic_error("kept a row without a configuration");
        return {table, IndexIn((config->*table).Rows(), row)};
    }
    static ConfigRow Of(Rows rows, const Row* row) { return row ? ConfigRow(rows, IndexIn(rows(), row)) : ConfigRow(); }
    /// The first of `rows` whose `projection` is `value`; none when no row has it.
    template <class Value, class Projection>
    static ConfigRow Find(Rows rows, const Value& value, Projection projection) {
        const std::span<const Row> all = rows();
        const auto found = std::ranges::find(all, value, projection);
        return found == all.end() ? ConfigRow() : ConfigRow(rows, static_cast<int>(found - all.begin()));
    }

    /// The row, or null.
    const Row* Get() const {
        const std::span<const Row> rows = Current();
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
    std::span<const Row> Current() const {
        if (rows_) return rows_();
        GameConfig* config = table_ ? CurrentConfig() : nullptr;
        if (!config) return {};
        return (config->*table_).Rows();
    }
    static int IndexIn(std::span<const Row> rows, const Row* row) {
        const auto found = std::ranges::find_if(rows, [row](const Row& candidate) { return &candidate == row; });
        if (found == rows.end()) throw std::logic_error("kept a row that is not in its table");
        return static_cast<int>(found - rows.begin());
    }

    Table table_ = nullptr;
    Rows rows_ = nullptr;
    int index_ = -1;
};

}  // namespace qs
