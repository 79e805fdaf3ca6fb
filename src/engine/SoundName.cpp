#include "engine/SoundName.h"

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The texts themselves (a deque never moves what it holds, so the views stay good for the whole
// run), their views by number (the empty text's first, once a text is kept), and each text's number.
struct Kept {
    std::deque<std::string> texts;
    std::vector<std::string_view> views;
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> numbers;
};
Kept& kept() {
    static Kept k;
    return k;
}
}  // namespace

constinit const std::string_view* SoundName::s_texts = SoundName::kNoTexts;

std::uint32_t SoundName::id_of(std::string_view text) {
    Kept& k = kept();
    if (auto it = k.numbers.find(text); it != k.numbers.end()) return it->second;
    if (k.views.empty()) k.views.push_back(kNoTexts[0]);
    const auto id = static_cast<std::uint32_t>(k.views.size());
    k.views.push_back(k.texts.emplace_back(text));
    k.numbers.emplace(std::string(text), id);
    s_texts = k.views.data();
    return id;
}

}  // namespace engine
