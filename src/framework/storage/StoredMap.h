#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

/// The map of a stored record. It keeps its entries in the order in which their keys first came in, so that a record
/// is written in the order in which its rules filled it, and a record that is read and written again keeps the order
/// of its text. Setting a key that is there already leaves it in its place.
template <class K, class V>
class StoredMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;  // the key must not be changed through an iterator
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    StoredMap() = default;
    StoredMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const K& key) {
        const auto place = _places.find(key);
        return place == _places.end() ? end() : begin() + static_cast<std::ptrdiff_t>(place->second);
    }
    const_iterator find(const K& key) const { return const_cast<StoredMap&>(*this).find(key); }
    bool contains(const K& key) const { return _places.contains(key); }

    /// Adds the entry at the end unless the key is there; says where it is and whether it was added.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        const auto [place, isNew] = _places.try_emplace(key, _entries.size());
        if (isNew) {
            _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                  std::forward_as_tuple(std::forward<Args>(args)...));
        }
        return {begin() + static_cast<std::ptrdiff_t>(place->second), isNew};
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    void clear() {
        _entries.clear();
        _places.clear();
    }
    /// Removes the entries for which `remove(entry)` holds; the others keep their order.
    template <class Predicate>
    friend std::size_t erase_if(StoredMap& map, Predicate remove) {
        const std::size_t removed = std::erase_if(map._entries, remove);
        if (removed > 0) map.Reindex();
        return removed;
    }
    std::size_t erase(const K& key) {
        return erase_if(*this, [&key](const value_type& entry) { return entry.first == key; });
    }

    /// The same entries in the same order.
    bool operator==(const StoredMap& other) const { return _entries == other._entries; }

private:
    void Reindex() {
        _places.clear();
        for (std::size_t i = 0; i < _entries.size(); ++i) _places.emplace(_entries[i].first, i);
    }

    std::vector<value_type> _entries;
    std::map<K, std::size_t> _places;  // where each key's entry is
};
