#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qs {

/// A map that iterates in insertion order. Lookups are linear, so it suits short tables; like a vector, it moves its
/// entries when it grows or shrinks.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    template <class K>
    auto find(const K& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    template <class K>
    auto find(const K& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != end();
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("OrderedMap has no such key");
        return found->second;
    }

    /// The key's value, appended as a default one when it is missing.
    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries_.emplace_back(key, Value{}).second;
    }

    /// Whether the key was there.
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        entries_.erase(found);
        return true;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace qs
