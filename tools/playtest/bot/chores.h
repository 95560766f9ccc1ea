#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: claims the patrol's income, spends scrolls on the hero and digs in the mine.
void DoChores(Driver& driver);

}  // namespace bot
}  // namespace qs
