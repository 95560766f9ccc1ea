#pragma once

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace qs {
namespace detail {

template <class T>
using OwnMembers = boost::describe::describe_members<T, boost::describe::mod_any_access>;

template <class Member>
using IsKeyMember = std::bool_constant<std::string_view(Member::name).ends_with("ID")>;

/// The members of a list's element whose names end in "ID".
template <class T>
constexpr auto KeyMembers() {
    if constexpr (boost::describe::has_describe_members<T>::value) {
        return boost::mp11::mp_copy_if<OwnMembers<T>, IsKeyMember>{};
    } else {
        return boost::mp11::mp_list<>{};
    }
}

template <class T>
void MergeField(T&, const T&) {}

template <class T>
void MergeField(std::optional<T>& loaded, const std::optional<T>& defaults) {
    if (!loaded) loaded = defaults;
}

template <class T>
void MergeField(std::vector<T>& loaded, const std::vector<T>& defaults) {
    using Keys = decltype(KeyMembers<T>());
    std::vector<T> merged = defaults;
    if constexpr (boost::mp11::mp_empty<Keys>::value) {
        std::copy_n(loaded.begin(), std::min(loaded.size(), merged.size()), merged.begin());
    } else {
        constexpr auto Key = boost::mp11::mp_front<Keys>::pointer;
        for (T& item : merged) {
            if (const auto saved = std::ranges::find(loaded, item.*Key, Key); saved != loaded.end()) item = *saved;
        }
    }
    loaded = std::move(merged);
}

}  // namespace detail

/// Gives a loaded record's lists the shape of the default's, keeping the loaded items: matched by their "...ID" member
/// if they have one, else by position. An empty optional takes the default's value; other fields stay.
/// Nothing in the game calls it, as the data handler takes a stored record as it is and features pad their own lists;
/// it is kept for a record that needs the default's shape.
template <class T>
void MergeWithDefault(T& loaded, const T& defaults) {
    boost::mp11::mp_for_each<detail::OwnMembers<T>>(
        [&](auto member) { detail::MergeField(loaded.*member.pointer, defaults.*member.pointer); });
}

}  // namespace qs
