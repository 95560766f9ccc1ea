#include "soak/damage.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <random>

namespace qs::soak {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();

using Variants = std::vector<Damaged<Json>>;

std::string FirstHalf(const std::string& text) { return text.substr(0, text.size() / 2); }

/// The same value as a number or as text, so that it gets past the check of its type.
PrefValue InTypeOf(const PrefValue& model, int number) {
    // A float cannot hold the largest int exactly: 2147483647 becomes 2147483648.
    if (std::holds_alternative<float>(model)) return static_cast<float>(number);
    if (std::holds_alternative<std::string>(model)) return std::to_string(number);
    return number;
}

Variants DamagedText(const std::string& text) {
    Variants variants{{": wrong type", 7}, {": empty", ""}};
    const auto inner = Json::TryParse(text);
    // A text such as "12" parses too, but has no members to damage, so it counts as plain text.
    if (!inner || !(inner->IsObject() || inner->IsArray())) return variants;
    variants.push_back({": cut off", FirstHalf(text)});
    for (const auto& [how, value] : DamagedMembers(*inner)) variants.push_back({how, value.Dump()});
    return variants;
}

Variants DamagedValue(const Json& json) {
    if (json.IsNumber()) return {{": wrong type", "text"}, {": -1", -1}, {": largest", Largest}};
    if (json.IsString()) return DamagedText(json.AsString());
    Variants variants = DamagedMembers(json);
    variants.push_back({": wrong type", "text"});
    if (json.IsArray() && !json.Items().empty()) variants.push_back({": empty", Json::Array()});
    return variants;
}

Variants DamagedItems(const std::vector<Json>& items) {
    std::vector<Variants> ofItems;
    for (const Json& item : items) ofItems.push_back(DamagedValue(item));
    Variants variants;
    for (const Damaged<Json>& model : ofItems.empty() ? Variants{} : ofItems.front()) {
        std::vector<Json> damaged = items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto alike = std::ranges::find(ofItems[i], model.how, &Damaged<Json>::how);
            // An item without this fault, say for want of the member, stays sound.
            if (alike != ofItems[i].end()) damaged[i] = alike->value;
        }
        variants.push_back({"/*" + model.how, Json::Array(std::move(damaged))});
    }
    return variants;
}

}  // namespace

std::vector<Damaged<PrefValue>> Replacements(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // For a number, the empty and cut-off values are texts, and so of the wrong type as well.
    return {{": wrong type", text ? PrefValue(7) : PrefValue("text")},
            {": empty", ""},
            {": cut off", text ? FirstHalf(*text) : R"({"items":[1,)"},
            {": -1", InTypeOf(value, -1)},
            {": largest", InTypeOf(value, Largest)}};
}

Variants DamagedMembers(const Json& json) {
    if (json.IsArray()) return DamagedItems(json.Items());
    Variants variants;
    if (!json.IsObject()) return variants;
    for (const auto& [name, member] : json.Members()) {
        for (const auto& [how, value] : DamagedValue(member)) {
            // Starts from a copy of the whole object, so that the other members stay sound and
            // faults never add up.
            variants.push_back({"/" + name + how, json});
            variants.back().value.Set(name, value);
        }
    }
    return variants;
}

std::vector<Damaged<std::string>> UnreadableTexts(const std::string& record) {
    constexpr int LeastChanged = 2, MostChanged = 40, Draws = 100;
    std::vector<Damaged<std::string>> texts{{": cut short", FirstHalf(record)}};
    std::mt19937 dice(static_cast<std::uint32_t>(std::hash<std::string>{}(record)));
    // The check for an empty record also keeps size() - 1 below from wrapping round.
    for (int draw = 0; draw < Draws && !record.empty(); ++draw) {
        std::string changed = record;
        const int count = std::uniform_int_distribution(LeastChanged, MostChanged)(dice);
        std::uniform_int_distribution<std::size_t> place(0, record.size() - 1);
        for (int i = 0; i < count; ++i) changed[place(dice)] = static_cast<char>(dice());
        // If all 100 draws still read as JSON, the cut-short text is the only one returned.
        if (Json::TryParse(changed)) continue;
        texts.push_back({": bytes changed", std::move(changed)});
        break;
    }
    return texts;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// Another character of the same kind.
char Changed(char c, std::uint32_t draw) {
    // Shifts by 1 to 9 modulo 10, so the digit always differs: '4' with a draw of 8 becomes '3',
    // '9' with 0 becomes '0'.
    if (IsDigit(c)) return static_cast<char>('0' + (c - '0' + 1 + draw % 9) % 10);
    // Shifts by 1 to 25 modulo 26, and the result is lower case: 'Z' with a draw of 0 becomes 'a'.
    return static_cast<char>('a' + (std::tolower(c) - 'a' + 1 + draw % 25) % 26);
}

}  // namespace

// Keeps the length and carries nothing: "129" becomes "120". The text must not be empty.
std::string ChangedDigit(const std::string& digits) {
    std::string changed = digits;
    changed.back() = Changed(changed.back(), 0);
    return changed;
}

std::vector<Damaged<std::string>> ReadableChanges(const std::string& record) {
    std::vector<Damaged<std::string>> texts;
    // The last letter of the first member's name.
    if (const std::size_t end = record.find("\":"); end != std::string::npos && end > 0 && IsLetter(record[end - 1])) {
        // {"level":3} becomes {"levem":3}.
        std::string renamed = record;
        renamed[end - 1] = Changed(renamed[end - 1], 0);
        if (Json::TryParse(renamed)) texts.push_back({": member name changed", std::move(renamed)});
    }
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < record.size(); ++at) {
        if (IsDigit(record[at]) || IsLetter(record[at])) places.push_back(at);
    }
    constexpr int Changes = 2, Draws = 100;
    std::mt19937 dice(static_cast<std::uint32_t>(std::hash<std::string>{}(record)));
    for (int draw = 0; draw < Draws && !places.empty(); ++draw) {
        std::string changed = record;
        for (int i = 0; i < Changes; ++i) {
            const std::size_t at = places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(dice)];
            changed[at] = Changed(changed[at], dice());
        }
        // Both changes can hit one place and undo each other, and a change can break the syntax,
        // as where true loses a letter or 95 becomes 05.
        if (changed == record || !Json::TryParse(changed)) continue;
        texts.push_back({": bytes changed, still reads", std::move(changed)});
        break;
    }
    return texts;
}

std::vector<Damaged<std::string>> DamagedContents(const std::string& contents) {
    constexpr std::size_t AbsurdDepth = 100'000;
    std::mt19937 dice;
    std::string noise(contents.size(), '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(dice()); });
    return {{": empty", ""},        {": cut off", FirstHalf(contents)},
            {": noise", noise},     {": half noise", FirstHalf(contents) + FirstHalf(noise)},
            {": wrong type", "[]"}, {": bottomless", std::string(AbsurdDepth, '[')},
            {": -1", "-1"},         {": largest", std::to_string(Largest)}};
}

}  // namespace qs::soak
