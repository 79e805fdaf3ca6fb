#pragma once
// A sound's name as a play records it. Each text is kept once for the whole program and a name is
// a view of that copy, so recording a play (the battle plays one on every hit) copies no string,
// and two names of one text are one view.
#include <cstdint>
#include <cstring>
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

class SoundName : public std::string_view {
public:
    SoundName() = default;
    explicit SoundName(std::string_view text) : std::string_view(kept(text)) {}
    operator std::string() const { return std::string(begin(), end()); }  // NOLINT: read as a text

private:
    static std::string_view kept(std::string_view text);
};

}  // namespace engine
