#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/assets.h"

namespace qs {

/// A feature's table in the configuration: the JSON list in one asset file. The file is parsed once for each launch
/// and copied on first use, so a scene may change its rows. `Row` need only be complete where the table is used.
template <class Row>
class ConfigTable {
public:
    explicit ConfigTable(std::string_view path) : path_(path) {}
    std::string_view Path() const { return path_; }
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    std::vector<Row>& Rows() { return Copy(); }
    const std::vector<Row>& Rows() const { return Copy(); }

    std::size_t size() const { return Rows().size(); }
    bool empty() const { return Rows().empty(); }
    /// Throws for an index outside the table.
    Row& at(std::size_t index) { return Rows().at(index); }
    const Row& at(std::size_t index) const { return Rows().at(index); }
    Row& operator[](std::size_t index) { return at(index); }
    const Row& operator[](std::size_t index) const { return at(index); }
    auto begin() { return Rows().begin(); }
    auto end() { return Rows().end(); }
    auto begin() const { return Rows().begin(); }
    auto end() const { return Rows().end(); }

private:
    std::vector<Row>& Copy() const {
        if (!rows_) rows_ = std::make_shared<std::vector<Row>>(LoadAsset<std::vector<Row>>(path_));
        return *static_cast<std::vector<Row>*>(rows_.get());
    }

    std::string_view path_;
    mutable std::shared_ptr<void> rows_;  // erased, so that destroying a table needs no complete `Row`
};

}  // namespace qs
