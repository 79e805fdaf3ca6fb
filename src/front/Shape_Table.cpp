#include "front/Shape_Table.h"

#include <array>
#include <cctype>
#include <functional>

namespace front {

namespace {
// The word is sought anywhere in a lower-cased name, so one written with a capital would never
// match.
struct Entry {
    std::string_view word;
    Shape shape;
    engine::Color color;
    // In world units for battle objects: the layout multiplies it by the object's scale and the
    // pixels per unit.
    float size;
    bool own_tint;  // each kind under this word gets a tint of its own (enemy kinds)
};

// First match wins, so the specific words stand before the general ones.
constexpr std::array<Entry, 34> TABLE{{
    {"map", Shape::Ground, {0.20f, 0.32f, 0.22f, 1}, 20.48f, false},
    {"player_suite", Shape::Cannon, {0.25f, 0.55f, 0.95f, 1}, 1.3f, false},
    {"main_player", Shape::Cannon, {0.25f, 0.55f, 0.95f, 1}, 1.3f, false},
    {"player", Shape::Cannon, {0.25f, 0.55f, 0.95f, 1}, 1.3f, false},
    {"bazuka", Shape::Cannon, {0.35f, 0.65f, 1.00f, 1}, 0.6f, false},
    {"portal_parts", Shape::Hexagon, {0.70f, 0.35f, 0.95f, 1}, 1.1f, false},
    {"portal", Shape::Hexagon, {0.70f, 0.35f, 0.95f, 1}, 1.1f, false},
    {"dungeon_boss", Shape::Star, {0.90f, 0.10f, 0.20f, 1}, 1.6f, true},
    {"boss", Shape::Star, {0.95f, 0.15f, 0.15f, 1}, 1.4f, true},
    {"enemy", Shape::Diamond, {0.90f, 0.30f, 0.25f, 1}, 0.6f, true},
    {"misile", Shape::Triangle, {1.00f, 0.55f, 0.10f, 1}, 0.3f, true},
    {"missile", Shape::Triangle, {1.00f, 0.55f, 0.10f, 1}, 0.3f, true},
    {"shot", Shape::Triangle, {1.00f, 0.70f, 0.20f, 1}, 0.25f, true},
    {"fireball", Shape::Circle, {1.00f, 0.40f, 0.05f, 1}, 0.35f, false},
    {"mineral", Shape::Circle, {1.00f, 0.85f, 0.10f, 1}, 0.3f, false},
    {"coin", Shape::Circle, {1.00f, 0.85f, 0.10f, 1}, 0.3f, false},
    {"gold", Shape::Circle, {1.00f, 0.85f, 0.10f, 1}, 0.3f, false},
    {"crystal", Shape::Diamond, {0.35f, 0.90f, 1.00f, 1}, 0.3f, false},
    {"medal", Shape::Star, {0.95f, 0.75f, 0.30f, 1}, 0.3f, false},
    {"p_stone", Shape::Hexagon, {0.85f, 0.40f, 0.85f, 1}, 0.3f, false},
    {"uranium", Shape::Hexagon, {0.45f, 1.00f, 0.35f, 1}, 0.3f, false},
    {"candy", Shape::Circle, {1.00f, 0.45f, 0.75f, 1}, 0.3f, false},
    {"item", Shape::Round, {0.95f, 0.95f, 0.55f, 1}, 0.35f, true},
    {"box", Shape::Box, {0.75f, 0.50f, 0.25f, 1}, 0.5f, true},
    {"fairy", Shape::Star, {1.00f, 0.70f, 0.90f, 1}, 0.6f, false},
    {"actionman", Shape::Round, {0.30f, 0.80f, 0.45f, 1}, 0.9f, false},
    {"mini_man", Shape::Round, {0.30f, 0.80f, 0.45f, 1}, 0.5f, false},
    {"unit", Shape::Round, {0.30f, 0.75f, 0.40f, 1}, 0.7f, true},
    {"effect", Shape::Star, {1.00f, 0.95f, 0.50f, 0.8f}, 0.5f, false},
    {"spill", Shape::Star, {0.80f, 0.20f, 0.20f, 0.8f}, 0.5f, false},
    {"lock", Shape::Box, {0.35f, 0.35f, 0.40f, 1}, 0.3f, false},
    {"skill", Shape::Round, {0.45f, 0.60f, 1.00f, 1}, 0.4f, true},
    {"tap", Shape::Round, {0.55f, 0.60f, 0.70f, 1}, 0.4f, true},
    {"icon", Shape::Round, {0.80f, 0.80f, 0.85f, 1}, 0.4f, true},
}};

// A steady colour for a kind: the same name looks the same on every run.
engine::Color tint_of(const std::string& kind, engine::Color base) {
    const std::size_t h = std::hash<std::string>{}(kind);
    // Each channel reads its own byte of the hash and moves by at most 0.25 either way: a base of
    // 0.9 with byte 255 gives 1.15, cut to 1.
    auto channel = [&](int shift, float b) {
        const float jitter = static_cast<float>((h >> shift) & 0xff) / 255.0f - 0.5f;  // -0.5..0.5
        const float v = b + jitter * 0.5f;
        return v < 0.1f ? 0.1f : v > 1 ? 1.0f : v;
    };
    return {channel(0, base.r), channel(8, base.g), channel(16, base.b), base.a};
}
}  // namespace

// Lower-cases the name, then strips digits and underscores from its end only: "Enemy_3_0" gives
// "enemy", while a name of digits alone gives an empty kind, which matches no word.
std::string Shape_Table::kind(std::string_view name) {
    std::string k;
    k.reserve(name.size());
    // Through unsigned char because tolower is undefined for negative values, which a plain char
    // can hold.
    for (char c : name) k.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    while (!k.empty() && (std::isdigit(static_cast<unsigned char>(k.back())) || k.back() == '_')) k.pop_back();
    return k;
}

Look Shape_Table::look(std::string_view name) {
    const std::string k = kind(name);
    for (const Entry& e : TABLE)
        if (k.find(e.word) != std::string::npos) {
            // The kind of an enemy or missile lies in its numbers ("Enemy_3_0" is kind 3).
            std::string own = k;
            if (e.own_tint) {
                // Starts from the full name, as the kind has already lost its numbers. Cutting at
                // the last underscore lets "Enemy_3_0" and "Enemy_3_1" share the tint of
                // "Enemy_3".
                own.assign(name);
                const auto last = own.rfind('_');
                if (last != std::string::npos && last > 0) own.resize(last);
            }
            // Lets the layout draw such an object in the battle by its name alone, without a
            // sprite renderer.
            const bool bare = e.word == "effect" || e.word == "spill" || e.word == "fairy";
            return {e.shape, e.own_tint ? tint_of(own, e.color) : e.color, e.size, true, bare};
        }
    // Not known, so a label with this name gets no icon. The tint comes from the stripped kind, so
    // numbered copies look alike.
    return {Shape::Box, tint_of(k, {0.6f, 0.6f, 0.6f, 1}), 0.6f, false};
}

}  // namespace front
