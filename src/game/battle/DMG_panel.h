#pragma once
// One floating damage number of the pool. Its object carries its own animation, which plays each
// time the panel is shown; the caller places it above the hurt actor after Setting.
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/SoundName.h"
#include "engine/Vec.h"
#include "ui/Label.h"

// Aligned to a cache line, so that what a showing reads (the fields below, its object kept
// among them) comes in one line: a hit shows the next panel of the pool, out of the cache.
class alignas(64) DMG_panel : public engine::Behaviour {
public:
    static constexpr engine::Color CRITICAL_COLOR{1.0f, 0.85f, 0.1f, 1.0f};
    static constexpr engine::Color NORMAL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float CRITICAL_SCALE = 1.4f;
    static constexpr float NORMAL_SCALE = 1.0f;

    ui::Label* DMG_label = nullptr;

    // Shows the full digits of the damage, tinted and sized by whether the hit was critical.
    void Setting(const engine::BigInteger& value, bool critical) { show(value, critical); }
    // The same, then placed at `place` (in the world). Inline: every hit shows one.
    [[gnu::always_inline]] void Setting(const engine::BigInteger& value, bool critical, engine::Vec3 place) {
        show(value, critical).transform().set_position(place);
    }

private:
    // Setting's own work; returns the panel's object.
    [[gnu::always_inline]] engine::GameObject& show(const engine::BigInteger& value, bool critical) {
        engine::GameObject& o = own();
        const float s = critical ? CRITICAL_SCALE : NORMAL_SCALE;
        const engine::Vec3 scale{s, s, 1};
        // A scale set again to what it is changes nothing that anyone reads.
        if (!same_bits(o.transform().local_scale(), scale)) o.transform().set_local_scale(scale);
        if (DMG_label) {
            DMG_label->color = critical ? CRITICAL_COLOR : NORMAL_COLOR;
            // The label is anyone's to write, so it is trusted only while it reads what was written.
            const bool kept = m_written_size != 0 && value.fits_int64() && value.to_int64() == m_written_value &&
                              still_written(DMG_label->text);
            if (!kept) write(value);
        }
        engine::show_again(&o);
        return o;
    }
    // Its object, kept beside what a showing reads: the behaviour's own pointer is a line away.
    engine::GameObject& own() {
        if (!m_object_kept) m_object_kept = &game_object();
        return *m_object_kept;
    }
    // Bit for bit, so that a scale set to what it holds already is known as such whatever the values.
    static bool same_bits(engine::Vec3 a, engine::Vec3 b) {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
    }
    // Whether the text reads the digits kept. Those have room for a word, and so has the text
    // where the library gives every string that much.
    [[gnu::always_inline]] bool still_written(const std::string& text) const {
        static_assert(sizeof m_written >= sizeof(std::uint64_t));
        if constexpr (!engine::kStringsHoldAWord) return engine::same_text(text, std::string_view(m_written, m_written_size));
        return text.size() == m_written_size && engine::same_text_in_room(text.data(), m_written, m_written_size);
    }
    // Writes the digits to the label and keeps them.
    void write(const engine::BigInteger& value);

    engine::GameObject* m_object_kept = nullptr;
    // The damage its label was last given and the digits written then (none kept while the size is
    // nought): the hits of a stage mostly deal the same damage, and a label that still reads those
    // digits needs none written again. Room for every 64-bit value's.
    long long m_written_value = 0;
    std::uint8_t m_written_size = 0;
    char m_written[20] = {};
};
