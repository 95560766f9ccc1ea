#pragma once

namespace qs {

/// The highest level the anvil can reach.
int ExpectedMaxAnvilLevel();

}  // namespace qs
