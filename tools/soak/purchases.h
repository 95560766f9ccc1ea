#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/currency/currency_type.h"
#include "playtest/driver.h"

namespace qs::soak {

/// One number that purchases and hand-overs move: a balance, a count of what is owned or claimed, a counter.
struct LedgerLine {
    std::string name;
    /// In the game that is running.
    std::function<std::int64_t()> read;
    /// The kind of purchase or hand-over whose goods it counts; empty for what pays for them, or is paid out.
    std::string kind;
    /// For what pays: the source of the transactions that paid a random amount into it, such as the pickaxes that a
    /// pickaxe cell holds, and how far apart the least and the most of those amounts lie. The real game rolls them
    /// again, so the ledger may then lie that far either side for each one. They are counted as the game reports
    /// them, since what paid them may leave no trace in the save: a broken cell that the mine's window has left
    /// behind.
    std::string rolledSource;
    std::int64_t rollSpread = 0;
};
using LedgerLines = std::vector<LedgerLine>;

/// The lines' values, by name.
using Ledger = std::map<std::string, std::int64_t>;
Ledger ReadLedger(const LedgerLines& lines);
/// Under which a moment of the rehearsal keeps how often a line's random amounts had been paid by then.
std::string RollsName(const LedgerLine& line);
/// Adds to the ledger how often each line's random amounts had been paid, by the reports in that analytics file.
void CountRolls(const LedgerLines& lines, const std::filesystem::path& analytics, Ledger& ledger);
/// "name value, name value".
std::string Describe(const Ledger& ledger);

LedgerLine BalanceLine(CurrencyType type);
/// A stored number, or 0.
LedgerLine StoredNumberLine(std::string key);
/// Over the stored record: the sum of the numbers of every member of that name, at any depth; of every number when
/// the name is empty.
LedgerLine RecordSumLine(std::string key, std::string member = {});
/// Over every stored key that begins so: the sum of its number, or of every number of its record.
LedgerLine KeysSumLine(std::string prefix);
/// Over every stored record whose key holds `fragment`: the rows marked claimed, as true or as a 1 in a text of
/// flags.
LedgerLine ClaimsLine(std::string fragment);

/// Throws unless the ledger that a kill left could come of the purchases that the same taps made when nothing stopped
/// them, in `moments`: the goods of each kind as they stood at one of its purchases, since taps can be lost, and paid
/// for by exactly what those purchases cost. A price without its goods, goods without their price, and goods that came
/// twice or went, all fail; a balance into which random amounts were paid, by the count of them in the moments, may
/// lie as far from fair as those could.
void ExpectFairLedger(const LedgerLines& lines, const std::vector<Ledger>& moments, const Ledger& afterKill);

/// The nodes of the cards that the pre-run screen sells.
inline constexpr std::array<const char*, 3> CardNames{"CraftCard", "EvolveCard", "IncomeCard"};
/// The money, and all that the cards sell for it.
LedgerLines CardLines();

}  // namespace qs::soak
