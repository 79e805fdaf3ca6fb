#pragma once
// A sound's name as a play records it. Each text is kept once for the whole program and a name is
// its number, so recording a play (the battle plays one on every hit) copies no string, and two
// names of one text are one number.
#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// Whether two texts are the same, compared in place: sound and source names are a few letters,
// and a sound is named on every hit, where a library compare costs more than the letters do.
inline bool same_text(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char *p = a.data(), *q = b.data();
    // Whole words, the last one overlapping the one before; never a byte past either end.
    auto same_at = [p, q](std::size_t i, auto word) {
        std::memcpy(&word, p + i, sizeof word);
        decltype(word) other;
        std::memcpy(&other, q + i, sizeof other);
        return word == other;
    };
    if (n >= sizeof(std::uint64_t)) {
        for (std::size_t i = 0; i + sizeof(std::uint64_t) < n; i += sizeof(std::uint64_t))
            if (!same_at(i, std::uint64_t{})) return false;
        return same_at(n - sizeof(std::uint64_t), std::uint64_t{});
    }
    if (n >= sizeof(std::uint32_t)) return same_at(0, std::uint32_t{}) && same_at(n - sizeof(std::uint32_t), std::uint32_t{});
    // One to three letters: the first, the middle and the last are all of them.
    return n == 0 || (p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1]);
}

// Whether every std::string has room for a word from its start: a string of this library keeps
// at least fifteen letters and its end in place, and never less on the heap.
#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI
inline constexpr bool kStringsHoldAWord = true;
#else
inline constexpr bool kStringsHoldAWord = false;
#endif

// The same, for texts that each have a whole word of memory from their start however short they
// are: one shorter than a word is read as one word and the letters past its end are masked off,
// where a letter by letter compare would cost as much as the rest of a play.
[[gnu::always_inline]] inline bool same_text_in_room(const char* p, const char* q, std::size_t n) {
    if (n >= sizeof(std::uint64_t) || std::endian::native != std::endian::little)
        return same_text(std::string_view(p, n), std::string_view(q, n));
    std::uint64_t a, b;
    std::memcpy(&a, p, sizeof a);
    std::memcpy(&b, q, sizeof b);
    return ((a ^ b) & ((std::uint64_t{1} << (8 * n)) - 1)) == 0;
}

// Two strings, which have that room where the library gives it: source, clip and damage texts
// are a few letters.
inline bool same_text(const std::string& a, const std::string& b) {
    if constexpr (!kStringsHoldAWord) return same_text(std::string_view(a), std::string_view(b));
    return a.size() == b.size() && same_text_in_room(a.data(), b.data(), a.size());
}

// A kept text's number: a play records two, so the list of plays holds a few bytes for each and
// moves little when its older half is dropped. Reads as the text it names.
class SoundName {
public:
    SoundName() = default;  // the empty text
    explicit SoundName(std::string_view text) : m_id(text.empty() ? 0 : id_of(text)) {}

    std::string_view view() const { return s_texts[m_id]; }
    operator std::string_view() const { return view(); }                     // NOLINT: read as a text
    operator std::string() const { return std::string(view()); }              // NOLINT
    bool empty() const { return m_id == 0; }
    // Whether this names the text `now`: a play asks it of the names it made last, compared with
    // the kept text itself rather than with a copy of its own, which would be a line of memory more.
    [[gnu::always_inline]] bool names(const std::string& now) const {
        const std::string_view text = view();
        if constexpr (!kStringsHoldAWord) return same_text(text, std::string_view(now));
        return text.size() == now.size() && same_text_in_room(text.data(), now.data(), now.size());
    }
    std::size_t size() const { return view().size(); }
    const char* data() const { return view().data(); }
    std::size_t find(std::string_view part, std::size_t from = 0) const { return view().find(part, from); }
    std::size_t rfind(std::string_view part, std::size_t from = std::string_view::npos) const {
        return view().rfind(part, from);
    }

    friend bool operator==(SoundName a, SoundName b) { return a.m_id == b.m_id; }
    friend bool operator==(SoundName a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& os, SoundName n) { return os << n.view(); }

private:
    static std::uint32_t id_of(std::string_view text);
    // Every kept text by its number, the empty one first; it moves only when a text is new. Set
    // from the start to a table of the empty one alone, so a name read before any is made reads empty.
    // Each kept text has room for a word from its start, as a string of this library has, the empty
    // one too: names() reads a whole word of it.
    static constexpr char kEmptyRoom[sizeof(std::uint64_t)] = {};
    static constexpr std::string_view kNoTexts[1] = {std::string_view(kEmptyRoom, 0)};
    static const std::string_view* s_texts;
    std::uint32_t m_id = 0;
};

}  // namespace engine
