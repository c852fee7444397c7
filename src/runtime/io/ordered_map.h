// A map that keeps its entries in the order in which their keys were first added. Lookups are linear, which suits the
// small tables that it is meant for; adding or erasing invalidates references.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarvexo {

// Keeps key and value pairs in one vector and finds a key by comparing from the front, so
// iteration gives the order of insertion. The lookups are templates on the key type: a std::string
// key can be sought by a std::string_view without building a string. The members that look up a
// key all rest on find, and at() adds an exception for a missing one.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place and takes the later value: {a,1}, {b,2}, {a,3}
        // gives a=3, b=2.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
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

    // Null when absent.
    template <class K>
    Value* Find(const K& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    template <class K>
    const Value* Find(const K& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    template <class K>
    Value& at(const K& key) {
        return Require(Find(key));
    }
    template <class K>
    const Value& at(const K& key) const {
        return Require(Find(key));
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        // Even a mere read of a missing key adds an entry with a default value at the end.
        return Append(key, Value());
    }
    // For a key known to be absent.
    Value& Append(Key key, Value value) { return entries_.emplace_back(std::move(key), std::move(value)).second; }

    template <class K>
    bool erase(const K& key) {
        const auto found = find(key);
        if (found == end()) return false;
        // Later entries move down by one, which keeps their order.
        entries_.erase(found);
        return true;
    }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    // V is deduced as Value or const Value, so both forms of at() share this check.
    template <class V>
    static V& Require(V* value) {
        if (!value) throw std::out_of_range("no such key");
        return *value;
    }

    std::vector<value_type> entries_;
};

}  // namespace tarvexo
