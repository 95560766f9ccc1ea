/*
 * Gives described enums a table of names and numbers, built at compile time, and conversions both
 * ways. EnumEntries holds one table for each enum type; EnumCount and EnumValues read it. The
 * public templates cast between the enum and a 64-bit number and leave the search to the functions
 * in detail, which therefore work for any enum without being templates.
 */
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qs {

/// An enum whose members were listed with `BOOST_DESCRIBE_ENUM`.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};

namespace detail {

template <template <class...> class List, class... D>
constexpr std::array<EnumEntry, sizeof...(D)> EnumEntriesOf(List<D...>) {
    return {EnumEntry{D::name, static_cast<std::int64_t>(D::value)}...};
}

std::string EnumName(std::span<const EnumEntry> entries, std::int64_t value);
std::optional<std::int64_t> ParseEnum(std::span<const EnumEntry> entries, std::string_view name);

}  // namespace detail

template <DescribedEnum E>
inline constexpr auto EnumEntries = detail::EnumEntriesOf(boost::describe::describe_enumerators<E>{});

// Counts the described members, which is not the highest value plus one when the numbers have
// gaps.
template <DescribedEnum E>
inline constexpr int EnumCount = static_cast<int>(EnumEntries<E>.size());

/// Every member, in the order described.
template <DescribedEnum E>
constexpr auto EnumValues() {
    std::array<E, EnumEntries<E>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(EnumEntries<E>[i].value);
    return values;
}

/// The member's name, or the number of a value that has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    return detail::EnumName(EnumEntries<E>, static_cast<std::int64_t>(value));
}

// Matches names exactly, case included. The number that EnumName writes for an unnamed value is
// not read back: "9" gives none.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = detail::ParseEnum(EnumEntries<E>, name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace qs
