// The enemy groups of the normal stage and of the special boss fights: the fixed step brings one
// group of the level's theme whenever the spawn timer comes round.
#include <algorithm>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"

void Fight_Master::Spawn_Groups() {
    if (BOSS_FIGHT && Target_Mop_count <= 0) return;
    Mop_delay_Check += STEP_INCREMENT * static_cast<float>(engine::Random::range(SPAWN_FACTOR_MIN, SPAWN_FACTOR_MAX));
    // The random factor already blurs this timer by whole steps: no half-step allowance.
    if (Mop_delay_Check < Mop_delay + Mop_delay_ADD) return;
    Mop_delay_Check = 0;
    if (Live_Enemies.size() >= LIVE_ENEMY_CAP) return;

    const Now_Data* nd = Now_Data::me;
    const Monster_DB* db = Monster_DB::me;
    if (!nd || !db || nd->NOW_Theme < 0 || static_cast<std::size_t>(nd->NOW_Theme) >= db->Monster_Groups.size()) return;
    const auto& kinds = db->Monster_Groups[static_cast<std::size_t>(nd->NOW_Theme)].Monster_ID;
    if (kinds.empty()) return;
    Mop_delay_ADD = LEVEL_MOP_DELAY_ADD;
    Group_ID = kinds[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(kinds.size())))];
    // A golem comes alone in place of the group: by chance, or once when the cannon's golem
    // booster asks for it; while the booster's count lasts, each group is one gold golem.
    bool golem = nd->Golrem_Per > static_cast<float>(engine::Random::range(GOLEM_DRAW_MIN, GOLEM_DRAW_MAX));
    Main_Player* cannon = Main_Player::me;
    if (cannon && cannon->MINERAL_GOLREM_ING) {
        cannon->MINERAL_GOLREM_ING = false;
        golem = true;
    }
    if (golem) {
        Group_ID = Enemy::FIRST_GOLEM_ID;
    } else if (cannon && cannon->Now_MINERAL_GOLREM_Time > 0) {
        --cannon->Now_MINERAL_GOLREM_Time;
        Group_ID = Enemy::SECOND_GOLEM_ID;
        golem = true;
    }
    if (Group_ID < 0 || static_cast<std::size_t>(Group_ID) >= db->monster_DB.size()) return;
    const Monster_Data& kind = db->monster_DB[static_cast<std::size_t>(Group_ID)];

    Group_count = golem ? GROUP_SIZE_MIN
                        : std::clamp(kind.Group_Avarage + engine::Random::range(GROUP_VARIATION_MIN, GROUP_VARIATION_MAX),
                                     GROUP_SIZE_MIN, GROUP_SIZE_CAP);
    Group_Arrange_value = Group_count > 1 ? COLUMN_SPAN / static_cast<float>(Group_count) : ONE_MEMBER_ARRANGE;
    const engine::Vec3 origin = Normal_Enemy_Spawn ? Normal_Enemy_Spawn->position() : engine::Vec3{};
    for (Group_count_check = 0; Group_count_check < Group_count; ++Group_count_check)
        OBJ_Pool::Make_Enemy(Group_ID, member_position(kind, origin), BOSS_FIGHT, nd->LV);
    ++WaveCount;
    Group_count_check = 0;
    Mop_delay_ADD += WaveCount == 1 ? FIRST_GROUP_ADD : WAVE_ADD * static_cast<float>(WaveCount) + FIXED_ADD;
}

engine::Vec3 Fight_Master::member_position(const Monster_Data& kind, engine::Vec3 origin) const {
    engine::Vec3 at = origin;
    if (SPECIAL_BOSS_D) {
        at.y = FIXED_POINT_Y;
    } else if (SPECIAL_BOSS_A) {
        at.x += engine::Random::range(-SECOND_SCATTER_X, SECOND_SCATTER_X);
        at.y += engine::Random::range(-SECOND_SCATTER_Y, SECOND_SCATTER_Y);
    } else if (kind.Random_Position) {
        at.x += engine::Random::range(-SCATTER_X, SCATTER_X);
        at.y += engine::Random::range(-SCATTER_Y, SCATTER_Y);
    } else {
        at.y = COLUMN_START + static_cast<float>(Group_count_check) * Group_Arrange_value + COLUMN_OFFSET;
    }
    at.z = SPAWN_DEPTH;
    return at;
}
