#pragma once

namespace qs {

class Node;

/// What stands in for a store's review prompt: a request that any tap dismisses.
void ShowReviewPage(Node& layer);

}  // namespace qs
