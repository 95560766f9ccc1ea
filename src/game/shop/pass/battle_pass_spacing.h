#pragma once

// Spacing shared by the pass page's lists.

namespace qs {
namespace {

/// Room left under the last row of each list.
constexpr float ListEndRoom = 40;

}  // namespace
}  // namespace qs
