#pragma once
// A sound's name as a play records it. Each text is kept once for the whole program and a name is
// a view of that copy, so recording a play (the battle plays one on every hit) copies no string,
// and two names of one text are one view.
#include <string>
#include <string_view>

namespace engine {

class SoundName : public std::string_view {
public:
    SoundName() = default;
    explicit SoundName(std::string_view text) : std::string_view(kept(text)) {}
    operator std::string() const { return std::string(begin(), end()); }  // NOLINT: read as a text

private:
    static std::string_view kept(std::string_view text);
};

}  // namespace engine
