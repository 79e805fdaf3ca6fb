/*
 * Answers from the loaded monster tables how many stage rows there are and which theme a stage
 * plays, giving 0 while they are not loaded.
 */
#include "game/data/Stage_Levels.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/data/Monster_DB.h"

namespace Stage_Levels {

int Stage_Count() { return Monster_DB::me ? static_cast<int>(Monster_DB::me->stage_DB.size()) : 0; }

int Theme_of_Stage(int index) {
    const Monster_DB* db = Monster_DB::me;
    const int themes = db ? static_cast<int>(db->Monster_Groups.size()) : 0;
    if (themes <= 0) return 0;
    if (index >= 0 && index < Stage_Count()) {
        const int theme = db->stage_DB[static_cast<std::size_t>(index)].Theme;
        if (theme >= 0 && theme < themes) return theme;
    }
    // With 3 themes the draw is from 0 up to but not including 3.
    const int high = std::min(RANDOM_THEME_MAX, themes);
    const int low = std::clamp(RANDOM_THEME_MIN, 0, high - 1);
    return engine::Random::range(low, high);
}

}  // namespace Stage_Levels
