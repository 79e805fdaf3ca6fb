#pragma once
// The live behaviours with one kind of hook (step or frame), in creation order. The world walks
// only these each step, not every behaviour the scene holds hidden in its pools. Behaviours join
// when they become live and leave when they stop being live, also while the list is being walked:
// one that joins after the walk's place runs in the same walk, one that leaves before its turn
// does not run.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class HookList {
public:
    // `seq` gives an item's creation rank; items are kept sorted by it. `place` is the caller's
    // note of where the item sat last time: pooled objects leave and come back on every hit, and
    // a note still right spares the search (an item's rank is its own, so a stale note is seen).
    // `near` is what the item's hook reads besides the item itself (its object's place), fetched
    // ahead of the walk with it.
    void add(T* item, std::uint64_t seq, std::uint32_t& place, const void* near = nullptr) {
        // Pooled objects are hidden and shown again and again: one that left keeps its place, so
        // coming back moves nothing and finds it where its note says.
        if (place < m_items.size()) [[likely]] {
            Item& at = m_items[place];
            if (at.seq == seq) [[likely]] {
                rejoin(at, item, near);
                return;
            }
        }
        add_elsewhere(item, seq, place, near);
    }
    void remove(T* item, std::uint64_t seq, std::uint32_t& place) {
        Item* at = place < m_items.size() && m_items[place].seq == seq ? &m_items[place] : find(seq, place);
        if (!at || at->item != item) return;
        at->item = nullptr;
        --m_live;
        ++m_version;
    }

    // Calls f on each item in order; not re-entrant.
    template <class F>
    void for_each(F&& f) {
        m_next = 0;
        // Only a join in a new place or a clear moves the items: while neither happened, the walk
        // reads them where it found them, and after a hook only its place (a run moves it on).
        // Nothing is fetched ahead here: the hooks called one by one are few, and the many of a
        // busy field are stepped in runs.
        for (bool moved = true; moved;) {
            moved = false;
            const std::uint64_t edits = m_edits;
            const Item* items = m_items.data();
            const std::size_t size = m_items.size();
            for (std::size_t at; (at = m_next) < size;) {
                T* item = items[at].item;
                m_next = at + 1;
                if (!item) continue;
                f(item);
                if (m_edits != edits) {
                    moved = true;
                    break;
                }
            }
        }
        m_next = 0;
        // The places of items long gone are given up once they outnumber the live ones.
        if (m_items.size() > 2 * m_live + kSparePlaces) {
            std::erase_if(m_items, [](const Item& i) { return i.item == nullptr; });
            ++m_edits;
            ++m_version;
        }
    }
    // Inside a walk, for a hook that steps the items after its own as one batch: calls step on
    // the walk's next items while same(item) holds and step returns true; the walk goes on after
    // the last one stepped. Left places are passed over, and step may show and hide others as
    // any hook of the walk may.
    template <class Same, class Step>
    void run_on(Same&& same, Step&& step) {
        run_on(same, [](T*) { return false; }, step);
    }
    // As run_on, with a quick step for the common case: quick(item) either steps the item, touching
    // nothing but what is the item's own, and returns true, or returns false having changed
    // nothing, and step(item) then runs as in run_on. Quick steps need none of the walk's
    // bookkeeping, which is kept only around the others.
    template <class Same, class Quick, class Step>
    void run_on(Same&& same, Quick&& quick, Step&& step) {
        const Item* items = m_items.data();
        std::size_t size = m_items.size(), at = m_next;
        for (; at < size; ++at) {
            fetch_ahead(items, at, size);
            T* item = items[at].item;
            if (!item) continue;
            if (!same(item)) break;
            if (quick(item)) continue;
            const std::uint64_t edits = m_edits;
            m_next = at + 1;
            if (!step(item)) return;
            if (m_edits != edits) {  // it moved the items: find the walk's place again
                items = m_items.data();
                size = m_items.size();
            }
            at = m_next - 1;
        }
        m_next = at;
    }
    // What the list keeps at an item's place for the walk's caller: the item's `near` and a note
    // of the caller's own, which moves with the item when places move and is kNoNote until the
    // caller writes one. Only the caller that steps the item in runs writes it.
    static constexpr std::uint64_t kNoNote = ~std::uint64_t{0};
    // A power of two in size, so that the walk's place and count cost no multiply.
    struct alignas(32) Item {
        T* item;  // nullptr: left, its place kept
        const void* near;
        std::uint64_t seq;
        std::uint64_t note = kNoNote;
    };
    // As run_on(same, quick, step), from the item whose hook is running (the walk's last) on, for a
    // caller that keeps notes of its items at their places: known(item, at) is tried first on
    // each, and steps an item that its note at `at` tells how to step, touching nothing but what
    // is the item's own (and that note), and returns true; or returns false having changed
    // nothing. Quick is given the place too. A step that moves the places ends the run. The walk
    // fetches nothing ahead here: the caller knows what its steps read.
    template <class Known, class Same, class Quick, class Step>
    void run_placed(Known&& known, Same&& same, Quick&& quick, Step&& step) {
        Item* const items = m_items.data();
        Item* const end = items + m_items.size();
        Item* at = items + (m_next - 1);
        for (;; ++at) {
            // The known steps, which are most, go in a loop of their own, free of the rest's
            // bookkeeping.
            at = known_from(known, at, end);
            if (at == end) break;
            T* item = at->item;
            if (!same(item)) break;
            if (quick(item, *at)) continue;
            const std::uint64_t edits = m_edits;
            m_next = static_cast<std::size_t>(at - items) + 1;
            if (!step(item) || m_edits != edits) return;
        }
        m_next = static_cast<std::size_t>(at - items);
    }
    // The place of an item of this list's, as its index.
    std::size_t place_of(const Item& at) const { return static_cast<std::size_t>(&at - m_items.data()); }
    // Calls f on every place, left ones included (their item is nullptr), for a caller that looks
    // over its notes; f may change nothing but notes.
    template <class F>
    void each_place(F&& f) {
        for (Item& at : m_items) f(at);
    }
    std::size_t size() const { return m_live; }
    // While a list's layout reads the same, each of its places holds the item it held then, or
    // none: only a join in a new place, a clear and the giving up of places move it on. The list is
    // told by its own number, as in a Mark.
    struct Layout {
        std::uint64_t list = 0, edits = 0;
        bool operator==(const Layout&) const = default;
    };
    Layout layout() const { return {m_id, m_edits}; }
    std::size_t places() const { return m_items.size(); }
    // The item at a place, or nullptr for a place left.
    const T* at(std::size_t place) const { return m_items[place].item; }
    // A walk's place and the list it was taken in. While a list's version reads the same, it holds
    // the same items in the same places: each join, leave, clear and giving up of places moves it
    // on. The list is told by a number of its own, never reused, so that a list made where a gone
    // one was is not taken for it.
    struct Mark {
        std::uint64_t list = 0, version = 0;
        std::size_t place = 0;
        bool operator==(const Mark&) const = default;
    };
    Mark mark() const { return {m_id, m_version, m_next}; }
    // Inside a walk: goes on from `to`, taken in this walk's list as it reads now, passing over
    // the items before it. For a run whose class knows that each of those items' hooks would
    // change nothing.
    void pass_to(const Mark& to) {
        if (to.list == m_id && to.version == m_version && to.place <= m_items.size()) m_next = to.place;
    }
    void clear() {
        m_items.clear();
        ++m_edits;
        ++m_version;
        m_next = 0;
        m_live = 0;
    }

private:
    // The first item from `at` on that known does not step, or end.
    template <class Known>
    static Item* known_from(Known& known, Item* at, Item* end) {
        for (; at != end; ++at) {
            T* item = at->item;
            if (item && !known(item, *at)) break;
        }
        return at;
    }
    static constexpr std::size_t kSparePlaces = 64;
    static constexpr std::size_t kAhead = 4;
    static constexpr std::size_t kNearBytes = 64;  // a transform, which may straddle two lines
    // The hooks of a busy field are short and each reads memory of its own: asked for a few items
    // early, it has come in by their turn.
    static void fetch_ahead(const Item* items, std::size_t at, std::size_t size) {
        if (at + kAhead >= size) return;
        const Item& ahead = items[at + kAhead];
        __builtin_prefetch(ahead.item);
        __builtin_prefetch(ahead.near);
        // As an address, not a pointer sum: a fetch never faults, whatever it is given.
        __builtin_prefetch(
            reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(ahead.near) + kNearBytes - 1));
    }
    void rejoin(Item& at, T* item, const void* near) {
        if (!at.item) ++m_live;
        at.item = item;
        at.near = near;
        ++m_version;
    }
    // Out of line: only a first join, or one after the places were given up, searches.
    [[gnu::noinline]] void add_elsewhere(T* item, std::uint64_t seq, std::uint32_t& place, const void* near) {
        auto at = search(seq, place);
        if (at != m_items.end() && at->seq == seq) {
            rejoin(*at, item, near);
            return;
        }
        const std::size_t pos = static_cast<std::size_t>(at - m_items.begin());
        m_items.insert(at, {item, near, seq, kNoNote});
        ++m_edits;
        ++m_version;
        place = static_cast<std::uint32_t>(pos);
        ++m_live;
        if (pos < m_next) ++m_next;
    }
    // The item of that rank, or nullptr; the note is set to where it is, or would be.
    [[gnu::noinline]] Item* find(std::uint64_t seq, std::uint32_t& place) {
        auto at = search(seq, place);
        return at != m_items.end() && at->seq == seq ? &*at : nullptr;
    }
    typename std::vector<Item>::iterator search(std::uint64_t seq, std::uint32_t& place) {
        auto at = std::lower_bound(m_items.begin(), m_items.end(), seq,
                                   [](const Item& i, std::uint64_t s) { return i.seq < s; });
        place = static_cast<std::uint32_t>(at - m_items.begin());
        return at;
    }
    std::vector<Item> m_items;
    std::size_t m_next = 0;  // the walk's next place; 0 when not walking
    std::size_t m_live = 0;
    // Counts joins in new places, clears and places given up: the items may have moved since.
    std::uint64_t m_edits = 0;
    std::uint64_t m_version = 0;
    static inline std::uint64_t s_lists = 0;
    const std::uint64_t m_id = ++s_lists;
};

}  // namespace engine
