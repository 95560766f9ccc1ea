#pragma once

namespace qs {

class Node;

/// Hangs the bar in the top right corner of a layer. Its labels are made by the start-up.
void BuildCurrencyBar(Node& layer);

}  // namespace qs
