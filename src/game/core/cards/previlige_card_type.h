#pragma once

#include <boost/describe.hpp>

namespace qs {

// The names of both make up a card's save key.
enum class PreviligeCardType { None, Skarvens, Prestige, Diamond, Energy, Raid, Blessing, Mine, Pets };
BOOST_DESCRIBE_ENUM(PreviligeCardType, None, Skarvens, Prestige, Diamond, Energy, Raid, Blessing, Mine, Pets)

enum class PreviligeCardRarity { Basic, Premium };
BOOST_DESCRIBE_ENUM(PreviligeCardRarity, Basic, Premium)

}  // namespace qs
