/*
 * Provides a set and a map that remember insertion order, each kept in a single QList with no
 * index beside it. Lookups compare elements one after another with ==, so members and keys need
 * equality but no hash or ordering, and the cost grows with the length. Inserting searches first,
 * which keeps members and keys unique; other methods rely on that.
 */
#pragma once

#include <QList>
#include <initializer_list>
#include <optional>
#include <utility>

namespace zuvo::domain {

// A set that keeps the order in which members were first inserted.
template <typename T> class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) {
            insert(item);
        }
    }
    // Takes any type whose const objects have begin() and end(). Repeats keep their first place:
    // 3, 1, 3 gives 3, 1.
    template <typename Range>
    requires requires(const Range& r) {
        r.begin();
        r.end();
    }
    static OrderedSet of(const Range& range) {
        OrderedSet set;
        for (const auto& item : range) {
            set.insert(item);
        }
        return set;
    }

    // False when the member was already there.
    bool insert(const T& item) {
        if (contains(item)) {
            return false;
        }
        items_.append(item);
        return true;
    }
    // Removing one occurrence is enough because members are unique. A member inserted again later
    // goes to the end.
    bool remove(const T& item) { return items_.removeOne(item); }
    bool contains(const T& item) const { return items_.contains(item); }
    qsizetype size() const { return items_.size(); }
    bool isEmpty() const { return items_.isEmpty(); }
    const QList<T>& values() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Same members, order ignored.
    bool sameMembers(const OrderedSet& other) const {
        if (size() != other.size()) {
            return false;
        }
        // Checking one direction is enough: with equal sizes and no duplicates, finding every
        // member of the other set here leaves no extra ones.
        for (const T& item : other.items_) {
            if (!contains(item)) {
                return false;
            }
        }
        return true;
    }

private:
    QList<T> items_;
};

// A map that keeps its keys in insertion order; setting a present key replaces its value in place.
template <typename K, typename V> class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) {
            insert(e.first, e.second);
        }
    }

    void insert(const K& key, const V& value) {
        for (Entry& e : entries_) {
            if (e.first == key) {
                // The key keeps its position: a=1, b=2, then a=3 gives a=3, b=2.
                e.second = value;
                return;
            }
        }
        entries_.append({key, value});
    }
    // The pointer leads into the map's own list, so use it before the map is next changed or
    // destroyed; value() returns a copy instead. Null means the key is absent.
    const V* find(const K& key) const {
        for (const Entry& e : entries_) {
            if (e.first == key) {
                return &e.second;
            }
        }
        return nullptr;
    }
    std::optional<V> value(const K& key) const {
        if (const V* v = find(key)) {
            return *v;
        }
        return std::nullopt;
    }
    bool contains(const K& key) const { return find(key) != nullptr; }
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const QList<Entry>& entries() const { return entries_; }
    QList<K> keys() const {
        QList<K> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_) {
            out.append(e.first);
        }
        return out;
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Order counts here, unlike in sameMembers(): the same pairs inserted in another order compare
    // unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        return a.entries_ == b.entries_;
    }

private:
    QList<Entry> entries_;
};

} // namespace zuvo::domain
