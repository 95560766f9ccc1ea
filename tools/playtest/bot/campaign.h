#pragma once

#include <iosfwd>

namespace qs {

class Driver;

namespace bot {

struct CampaignOptions {
    /// The index of the era to reach. The number of eras means completing the last one.
    int era = 0;
    /// Prints every level too.
    bool verbose = false;
    /// Fails when the pacing misses one of the design's targets, which is otherwise only reported.
    bool strict = false;
};

/// Plays level after level as a player who pays for nothing and watches no ads, and prints a line for each era.
void PlayCampaign(Driver& driver, const CampaignOptions& options, std::ostream& out);

/// Plays that many levels as a new player who steers clumsily, buying the cheapest things between them, and prints
/// what each level broke and paid. Fails unless every one breaks a block and pays for one of the cards.
void PlayAsNewcomer(Driver& driver, int levels, std::ostream& out);

}  // namespace bot
}  // namespace qs
