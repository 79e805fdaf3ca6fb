/*
 * Refreshes one part icon from the saved count: badge, tint and bonus text all depend on whether
 * at least one part is held. A missing save state or an ID outside the list counts as none.
 */
#include "game/upgrades/BazukaParts_Component_Icon.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "game/data/Now_Data.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

void BazukaParts_Component_Icon::Setting() {
    const Now_Data* data = Now_Data::me;
    const int held = data && ID >= 0 && static_cast<std::size_t>(ID) < data->Bazuka_Parts.size()
                         ? data->Bazuka_Parts[static_cast<std::size_t>(ID)]
                         : 0;
    // The label's parent is toggled, not the label, so the badge disappears together with its
    // number.
    engine::GameObject* badge = Parts_count_Label ? Parts_count_Label->game_object().parent() : nullptr;
    engine::set_shown(badge, held > 0);
    if (held > 0 && Parts_count_Label) Parts_count_Label->text = ui::count_text(held);
    if (Parts_IMG) Parts_IMG->color = held > 0 ? Misile_Popup::NORMAL_COLOR : Misile_Popup::DIMMED_COLOR;
    if (Option_Label) Option_Label->text = held > 0 ? Misile_Option_Text::Part_Icon(ID, held) : std::string();
}
