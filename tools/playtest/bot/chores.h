#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: collects what is waiting for the player elsewhere in the menus.
void DoChores(Driver& driver);

}  // namespace bot
}  // namespace qs
