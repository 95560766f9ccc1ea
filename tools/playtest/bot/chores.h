#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back: claims the patrol's income and spends scrolls on the hero.
void DoChores(Driver& driver);

}  // namespace bot
}  // namespace qs
