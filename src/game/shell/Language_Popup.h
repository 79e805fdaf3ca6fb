#pragma once
// The language choice of the pause menu: one button per language, a highlight over the one in
// force. The choice is stored by name under the language key and applied to the localisation
// table, which every text looks up.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Language_Popup : public engine::Behaviour {
public:
    // The table's names of the languages, which are also the stored value and the file names;
    // button i of `Laungage_BTN` picks LANGUAGES[i].
    static constexpr std::array<std::string_view, 6> LANGUAGES = {
        "English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional", "Spanish"};
    static constexpr int ENGLISH = 0, KOREAN = 1, JAPANESE = 2, CHINESE_SIMPLE = 3, CHINESE_TRADITIONAL = 4,
                         SPANISH = 5;

    engine::GameObject* Selected_BG = nullptr;
    std::vector<engine::GameObject*> Laungage_BTN;

    // A first start (no language stored yet) stores the default language; true when it did.
    static bool Store_Default_On_First_Start();
    // Makes the named language the table's current one, unless it is already.
    static void Apply(std::string_view language);

    // Marks the stored language's button, opens the popup and looks the texts on screen up again.
    void Setting();
    void Set_English();
    void Set_Korean();
    void Set_Japanese();
    void Set_Chinese_Simple();
    void Set_Chinese_Traditional();
    void Set_Spanish();

    void on_enable() override;

private:
    void choose(int language);
    bool m_created = false;
};
