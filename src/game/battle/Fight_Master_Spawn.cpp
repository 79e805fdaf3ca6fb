// The director's fixed step. So far the enemy groups of the normal stage and of the special boss
// fights, and the countdown of the time-limited fights: the fairies, the rare portal, the
// buildings, play time, the periodic save and the other dungeon timers come with the fixed-step
// director's own work.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

void Fight_Master::fixed_update() {
    // Nothing counts while the battle is stopped or paused: a result on its way is not repeated.
    if (GS != GS_RUNNING) return;
    if (stage_type == Stage_Type::Dungeon_A || stage_type == Stage_Type::Dungeon_D) Count_Down_Fight();
    if (GS != GS_RUNNING) return;
    // Groups never come into a dungeon of its own.
    if (stage_type != Stage_Type::Normal && !SPECIAL_BOSS_A && !SPECIAL_BOSS_B && !SPECIAL_BOSS_D) return;
    Spawn_Groups();
}

void Fight_Master::Count_Down_Fight() {
    GameOver_time_check -= static_cast<float>(engine::World::kFixedStep) * Game_Speed;
    UI_Master* ui = UI_Master::me;
    ui::Label* label = ui ? ui->Stage_label : nullptr;
    if (GameOver_time_check > TIME_OVER_THRESHOLD) {
        if (label) label->text = std::to_string(static_cast<int>(std::ceil(GameOver_time_check)));
        return;
    }
    if (label) label->text = ui::Localization::get(TIME_OVER_KEY);
    if (ui && ui->Dungeon_Clear_Popup) {
        ui->Dungeon_Clear_Popup->Setting(false);
    } else {
        Fight_Failed();
        GS = GS_STOPPED;
    }
}

void Fight_Master::Spawn_Groups() {
    if (BOSS_FIGHT && Target_Mop_count <= 0) return;
    Mop_delay_Check += static_cast<float>(engine::World::kFixedStep) *
                       static_cast<float>(engine::Random::range(SPAWN_FACTOR_MIN, SPAWN_FACTOR_MAX));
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
    const bool golem = nd->Golrem_Per > static_cast<float>(engine::Random::range(GOLEM_DRAW_MIN, GOLEM_DRAW_MAX));
    if (golem) Group_ID = Enemy::FIRST_GOLEM_ID;
    if (Group_ID < 0 || static_cast<std::size_t>(Group_ID) >= db->monster_DB.size()) return;
    const Monster_Data& kind = db->monster_DB[static_cast<std::size_t>(Group_ID)];

    Group_count = golem ? GROUP_SIZE_MIN
                        : std::clamp(kind.Group_Avarage + engine::Random::range(GROUP_VARIATION_MIN, GROUP_VARIATION_MAX),
                                     GROUP_SIZE_MIN, GROUP_SIZE_CAP);
    Group_Arrange_value = Group_count > 1 ? COLUMN_SPAN / static_cast<float>(Group_count) : ONE_MEMBER_ARRANGE;
    const engine::Vec3 origin = Normal_Enemy_Spawn ? Normal_Enemy_Spawn->position() : engine::Vec3{};
    for (Group_count_check = 0; Group_count_check < Group_count; ++Group_count_check) {
        engine::Vec3 at = origin;
        if (kind.Random_Position) {
            at.x += engine::Random::range(-SCATTER_X, SCATTER_X);
            at.y += engine::Random::range(-SCATTER_Y, SCATTER_Y);
        } else {
            at.y = COLUMN_START + static_cast<float>(Group_count_check) * Group_Arrange_value + COLUMN_OFFSET;
        }
        at.z = SPAWN_DEPTH;
        OBJ_Pool::Make_Enemy(Group_ID, at, BOSS_FIGHT, nd->LV);
    }
    ++WaveCount;
    Group_count_check = 0;
    Mop_delay_ADD += WaveCount == 1 ? FIRST_GROUP_ADD : WAVE_ADD * static_cast<float>(WaveCount) + FIXED_ADD;
}
