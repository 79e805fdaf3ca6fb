#include "engine/SoundName.h"

#include <functional>
#include <unordered_set>

namespace engine {

namespace {
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace

std::string_view SoundName::kept(std::string_view text) {
    // The set's nodes never move, so the views stay good for the whole run.
    static std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
    auto it = texts.find(text);
    if (it == texts.end()) it = texts.emplace(text).first;
    return *it;
}

}  // namespace engine
