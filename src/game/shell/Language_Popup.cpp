#include "game/shell/Language_Popup.h"

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Localization.h"

bool Language_Popup::Store_Default_On_First_Start() {
    // The marker is only ever the read's default: storing it would make every start a first one.
    if (Security::GetString(SaveKeys::Language, Now_Data::LANGUAGE_UNSET) != Now_Data::LANGUAGE_UNSET) return false;
    Security::SetString(SaveKeys::Language, Now_Data::DEFAULT_LANGUAGE);
    return true;
}

void Language_Popup::Apply(std::string_view language) {
    if (ui::Localization::language() != language) ui::Localization::set_language(language);
}

void Language_Popup::on_enable() {
    if (m_created) return;
    m_created = true;
    if (Store_Default_On_First_Start()) Apply(Now_Data::DEFAULT_LANGUAGE);
}

void Language_Popup::Setting() {
    const std::string stored = Security::GetString(SaveKeys::Language, Now_Data::DEFAULT_LANGUAGE);
    // A name of none of the buttons (an older or damaged save) leaves the highlight where it is.
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i)
        if (stored == LANGUAGES[i]) {
            if (Selected_BG && i < Laungage_BTN.size() && Laungage_BTN[i])
                Selected_BG->transform().set_position(Laungage_BTN[i]->transform().position());
            break;
        }
    UI_Master::Popup_Self(game_object());
    UI_Master* hub = UI_Master::me;
    if (!hub) return;
    // Texts are looked up when they are set: the main icons look theirs up again as they are
    // shown, and the quest rows are told to.
    engine::show_again(hub->MainIcon_Set);
    for (Sub_Quest_UI* row : hub->sub_quest_ui)
        if (row) row->LANG_CHANGE();
    if (Fight_Master::me) Fight_Master::me->Stage_Label_LANG_CHANGE();
    // The pause menu opens over the missile popup, which would go on naming its launcher and
    // damage in the old language until its next opening.
    if (Misile_Popup* missiles = hub->Misile_Upgrade_Popup; missiles && missiles->game_object().active_in_hierarchy())
        missiles->Misile_UI_Update(false);
}

void Language_Popup::choose(int language) {
    // Through the stack when it is on it; shown off the stack, it closes itself and nothing else.
    UI_Master::Close_Self(game_object());
    if (SoundManager::me) SoundManager::me->Click();
    const std::string_view name = LANGUAGES[static_cast<std::size_t>(language)];
    Security::SetString(SaveKeys::Language, std::string(name));
    Apply(name);
    Setting();
}

void Language_Popup::Set_English() { choose(ENGLISH); }
void Language_Popup::Set_Korean() { choose(KOREAN); }
void Language_Popup::Set_Japanese() { choose(JAPANESE); }
void Language_Popup::Set_Chinese_Simple() { choose(CHINESE_SIMPLE); }
void Language_Popup::Set_Chinese_Traditional() { choose(CHINESE_TRADITIONAL); }
void Language_Popup::Set_Spanish() { choose(SPANISH); }
