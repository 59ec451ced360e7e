#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>

namespace sevenlock {

/// Keeps values within a budget of bytes and drops the least recently used first. What the current round has
/// used is never dropped, so a frame that needs more than the budget does not make its pictures over and
/// over.
template <class Key, class Value>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget_(budget) {}

    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    void beginRound() { ++round_; }

    /// Null if it is not there. Counts as a use.
    Value* find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->round = round_;
        return &found->second->value;
    }

    /// Whether it is there, without counting as a use.
    bool contains(const Key& key) const { return index_.contains(key); }

    /// Makes room for what is on its way, as far as it can without what the current round has used, and
    /// keeps it until it is released, so that the budget holds while it is made.
    void reserve(std::size_t bytes) {
        reserved_ += bytes;
        shrink();
    }
    void release(std::size_t bytes) { reserved_ -= bytes; }

    /// The key must be new.
    Value& insert(const Key& key, Value value, std::size_t bytes) {
        bytes_ += bytes;
        shrink();
        entries_.push_front({key, std::move(value), bytes, round_});
        index_.emplace(key, entries_.begin());
        return entries_.front().value;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t bytes;
        std::uint64_t round;
    };

    void shrink() {
        while (bytes_ + reserved_ > budget_ && !entries_.empty() && entries_.back().round != round_)
            dropOldest();
    }

    void dropOldest() {
        bytes_ -= entries_.back().bytes;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t reserved_ = 0;
    std::uint64_t round_ = 0;
    std::list<Entry> entries_;  ///< The most recently used first.
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

inline constexpr std::size_t megabyte = 1 << 20;

}  // namespace sevenlock
