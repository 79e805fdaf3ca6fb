#include "game/rewards/Uranium_Gift_Popup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/Quest_Goal_Type.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

bool Uranium_Gift_Popup::Waiting(int ID) {
    const Now_Data* nd = Now_Data::me;
    return nd && ID >= 0 && static_cast<std::size_t>(ID) < nd->HIDDEN.size() && nd->HIDDEN[ID] == NOT_FOUND;
}

void Uranium_Gift_Popup::Setting(int ID) {
    // While the popup shows, it keeps the gift it shows: a spot pressed again, or another spot
    // opened over it, must not turn it into a second payment.
    if (game_object().active_in_hierarchy()) return;
    URANIUM_ID = ID;
    if (!Waiting(ID)) return;
    if (SoundManager::me) SoundManager::me->Congretu();
    if (Word_Label) Word_Label->text = ui::Localization::get(WORD_KEY_PREFIX + std::to_string(ID));
    if (Reward_Label)
        Reward_Label->text = ui::Localization::format(REWARD_FORMAT, {ui::Localization::get(REWARD_WORD_KEY),
                                                                      std::to_string(GIFT_AMOUNT)});
    if (UI_Master::me)
        UI_Master::me->Popup(&game_object());
    else
        game_object().set_active(true);
}

void Uranium_Gift_Popup::on_disable() {
    // The scene going away is no closing: the gift waits for the next time its spot opens.
    if (world().destroying() || !Waiting(URANIUM_ID)) return;
    Now_Data& nd = *Now_Data::me;
    nd.HIDDEN[URANIUM_ID] = FOUND;
    Security::SetInt(SaveKeys::indexed(SaveKeys::HIDDEN, static_cast<std::size_t>(URANIUM_ID)), FOUND);
    nd.MEDAL_Change(GIFT_AMOUNT);
    ++nd.ALL_HIDDEN;
    nd.Check_Possible(Quest_Goal_Type::ALL_HIDDEN);
    Security::SetInt(SaveKeys::ALL_HIDDEN, nd.ALL_HIDDEN);
}
