#include "game/rewards/Shop_Item_BTN.h"

#include <cstddef>

#include "engine/Log.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"

void Shop_Item_BTN::REAL_GET() {
    engine::Log::info("package granted: item " + std::to_string(Item_ID));
    if (Package_Skill_ID == NO_SKILL) return;
    const auto s = static_cast<std::size_t>(Package_Skill_ID);
    if (Package_Skill_ID < 0 || !UI_Master::me || s >= UI_Master::me->skill_Use_BTNs.size() ||
        !UI_Master::me->skill_Use_BTNs[s]) {
        engine::Log::warning("package names skill " + std::to_string(Package_Skill_ID) + ", which has no button");
        return;
    }
    UI_Master::me->skill_Use_BTNs[s]->Skill_Cooltime_now = PACKAGE_SKILL_COOLTIME;
    Security::SetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, s), PACKAGE_SKILL_COOLTIME);
}
