#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace Quorlan::Tapstride::Backends::Sdl {

/// A map bounded by the total cost of its entries (by default each costs 1, so the bound is a
/// count), dropping the least recently used ones. Textures and rasterised text are costly to make
/// and costly to keep, so the caches that hold them stay bounded while the entries in use stay warm.
/// The entry just inserted is always kept, even when it alone is over the bound.
template <class Key, class Value, class Hash = std::hash<Key>> class LruCache {
public:
    explicit LruCache(std::size_t bound) : capacity(bound == 0 ? 1 : bound) {}

    /// The entry for `key`, now the most recently used; nullptr when absent.
    Value* Find(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) {
            return nullptr;
        }
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }

    /// Stores `value` for `key` (replacing any old one) and returns it; may evict the oldest entries.
    Value& Insert(const Key& key, Value value, std::size_t cost = 1) {
        if (auto found = index.find(key); found != index.end()) {
            totalCost -= found->second->cost;
            entries.erase(found->second);
            index.erase(found);
        }
        entries.push_front(Entry{key, std::move(value), cost});
        index.emplace(key, entries.begin());
        totalCost += cost;
        while (totalCost > capacity && entries.size() > 1) {
            totalCost -= entries.back().cost;
            index.erase(entries.back().key);
            entries.pop_back();
        }
        return entries.front().value;
    }

    /// Drops the entry for `key`, if there is one.
    void Erase(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) return;
        totalCost -= found->second->cost;
        entries.erase(found->second);
        index.erase(found);
    }

    void Clear() {
        index.clear();
        entries.clear();
        totalCost = 0;
    }

    [[nodiscard]] std::size_t size() const { return entries.size(); }
    [[nodiscard]] std::size_t cost() const { return totalCost; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    std::size_t capacity;
    std::size_t totalCost = 0;
    std::list<Entry> entries; // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
