#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back, as a player who watches no adverts: activates each blessing that has run out and
/// that its label offers for nothing, or for gems that can be spared. The day's first activation takes an advert
/// unless the Blessing card is active, so without the card only the tutorial's gifts come for nothing.
void TakeBlessings(Driver& driver);

}  // namespace bot
}  // namespace qs
