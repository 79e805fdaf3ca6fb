#pragma once
// What the normal and the Diablo rows of the artifact panel show alike: the artifact's picture,
// level, name and two buff lines on a background dimmed while it is not owned, the top-level sign
// and the highlight a level-up replays. Each row draws its own artifact through it; the panel
// hands the row its artifact and the scene binds the widgets.
#include <string>

#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Artifact_Row_Look {
public:
    static constexpr const char* LOCKED_TEXT = "???";
    static constexpr const char* LV_FORMAT = "LV.{0}";
    static constexpr const char* AFFORDABLE_SPRITE = "btn_upgrade_on";
    static constexpr const char* UNAFFORDABLE_SPRITE = "btn_upgrade_off";
    static constexpr engine::Color NORMAL_TINT{1, 1, 1, 1};
    static constexpr engine::Color LOCKED_TINT{0.4f, 0.4f, 0.4f, 1};

    int Artifact_ID = 0;

    ui::Sprite* main_sprite = nullptr;
    ui::Label* Artifact_LV_label = nullptr;
    ui::Label* Artifact_Name_label = nullptr;
    ui::Label* Artifact_Word_A_label = nullptr;
    ui::Label* Artifact_Word_B_label = nullptr;
    engine::GameObject* MAXLV_btn = nullptr;
    ui::Sprite* Main_BG = nullptr;
    engine::GameObject* Highlight_EF = nullptr;

protected:
    // An artifact not owned: dimmed, no level, placeholders for its name and first line.
    void show_locked();
    // An owned artifact at level LV, with its name and buff lines as the row writes them.
    void show_owned(int LV, const std::string& name, const std::string& line_a, const std::string& line_b);
    // A buff line in format: the option's name, its value, its unit.
    static std::string buff_text(const char* format, int type, float value);
};
