#pragma once

namespace qs {

class Node;

/// Adds the placeholder ads and the daily-limited uses. The `AdManager` is not among them: it must wake first of all.
void BuildAds(Node& root);

}  // namespace qs
