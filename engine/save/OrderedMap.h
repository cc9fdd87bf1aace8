#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that remembers insertion order. Saved stores are written and read back in this order, so
// the game sees its records in the sequence it added them (inventory rows, friend lists...).
// Re-assigning an existing key keeps its place; erase then re-insert moves it to the end.
// Iterators stay valid until their own entry is erased.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using Storage = std::list<value_type>;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;
    using size_type = std::size_t;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> items) {
        for (const auto& [k, v] : items) insert_or_assign(k, v);
    }
    OrderedMap(const OrderedMap& other) { CopyFrom(other); }
    OrderedMap(OrderedMap&& other) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept = default;

    V& operator[](const K& key) {
        auto found = index_.find(key);
        if (found != index_.end()) return found->second->second;
        return Append(key, V{})->second;
    }

    V& at(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("OrderedMap::at: no such key");
        return found->second->second;
    }
    const V& at(const K& key) const {
        auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("OrderedMap::at: no such key");
        return found->second->second;
    }

    // Returns the entry and whether it was new; an existing key keeps its position.
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            found->second->second = std::move(value);
            return {found->second, false};
        }
        return {Append(key, std::move(value)), true};
    }

    // Inserts only when the key is absent.
    std::pair<iterator, bool> emplace(const K& key, V value) {
        auto found = index_.find(key);
        if (found != index_.end()) return {found->second, false};
        return {Append(key, std::move(value)), true};
    }

    iterator find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? items_.end() : found->second;
    }
    const_iterator find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? items_.cend() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }

    size_type erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return 0;
        items_.erase(found->second);
        index_.erase(found);
        return 1;
    }
    iterator erase(const_iterator pos) {
        index_.erase(pos->first);
        return items_.erase(pos);
    }

    void clear() {
        index_.clear();
        items_.clear();
    }
    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.cbegin(); }
    const_iterator cend() const { return items_.cend(); }

    // Equal means the same entries in the same order: order is part of what a store keeps.
    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    iterator Append(const K& key, V value) {
        items_.emplace_back(key, std::move(value));
        auto it = std::prev(items_.end());
        index_.emplace(key, it);
        return it;
    }
    void CopyFrom(const OrderedMap& other) {
        for (const auto& [k, v] : other.items_) Append(k, v);
    }

    Storage items_;
    std::unordered_map<K, iterator, Hash> index_;
};

}  // namespace engine
