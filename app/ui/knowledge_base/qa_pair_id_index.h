#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace vantoro {

// Which ids a list's rows hold, for listing an id once: the rows by their id's hash in one
// flat table. A look-up compares numbers and reads an id's text only where the hashes agree,
// so checking a page touches neither the listed rows nor their strings.
class QaPairIdIndex {
public:
    // Room for `count` ids without growing while they are noted. Growing notes again the ids
    // of rows 0 to `listed` - 1, read through `idAt`.
    template<typename IdAt>
    void reserve(int count, int listed, const IdAt& idAt)
    {
        if (2 * static_cast<size_t>(count) <= m_slots.size())
            return;
        size_t capacity = kMinimumCapacity;
        while (capacity < 2 * static_cast<size_t>(count))
            capacity *= 2;
        m_slots.assign(capacity, Slot{});
        for (int row = 0; row < listed; ++row)
            static_cast<void>(insert(idAt(row), hashOf(idAt(row)), row, idAt));
    }

    // Notes `id` at `row` unless a row noted before holds it; whether it was new. `idAt`
    // reads the id of a noted row. Needs the room `reserve` made.
    [[nodiscard]] static size_t hashOf(const QString& id) { return qHash(id, QHashSeed::globalSeed()); }

    // Starts reading the part of the table where the id of `hash` goes, so the look-ups of a
    // page wait for memory together rather than one after another.
    void prefetch(size_t hash) const { __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]); }

    template<typename IdAt>
    [[nodiscard]] bool insert(const QString& id, size_t hash, int row, const IdAt& idAt)
    {
        const auto tag = static_cast<quint32>(hash >> 32);
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = m_slots[at];
            if (slot.row < 0) {
                slot = Slot{.tag = tag, .row = row};
                return true;
            }
            if (slot.tag == tag && idAt(slot.row) == id)
                return false;
        }
    }

    void clear() { m_slots.clear(); }

private:
    struct Slot {
        quint32 tag = 0;
        int row = -1;
    };
    static constexpr size_t kMinimumCapacity = 64;

    std::vector<Slot> m_slots;
};

} // namespace vantoro
