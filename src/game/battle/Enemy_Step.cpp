// An enemy's fixed step: its walk toward the cannon. Enemies held in place stand for many steps on
// end, often the whole field at once; a step that finds every enemy of its run standing as the
// last one did passes over them all at once.
#include <bit>
#include <cstdint>
#include <vector>

#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Move_Self.h"

namespace {
// Adding a zero leaves a value as it was, but for a negative zero, which turns positive.
bool has_negative_zero(engine::Vec3 v) {
    constexpr std::uint32_t kNegativeZero = 0x80000000u;
    return (std::bit_cast<std::uint32_t>(v.x) == kNegativeZero) |
           (std::bit_cast<std::uint32_t>(v.y) == kNegativeZero) |
           (std::bit_cast<std::uint32_t>(v.z) == kNegativeZero);
}

// Kept out of line, so that a step that finds its enemy standing sets up no call frame.
[[gnu::noinline]] void walk(engine::Transform& t, float distance) {
    Move_Self(t, Enemy::ADVANCE_DIRECTION, distance);
}

float game_speed() { return Fight_Master::me ? Fight_Master::me->Game_Speed : Fight_Master::START_GAME_SPEED; }
}  // namespace

// The run of enemies the last walk found all standing. The marks tie it to the walk's places (any
// enemy shown or hidden since moves the list's version on), the count of writes to the fields a
// step reads tells that none changed, and each enemy's place is seen unchanged by its count.
struct Enemy::Standing_Run {
    engine::FrameRun::Mark from, to;
    std::uint64_t writes = 0;
    std::uint32_t game_speed_bits = 0;  // to the bit: a step moves by it
    bool whole = false;  // every step stood, and no enemy came or went in the run
    // Each standing enemy's place and its count of changes then, side by side in two lists: the
    // counts seen are read four at a time.
    std::vector<const engine::Transform*> places;
    std::vector<std::uint32_t> changes;

    void clear() {
        places.clear();
        changes.clear();
    }
    void see(const engine::Transform& t) {
        places.push_back(&t);
        changes.push_back(t.changes());
    }
    bool holds(const engine::FrameRun::Mark& here, std::uint32_t speed_bits) const {
        if (!whole || here != from || speed_bits != game_speed_bits || writes != engine::noticed_writes<Enemy>())
            return false;
        // Every place is read, with no branch on each: on a standing field they all match, and
        // the reads of neighbouring places overlap their misses.
        std::uint32_t moved = 0;
        const std::size_t n = places.size();
        const engine::Transform* const* at = places.data();
        const std::uint32_t* seen = changes.data();
        for (std::size_t i = 0; i < n; ++i) moved |= at[i]->changes() ^ seen[i];
        return moved == 0;
    }
};

Enemy::Standing_Run Enemy::s_standing;

inline bool Enemy::step(float game_speed) {
    if (Portal) return true;
    const float distance = Changed_Speed * STEP_SPEED_FACTOR * FIELD_SPEED_FACTOR * game_speed;
    engine::Transform& t = own();
    // An enemy held in place moves by nothing: setting its place would change no value, yet tell
    // the physics that it moved, which would then work its box and the enemies' grid out again.
    // Once found so, that holds until its transform is set again.
    if (distance == 0) {
        if (&t == m_stood_on && t.changes() == m_stood_at) return true;
        if (t.world_is_local() && t.local_rotation() == 0 && !has_negative_zero(t.local_position())) {
            m_stood_on = &t;
            m_stood_at = t.changes();
            return true;
        }
    }
    walk(t, distance);
    return false;
}

void Enemy::fixed_update() { step(game_speed()); }

void Enemy::fixed_update_run(Enemy& first, engine::FrameRun& rest) {
    // A step moves its own enemy and nothing else, so the speed holds for the whole run.
    const float speed = game_speed();
    const std::uint32_t speed_bits = std::bit_cast<std::uint32_t>(speed);
    const engine::FrameRun::Mark here = rest.mark();
    Standing_Run& stood = s_standing;
    // Reached where it began, with the same enemies and each reading as then, the run would stand
    // again step for step: nothing to do.
    if (stood.holds(here, speed_bits)) {
        rest.pass_to(stood.to);
        return;
    }
    stood.from = here;
    stood.writes = engine::noticed_writes<Enemy>();
    stood.game_speed_bits = speed_bits;
    stood.clear();
    bool standing = first.step(speed);
    if (standing) stood.see(first.own());
    rest.each<Enemy>([&stood, &standing, speed](Enemy& e) {
        if (e.step(speed) && standing)
            stood.see(e.own());
        else
            standing = false;
        return true;
    });
    stood.to = rest.mark();
    // A step that showed or hid an enemy, or wrote what a step reads, leaves nothing to pass over.
    stood.whole = standing && stood.to.list == here.list && stood.to.version == here.version &&
                  stood.writes == engine::noticed_writes<Enemy>();
}
