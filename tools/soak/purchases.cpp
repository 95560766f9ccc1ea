/*
 * Builds the numbers that purchases move and judges whether a killed game kept them consistent.
 * Each line holds a function that reads its number when called, from the game's managers, a stored
 * number or a JSON record, and ReadLedger turns a set of lines into one snapshot by name.
 * CountRolls adds to such a snapshot how many random payments were reported. ExpectFairLedger then
 * replays a rehearsal's snapshots into steps for each kind of goods, with what each step had cost,
 * and holds the ledger left by a kill against them.
 */
#include "soak/purchases.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/eras/chapter_manager.h"

namespace qs::soak {
namespace {

// `counts` says whether a bare number here is wanted. Arrays pass it on, but each object member
// sets it afresh from its own name, so for "hp" the record {"hp": [3, 4], "row": {"hp": 2, "x":
// 9}} gives 9. Fractions are cut off number by number, before adding.
std::int64_t SumOf(const Json& json, const std::string& member, bool counts) {
    if (json.IsNumber()) return counts ? static_cast<std::int64_t>(json.AsDouble()) : 0;
    std::int64_t sum = 0;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) sum += SumOf(item, member, counts);
    } else if (json.IsObject()) {
        for (const auto& [name, value] : json.Members()) sum += SumOf(value, member, member.empty() || name == member);
    }
    return sum;
}

/// The members that mark rows claimed: a text of flags, or true under a name that says so.
enum class Marks { None, Flags, Claimed };

// Works like SumOf: arrays hand the marks down, and each object member decides them anew from its
// name. Under a name ending in "Flags", "1011" counts as 3; under a claimed name only true counts,
// and numbers never do.
std::int64_t ClaimsIn(const Json& json, Marks marks) {
    if (json.IsBool()) return marks == Marks::Claimed && json.AsBool() ? 1 : 0;
    if (json.IsString()) return marks == Marks::Flags ? std::ranges::count(json.AsString(), '1') : 0;
    std::int64_t claims = 0;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) claims += ClaimsIn(item, marks);
    } else if (json.IsObject()) {
        for (const auto& [name, value] : json.Members()) {
            // The ending is tested first, so a name such as "claimedFlags" is read as a text of
            // flags. Leaving out the first letter of "laimed" matches both "claimed" and
            // "Claimed".
            const Marks inner = name.ends_with("Flags")                    ? Marks::Flags
                                : name.find("laimed") != std::string::npos ? Marks::Claimed
                                                                           : Marks::None;
            claims += ClaimsIn(value, inner);
        }
    }
    return claims;
}

}  // namespace

std::string Describe(const Ledger& ledger) {
    std::string text;
    for (const auto& [name, value] : ledger) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, value);
    return text;
}

Ledger ReadLedger(const LedgerLines& lines) {
    Ledger ledger;
    for (const LedgerLine& line : lines) ledger[line.name] = line.read();
    return ledger;
}

std::string RollsName(const LedgerLine& line) { return line.name + " rolled"; }

// Expects one JSON report per line and adds one to each line whose source equals the report's
// `parameters.source`. A missing file counts as no reports, and text that doesn't parse or lacks
// the source is passed over. The counts go under names of their own, which Part never picks, so
// they don't mix with goods or prices.
void CountRolls(const LedgerLines& lines, const std::filesystem::path& analytics, Ledger& ledger) {
    std::vector<const LedgerLine*> rolled;
    for (const LedgerLine& line : lines) {
        if (line.rolledSource.empty()) continue;
        rolled.push_back(&line);
        // Set before any report is read, so that a line never paid still has an entry, and
        // counting again into the same ledger starts over.
        ledger[RollsName(line)] = 0;
    }
    if (rolled.empty()) return;
    std::istringstream reports(ReadFile(analytics).value_or(""));
    for (std::string text; std::getline(reports, text);) {
        const auto report = Json::TryParse(text);
        const Json* parameters = report && report->IsObject() ? report->Find("parameters") : nullptr;
        const Json* source = parameters && parameters->IsObject() ? parameters->Find("source") : nullptr;
        if (!source || !source->IsString()) continue;
        for (const LedgerLine* line : rolled) {
            if (source->AsString() == line->rolledSource) ++ledger[RollsName(*line)];
        }
    }
}

// The manager is looked up at each read, not when the line is made. As with the other builders
// here, the kind stays empty, so the line counts as payment until a caller gives it a kind.
LedgerLine BalanceLine(CurrencyType type) {
    return {CurrencyName(type), [type] { return std::int64_t{CurrencyManager::Instance()->GetCurrencyCount(type)}; }};
}

LedgerLine StoredNumberLine(std::string key) {
    return {key, [key] { return std::int64_t{Prefs::GetInt(key)}; }};
}

LedgerLine RecordSumLine(std::string key, std::string member) {
    std::string name = member.empty() ? key : key + "/" + member;
    return {std::move(name), [key, member] {
                const auto record = Json::TryParse(Prefs::GetString(key));
                // With no member name, counting starts switched on, so that a record that is
                // itself a number or an array of numbers is summed too.
                return record ? SumOf(*record, member, member.empty()) : 0;
            }};
}

LedgerLine KeysSumLine(std::string prefix) {
    return {"keys " + prefix + "*", [prefix] {
                std::int64_t sum = 0;
                for (const auto& [key, value] : Slot<PrefsStore>().Values()) {
                    if (!key.starts_with(prefix)) continue;
                    if (const auto* number = std::get_if<int>(&value)) sum += *number;
                    const auto* text = std::get_if<std::string>(&value);
                    if (const auto record = text ? Json::TryParse(*text) : std::nullopt)
                        sum += SumOf(*record, {}, true);
                }
                return sum;
            }};
}

LedgerLine ClaimsLine(std::string fragment) {
    return {"claims in " + fragment, [fragment] {
                std::int64_t claims = 0;
                for (const auto& [key, value] : Slot<PrefsStore>().Values()) {
                    const auto* text = std::get_if<std::string>(&value);
                    const auto record =
                        text && key.find(fragment) != std::string::npos ? Json::TryParse(*text) : std::nullopt;
                    // Starts with no marks, since only a member's name inside the record can make
                    // a value count as a claim.
                    if (record) claims += ClaimsIn(*record, Marks::None);
                }
                return claims;
            }};
}

namespace {

/// How the goods of one kind stood after each of its purchases, what they had cost by then, and at which moment each
/// came.
struct KindsSteps {
    // The three lists run in parallel: the same index in each means the same step. Costs are
    // running totals of the change in the balances, so spending is negative: 100, 70, 50 gives 0,
    // -30, -50.
    std::vector<Ledger> goods;
    std::vector<Ledger> cost;
    std::vector<std::size_t> moment;
};

/// How often the line's random amounts had been paid at that moment; never for one that is paid none.
std::int64_t RollsAt(const LedgerLine& line, const Ledger& moment) {
    const auto rolls = line.rolledSource.empty() ? moment.end() : moment.find(RollsName(line));
    return rolls == moment.end() ? 0 : rolls->second;
}

// An empty kind picks the lines that pay. The ledger must hold every line picked, or `at` throws.
Ledger Part(const Ledger& ledger, const LedgerLines& lines, const std::string& kind) {
    Ledger part;
    for (const LedgerLine& line : lines) {
        if (line.kind == kind) part[line.name] = ledger.at(line.name);
    }
    return part;
}

Ledger Difference(const Ledger& to, const Ledger& from) {
    Ledger difference = to;
    for (auto& [name, value] : difference) value -= from.at(name);
    return difference;
}

}  // namespace

// `moments` must not be empty, and its first entry is the state before any purchase. Each kind is
// matched to a step by itself, so one may have got further than another when the kill came.
void ExpectFairLedger(const LedgerLines& lines, const std::vector<Ledger>& moments, const Ledger& afterKill) {
    std::map<std::string, KindsSteps> kinds;
    // A ledger less itself: zero under the name of every paying line.
    const Ledger noCost = Difference(Part(moments.front(), lines, ""), Part(moments.front(), lines, ""));
    for (const LedgerLine& line : lines) {
        if (line.kind.empty()) continue;
        const Ledger goods = Part(moments.front(), lines, line.kind);
        // Step 0 is the start, at no cost, so a kill that left none of the purchases also passes.
        // Lines that share a kind write the same entry again.
        kinds[line.kind] = {{goods}, {noCost}, {0}};
    }
    for (std::size_t i = 1; i < moments.size(); ++i) {
        // What changed beside the goods went with them, with the first kind where several changed at once.
        Ledger price = Difference(Part(moments[i], lines, ""), Part(moments[i - 1], lines, ""));
        for (auto& [kind, steps] : kinds) {
            const Ledger goods = Part(moments[i], lines, kind);
            // Unchanged goods make no step. If no kind changed at this moment, its price is
            // charged to none.
            if (goods == steps.goods.back()) continue;
            Ledger cost = steps.cost.back();
            // Taking the price leaves zeros behind, so it is charged once. If money falls by 30
            // while two kinds change, the first in name order gets -30 and the other 0.
            for (auto& [name, value] : price) cost[name] += std::exchange(value, 0);
            steps.goods.push_back(goods);
            steps.cost.push_back(cost);
            steps.moment.push_back(i);
        }
    }
    Ledger fair = Part(moments.front(), lines, "");
    // The latest moment that the goods left stood at: what was rolled by then may have been rolled otherwise.
    std::size_t latest = 0;
    std::string goodsLeft;
    for (const auto& [kind, steps] : kinds) {
        const Ledger left = Part(afterKill, lines, kind);
        // All the lines of a kind must match in one and the same step; a mixture of two steps is
        // not found.
        const auto step = std::ranges::find(steps.goods, left);
        if (step == steps.goods.end()) {
            std::string passed;
            for (const Ledger& goods : steps.goods) passed += "\n    " + Describe(goods);
            throw PlaytestFailure(fmt::format("the kill left {}, which no purchase led to; they passed through:{}",
                                              Describe(left), passed));
        }
        const auto index = step - steps.goods.begin();
        // Starting balances plus each kind's total up to its step: from 100, kinds that had cost
        // 30 and 20 make 50.
        for (const auto& [name, value] : steps.cost[index]) fair[name] += value;
        latest = std::max(latest, steps.moment[index]);
        goodsLeft += fmt::format("\n    {}, step {} of {}", Describe(left), index, steps.goods.size());
    }
    const Ledger paid = Part(afterKill, lines, "");
    for (const LedgerLine& line : lines) {
        if (!line.kind.empty()) continue;
        // A spread of 2 and three payments since the start allow 6 either way. A line without a
        // rolled source has no payments counted, so it must match exactly.
        const std::int64_t leeway = line.rollSpread * (RollsAt(line, moments[latest]) - RollsAt(line, moments.front()));
        if (std::abs(paid.at(line.name) - fair.at(line.name)) > leeway) {
            throw PlaytestFailure(fmt::format("the kill left {}, where the goods that it left make {}:{}",
                                              Describe(paid), Describe(fair), goodsLeft));
        }
    }
}

LedgerLines CardLines() {
    // Makes a reader for one field of the anvil's record, which is loaded again at each read.
    const auto anvil = [](int AnvilButtonSaveData::* member) {
        return [member] { return std::int64_t{LoadRecord<AnvilButtonSaveData>(AnvilButton::SaveKey).*member}; };
    };
    const auto stored = [](const char* key, const char* kind) {
        LedgerLine line = StoredNumberLine(key);
        line.kind = kind;
        return line;
    };
    // Only the money has no kind, so it alone pays. Lines of one kind are compared together: a new
    // "EvolveLevel" beside a "EvolveProgression" from another step fails.
    return {BalanceLine(CurrencyType::Money),
            {"era", [] { return std::int64_t{ChapterManager::Instance()->CurrentChapterIndex()}; }, "era"},
            {"crafted weapons", anvil(&AnvilButtonSaveData::totalCraftedWeaponCount), "craft"},
            {"anvil level", anvil(&AnvilButtonSaveData::anvilLevel), "craft"},
            {"rarity of crafted weapons", anvil(&AnvilButtonSaveData::rarityCraftedWeaponCount), "craft"},
            stored("EvolveLevel", "evolve"),
            stored("EvolveProgression", "evolve"),
            stored("IncomeLevel", "income"),
            stored("IncomeProgression", "income")};
}

}  // namespace qs::soak
