#pragma once

#include <string>
#include <vector>

#include "game/mine/mine_stream.h"

namespace qs::mine_test {

inline MineBlock Block(std::vector<std::string> rows) {
    Json json = Json::Object();
    json.Set("rows", ToJson(rows));
    return FromJson<MineBlock>(json);
}

/// A stream whose window shows these rows from its top, and stone below them.
inline MineStreamSettings Window(std::vector<std::string> rows) {
    rows.insert(rows.begin(), MineStream::StartRow, "######");
    return {.sources = {Block(rows), Block({"######"})}};
}

}  // namespace qs::mine_test
