/*
 * Keeps entries in a vector of optional slots, with a sorted map from each key to its slot number.
 * Removing empties a slot and puts its number on a stack, from which the next addition takes it.
 * Walks go through the slots and skip the empty ones, so their order comes from the slots and not
 * from the keys.
 */
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lumi {

/// A map that is walked in the order of insertion, except that a new entry takes the slot freed last. Stored texts
/// and generated boards depend on that order. Entries may be removed, but not added, during a walk.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    /// False, and nothing changes, when the key is there already.
    bool Add(const Key& key, Mapped value) {
        // After adding A, B and C, then removing B and A, the free slots are 1 and 0. D takes slot
        // 0 and E slot 1, so a walk gives D, E, C.
        const std::size_t slot = m_FreeSlots.empty() ? m_Slots.size() : m_FreeSlots.back();
        // The key goes in first: a duplicate returns here before any slot is touched.
        if (!m_SlotOfKey.emplace(key, slot).second) return false;
        if (m_FreeSlots.empty()) {
            m_Slots.emplace_back(std::in_place, key, std::move(value));
        } else {
            m_FreeSlots.pop_back();
            m_Slots[slot].emplace(key, std::move(value));
        }
        return true;
    }

    bool Remove(const Key& key) {
        const auto removed = m_SlotOfKey.extract(key);
        if (!removed) return false;
        // The slot is emptied, not erased, so the slot numbers of other entries stay right and a
        // walk under way keeps its place.
        m_Slots[removed.mapped()].reset();
        m_FreeSlots.push_back(removed.mapped());
        return true;
    }

    void Clear() { *this = {}; }

    /// Null when the key is missing. The pointer holds until the next addition.
    const Mapped* Find(const Key& key) const {
        const auto found = m_SlotOfKey.find(key);
        return found == m_SlotOfKey.end() ? nullptr : &m_Slots[found->second]->second;
    }
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return m_SlotOfKey.contains(key); }

    /// Throws when the key is missing.
    const Mapped& At(const Key& key) const { return m_Slots[m_SlotOfKey.at(key)]->second; }
    Mapped& At(const Key& key) { return m_Slots[m_SlotOfKey.at(key)]->second; }

    // A missing key is added with a default value. The reference, like a pointer from Find, holds
    // until the next addition, which may move the slots.
    Mapped& operator[](const Key& key) {
        if (!Contains(key)) Add(key, Mapped());
        return At(key);
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        for (const Entry& entry : *this) values.push_back(entry.second);
        return values;
    }

    // Counted by keys, as the slots include free ones.
    std::size_t size() const { return m_SlotOfKey.size(); }
    bool empty() const { return m_SlotOfKey.empty(); }
    auto begin() { return Iterator<Entry>(m_Slots); }
    auto end() { return Iterator<Entry>(m_Slots, m_Slots.size()); }
    auto begin() const { return Iterator<const Entry>(m_Slots); }
    auto end() const { return Iterator<const Entry>(m_Slots, m_Slots.size()); }

private:
    template <class Item>
    class Iterator {
    public:
        using Slot = std::conditional_t<std::is_const_v<Item>, const std::optional<Entry>, std::optional<Entry>>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        Iterator() = default;
        template <class Slots>
        explicit Iterator(Slots& slots, std::size_t index = 0) requires requires {
            slots.data();
        } : m_Slot(slots.data() + index), m_End(slots.data() + slots.size()) {
            // The first slot may be free, so begin() moves on to the first entry, or to the end
            // when there is none.
            SkipFree();
        }

        Item& operator*() const { return **m_Slot; }
        Item* operator->() const { return &**m_Slot; }
        Iterator& operator++() {
            ++m_Slot;
            SkipFree();
            return *this;
        }
        // A copy is advanced and stored here, while the old position is returned.
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator&) const = default;

    private:
        void SkipFree() {
            while (m_Slot != m_End && !*m_Slot) ++m_Slot;
        }

        Slot* m_Slot = nullptr;
        // Tells SkipFree where to stop when the last slots are free.
        Slot* m_End = nullptr;
    };

    std::vector<std::optional<Entry>> m_Slots;
    // Used as a stack: the number freed last is at the back.
    std::vector<std::size_t> m_FreeSlots;
    std::map<Key, std::size_t> m_SlotOfKey;
};

}  // namespace lumi
