#pragma once

namespace qs {

class Driver;

namespace bot {

// From the pre-run screen and back, and only when there is work.
void ResearchTalents(Driver& driver);

}  // namespace bot
}  // namespace qs
