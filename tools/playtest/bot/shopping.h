#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: spends tokens, diamonds and money, each on the cheapest thing first, until nothing
/// more is affordable. Returns how many things it bought.
int GoShopping(Driver& driver);

/// The highest price of anything that `GoShopping` considers now.
int DearestPrice();
/// The lowest price of the pre-run screen's cards.
int CheapestCardPrice();
/// What the cards are paid with.
int Money();

}  // namespace bot
}  // namespace qs
