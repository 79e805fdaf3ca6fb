/*
 * Opens a box, or shows the boxes won by a Diablo run, and plays the reveal. Setting and
 * Setting_DIABLO_REWARD change and store the save data first and only then start the animation, so
 * what follows is display: move_in, Move_End, Shake_End, then the Set_Flow routine. DARKBOX makes
 * Shake_End branch to the artifact panel instead. FIN is false until the reveal ends and holds
 * back update, which then shows the new-missile cards that REWARD_GETTING queued.
 */
#include "game/rewards/Box_Open_Panel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Box_DB.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Hellstone_Bonus.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Reward_Icon.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/NEW_Misile.h"
#include "ui/Sprite.h"

namespace {
SoundManager* sound() { return SoundManager::me; }

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
bool in(const std::vector<int>& v, int i) { return i >= 0 && static_cast<std::size_t>(i) < v.size(); }

void store_int(std::string_view key, std::size_t index, int value) {
    Security::SetInt(SaveKeys::indexed(key, index), value);
}

// One part line of a box: a missile ID is rolled between from and to, and value is the number of
// parts it gives. A value of 0 marks an unused line.
struct Line {
    int from, to, value;
};
// The order A to D is also the cell order, starting at FIRST_LINE_CELL.
std::array<Line, Box_Open_Panel::LINES> lines_of(const BoxData& b) {
    return {{{b.Rewadrd_A_ID_from, b.Rewadrd_A_ID_to, b.Rewadrd_A_ID_value},
             {b.Rewadrd_B_ID_from, b.Rewadrd_B_ID_to, b.Rewadrd_B_ID_value},
             {b.Rewadrd_C_ID_from, b.Rewadrd_C_ID_to, b.Rewadrd_C_ID_value},
             {b.Rewadrd_D_ID_from, b.Rewadrd_D_ID_to, b.Rewadrd_D_ID_value}}};
}
}  // namespace

// With Direct, ID names the kind to open. Otherwise ID is ignored and the held kind with the
// highest index is taken, because the loop keeps overwriting its choice: with kinds 0 and 2 held,
// kind 2 opens. Old cards and FIN are reset before any early return, so a failed opening does not
// show cards from the previous one.
void Box_Open_Panel::Setting(int ID, bool Direct) {
    Now_Data* data = Now_Data::me;
    UI_Master* hub = UI_Master::me;
    Get_IDs.clear();
    if (std::vector<int>* cards = card_queue()) cards->clear();
    FIN = false;
    if (!data) return;
    if (Direct) {
        Target_Box_ID = ID;
    } else {
        // With no box held (a second press before the button hid) there is nothing to open.
        bool held = false;
        for (std::size_t kind = 0; kind < data->BOX_Count.size(); ++kind)
            if (data->BOX_Count[kind] > HAS_BOXES_THRESHOLD) {
                Target_Box_ID = static_cast<int>(kind);
                held = true;
            }
        if (!held) return;
    }
    // A kind the tables do not know opens nothing; a count that is already spent is not taken below zero.
    if (!in(data->BOX_Count, Target_Box_ID) || !Box_DB::me ||
        static_cast<std::size_t>(Target_Box_ID) >= Box_DB::me->box_DB.size())
        return;
    const auto kind = static_cast<std::size_t>(Target_Box_ID);
    if (box_Sprite && Sprite_DB::me && kind < Sprite_DB::me->BOX_Icon.size())
        box_Sprite->sprite_name = Sprite_DB::me->BOX_Icon[kind];
    data->BOX_Count[kind] = std::max(data->BOX_Count[kind] - BOX_STEP, 0);
    store_int(SaveKeys::BOX_Count, kind, data->BOX_Count[kind]);
    if (hub) hub->Box_Checking();

    // Must be reset before the branch: open_dark_box raises it only when an artifact was found,
    // and Shake_End relies on it.
    DARKBOX = false;
    if (Target_Box_ID == DARK_BOX_KIND)
        open_dark_box();
    else
        REWARD_GETTING(ID, Direct);
    move_in();
}

// Shared by both entry points, which fill the cells beforehand. It shows the closed box, puts it
// at MOVE_FROM_Y and slides it to MOVE_TO_Y.
void Box_Open_Panel::move_in() {
    game_object().set_active(true);
    engine::set_shown(First_Boxshot, true);
    engine::set_shown(Reward_Panel, false);
    // The close button comes back with the reveal: until the panel is on the stack it would close
    // whatever popup lies under it.
    engine::set_shown(Quit_BTN, false);
    if (!ThisTransform) return;
    // Stops a slide or shake left from an earlier opening, whose completion would otherwise start
    // a second reveal.
    world().tweens().kill(ThisTransform);
    engine::Vec3 at = ThisTransform->local_position();
    at.y = MOVE_FROM_Y;
    ThisTransform->set_local_position(at);
    // Real time, so that an opening over a paused battle still plays out.
    world().tweens().move_axis(*ThisTransform, 1, MOVE_TO_Y, MOVE_TIME, true)
        .ease(engine::Ease::OutBack)
        .unscaled()
        .on_complete([this] { Move_End(); });
}

// The shake is chained by its completion, so the reveal waits for it; it also runs on real time,
// like the slide before it.
void Box_Open_Panel::Move_End() {
    if (sound()) sound()->Punch();
    if (!ThisTransform) {
        Shake_End();
        return;
    }
    world().tweens()
        .shake_position(*ThisTransform, SHAKE_TIME, {SHAKE_STRENGTH, SHAKE_STRENGTH, 0}, SHAKE_VIBRATO,
                        SHAKE_RANDOMNESS, false, true)
        .unscaled()
        .on_complete([this] { Shake_End(); });
}

void Box_Open_Panel::Shake_End() {
    UI_Master* hub = UI_Master::me;
    if (DARKBOX) {
        // The found artifact takes the box's place: the panel has nothing more to show.
        game_object().set_active(false);
        if (hub && hub->artifact_Panel) hub->artifact_Panel->Show_Diablo_Artifact(Target_Diablo_ID);
        return;
    }
    if (sound()) sound()->Congretu();
    engine::set_shown(First_Boxshot, false);
    engine::set_shown(Reward_Panel, true);
    // From here the panel is on the popup stack, so the close button that Set_Flow brings back has
    // the right popup to close.
    if (hub) hub->Popup(&game_object());
    start_routine(Set_Flow());
}

// Rolls the contents of Target_Box_ID, writing each result to both its cell and the save data.
// Now_Data, Box_DB and the row are used unchecked because Setting has already verified them; any
// new caller must do the same.
void Box_Open_Panel::REWARD_GETTING(int /*ID*/, bool /*Direct*/) {
    Now_Data& data = *Now_Data::me;
    const BoxData& row = Box_DB::me->box_DB[static_cast<std::size_t>(Target_Box_ID)];
    Get_IDs.clear();

    const int base = engine::Random::range(row.Stone_Min, row.Stone_Max);
    Get_Value = static_cast<int>(Hellstone_Bonus::apply(base).to_int32());
    if (Reward_Icon* cell = reward_Icon[STONE_CELL]) cell->Setting_P_stone(Get_Value);
    data.P_STONE_Change(Get_Value);

    const auto lines = lines_of(row);
    for (int k = 0; k < LINES; ++k) {
        Reward_Icon* cell = reward_Icon[static_cast<std::size_t>(FIRST_LINE_CELL + k)];
        const Line& line = lines[static_cast<std::size_t>(k)];
        // An unused line takes ID 0 without a roll; the value test below then keeps missile 0 from
        // being granted.
        Get_ID = line.value == 0 ? 0 : Selceted_ID(line.from, line.to);
        // A line with no parts, or one whose range leaves the missile list, grants nothing.
        if (line.value == 0 || !in(data.Misile_Parts, Get_ID)) {
            if (cell) cell->Set_Empty();
            continue;
        }
        Get_Value = line.value;
        if (cell) cell->Setting_Misile(Get_ID, Get_Value);
        const auto id = static_cast<std::size_t>(Get_ID);
        data.Misile_Parts[id] += Get_Value;
        store_int(SaveKeys::Misile_Parts, id, data.Misile_Parts[id]);
        // The same missile can be added twice when two lines roll it; both lots of parts count,
        // and the loop below copes with the repeat.
        Get_IDs.push_back(Get_ID);
    }

    // Missiles the box gave a first part become owned; a missile rolled twice is owned by its first
    // visit and queues one card.
    std::vector<int>* cards = card_queue();
    if (cards) cards->clear();
    for (int id : Get_IDs) {
        const auto i = static_cast<std::size_t>(id);
        if (!in(data.Misile_TIER, id) || data.Misile_TIER[i] >= Now_Data::FIRST_OWNED_TIER) continue;
        if (cards) cards->push_back(id);
        data.Misile_TIER[i] = Now_Data::FIRST_OWNED_TIER;
        store_int(SaveKeys::Misile_TIER, i, data.Misile_TIER[i]);
        // Called after the tier is written, once for each missile that has just become owned.
        data.Check_Possible(Quest_Goal_Type::ALL_MISSILE_COUNT);
    }
    if (UI_Master::me && UI_Master::me->misile_Parts_Manager) UI_Master::me->misile_Parts_Manager->AnyMisile_PossibleCheck();
}

// Picks a band of BAND_SIZE IDs by weighted chance, then an ID within it at even odds. Widths that
// are not a whole number of bands, or have too few or too many, get one plain roll over the whole
// range.
int Box_Open_Panel::Selceted_ID(int from, int to) {
    const int width = to - from;
    const int bands = width / BAND_SIZE;
    if (width % BAND_SIZE != 0 || bands < MIN_BANDS || bands > MAX_BANDS) return engine::Random::range(from, to);
    const auto& chances = BAND_CHANCES[static_cast<std::size_t>(bands - MIN_BANDS)];
    // The chances are running thresholds, not separate weights: with thresholds 50 and 80, a roll
    // of 60 passes the first, stops at the second and lands in band 1. The last band needs no
    // threshold, as it takes whatever is left.
    const int roll = engine::Random::range(0, BAND_ROLL);
    int band = 0;
    while (band < bands - 1 && roll >= chances[static_cast<std::size_t>(band)]) ++band;
    // The last band is the one that ends at `to`.
    const int low = band == bands - 1 ? to - BAND_SIZE : from + band * BAND_SIZE;
    return engine::Random::range(low, low + BAND_SIZE);
}

// Gives parts of one random Diablo artifact that is not yet complete. Target_Diablo_ID is kept for
// Shake_End, which hands it to the artifact panel.
void Box_Open_Panel::open_dark_box() {
    Now_Data& data = *Now_Data::me;
    const Artifact_DB* db = Artifact_DB::me;
    // The smaller of the two sizes, so that an ID below count is valid in both the table and the
    // saved part counts.
    const int count = db ? static_cast<int>(std::min(db->diablo_artifact_DB.size(), data.Diablo_Artifact_Parts_count.size()))
                         : 0;
    DARKBOX = true;
    const auto complete = [&](int id) {
        const auto i = static_cast<std::size_t>(id);
        return data.Diablo_Artifact_Parts_count[i] >= db->diablo_artifact_DB[i].MAX_LV;
    };
    int attempts = DARK_ATTEMPTS;
    Target_Diablo_ID = engine::Random::range(0, count);
    // At most DARK_ATTEMPTS further picks, so the loop ends even when nothing is left to find. The
    // count test must come first, because complete would index an empty list. A pick that is still
    // complete after the last attempt gives nothing.
    while (count > 0 && complete(Target_Diablo_ID) && attempts > 0) {
        Target_Diablo_ID = engine::Random::range(0, count);
        --attempts;
    }
    if (count == 0 || complete(Target_Diablo_ID)) {
        // Every artifact is complete: the box shows and gives nothing.
        DARKBOX = false;
        engine::Log::warning(DARK_BOX_FULL_LOG);
        for (Reward_Icon* cell : reward_Icon)
            if (cell) cell->Set_Empty();
        return;
    }
    const auto i = static_cast<std::size_t>(Target_Diablo_ID);
    data.Diablo_Artifact_Parts_count[i] += DARK_PARTS;
    store_int(SaveKeys::Diablo_Artifact_Parts_count, i, data.Diablo_Artifact_Parts_count[i]);
    // The first parts also unlock the artifact at its first level; one already owned keeps its
    // level and gains only parts.
    if (in(data.Diablo_Artifact_LV, Target_Diablo_ID) && data.Diablo_Artifact_LV[i] < DIABLO_OWNED_LV) {
        data.Diablo_Artifact_LV[i] = DIABLO_FIRST_LV;
        store_int(SaveKeys::Diablo_Artifact_LV, i, DIABLO_FIRST_LV);
    }
}

// Shows the filled cells one by one at a quickening pace: cell 0 is followed by a full
// REVEAL_STEP, the last cell by REVEAL_STEP / CELLS. Empty cells are skipped without a wait. All
// waits use real time, so a paused battle does not stall them.
engine::Routine Box_Open_Panel::Set_Flow() {
    for (Reward_Icon* cell : reward_Icon)
        if (cell) cell->game_object().set_active(false);
    engine::set_shown(Quit_BTN, false);
    co_await engine::wait_unscaled_seconds(REVEAL_START_WAIT);
    for (int i = 0; i < CELLS; ++i) {
        Reward_Icon* cell = reward_Icon[static_cast<std::size_t>(i)];
        if (!cell || cell->Empty) continue;
        if (sound()) sound()->Click();
        cell->game_object().set_active(true);
        co_await engine::wait_unscaled_seconds(REVEAL_STEP * static_cast<float>(CELLS - i) / CELLS);
    }
    co_await engine::wait_unscaled_seconds(REVEAL_END_WAIT);
    engine::set_shown(Quit_BTN, true);
    // Lets update start showing the queued cards, now that the rewards have been seen.
    FIN = true;
    if (UI_Master::me) UI_Master::me->Box_Checking();
}

// Pays the time tiers that this lap reaches and the stored record did not. If the record already
// reached tiers 0 and 1 and the lap reaches 0 to 3, only tiers 2 and 3 pay. The boxes are added to
// the held counts and stay unopened.
void Box_Open_Panel::Setting_DIABLO_REWARD(int Diablo_LV) {
    Now_Data* data = Now_Data::me;
    const Dungeon_DB* db = Dungeon_DB::me;
    DARKBOX = false;
    if (!data || !db || db->dungeon_DB_for_REWARD.empty()) return;
    // A level past the table's last goal counts as that goal, as the time-attack panel shows it.
    Diablo_LV = std::clamp(Diablo_LV, 0, static_cast<int>(db->dungeon_DB_for_REWARD.size()) - 1);
    // Read before the new record is stored; read afterwards, it would already include this lap and
    // no tier would count as new.
    BEFORE_DIABLOR_RECORD = Time_attack_Panel::Stored_Record(Diablo_LV);
    NOW_DIABLOR_RECORD = data->DIABLO_LAPTIME;
    // The record is the best lap: a slower run would give back the tiers already won, to be won again.
    Time_attack_Panel::Store_Record(Diablo_LV, std::min(BEFORE_DIABLOR_RECORD, NOW_DIABLOR_RECORD));

    Get_IDs.clear();
    SKIP = true;
    Possible_REWARD.fill(false);
    for (int k = 0; k < TIERS; ++k) {
        Possible_REWARD[static_cast<std::size_t>(k)] =
            Time_attack_Panel::Reaches(NOW_DIABLOR_RECORD, k) && !Time_attack_Panel::Reaches(BEFORE_DIABLOR_RECORD, k);
        if (Possible_REWARD[static_cast<std::size_t>(k)]) SKIP = false;
    }
    // With no new tier the panel stays as it is, but the record has been stored by now.
    if (SKIP) return;

    const Dungeon_REWARD_Data& r = db->dungeon_DB_for_REWARD[static_cast<std::size_t>(Diablo_LV)];
    const std::array<std::pair<int, int>, TIERS> tiers{{{r.REWARD_A_ID, r.REWARD_A_Value},
                                                        {r.REWARD_B_ID, r.REWARD_B_Value},
                                                        {r.REWARD_C_ID, r.REWARD_C_Value},
                                                        {r.REWARD_D_ID, r.REWARD_D_Value},
                                                        {r.REWARD_E_ID, r.REWARD_E_Value}}};
    // Counts filled cells apart from the tier number, so skipped tiers leave no gaps: tiers 2 and
    // 3 land in cells 0 and 1.
    std::size_t cell = 0;
    for (int k = 0; k < TIERS; ++k) {
        if (!Possible_REWARD[static_cast<std::size_t>(k)]) continue;
        Get_ID = tiers[static_cast<std::size_t>(k)].first;
        Get_Value = tiers[static_cast<std::size_t>(k)].second;
        if (!in(data->BOX_Count, Get_ID)) continue;
        if (cell < reward_Icon.size() && reward_Icon[cell]) reward_Icon[cell]->Setting_Box(Get_ID, Get_Value);
        ++cell;
        const auto kind = static_cast<std::size_t>(Get_ID);
        data->BOX_Count[kind] += Get_Value;
        store_int(SaveKeys::BOX_Count, kind, data->BOX_Count[kind]);
    }
    for (; cell < reward_Icon.size(); ++cell)
        if (reward_Icon[cell]) reward_Icon[cell]->Set_Empty();

    FIN = false;
    if (box_Sprite && Sprite_DB::me && DIABLO_PORTRAIT < static_cast<int>(Sprite_DB::me->Monster_Icon.size()))
        box_Sprite->sprite_name = Sprite_DB::me->Monster_Icon[DIABLO_PORTRAIT];
    move_in();
    if (sound()) sound()->Congretu();
    if (UI_Master::me) {
        UI_Master::me->Box_Checking();
        UI_Master::me->Good_MSG(DIABLO_REWARD_MSG);
    }
}

void Box_Open_Panel::Close() {
    // Its own slot only: a new-missile card handed out over it stays up.
    const UI_Master* hub = UI_Master::me;
    // The last filled slot counts as the top one, since empty slots may lie between filled ones.
    const engine::GameObject* top = nullptr;
    if (hub)
        for (const engine::GameObject* slot : hub->popups)
            if (slot) top = slot;
    if (top == &game_object())
        UI_Master::Close_Self(game_object());
    else
        game_object().set_active(false);
    // The first box closed with the collection still locked teaches the collection.
    if (Tutorial_Manager* tuto = Tutorial_Manager::me; tuto && tuto->Missile_LOCK && tuto->Missile_LOCK->active_self())
        tuto->Set_Missile_Tuto();
}

// Points at the card window's own list, so clearing or filling it here changes what update reads.
// Null when the hub or the card window is missing, which callers have to test.
std::vector<int>* Box_Open_Panel::card_queue() {
    UI_Master* hub = UI_Master::me;
    return hub && hub->new_misile ? &hub->new_misile->GET_Misile_IDs : nullptr;
}

// Waits while a card is on screen, so queued cards come up one after another and not over each
// other.
void Box_Open_Panel::update() {
    NEW_Misile* card = UI_Master::me ? UI_Master::me->new_misile : nullptr;
    if (!FIN || !card || card->game_object().active_self()) return;
    if (card->GET_Misile_IDs.size() > CARDS_WAITING) card->Setting(CARD_NEW);
}

void Box_Open_Panel::on_disable() {
    if (world().destroying()) return;
    // Hidden mid-opening, the tweens would bring it back on their completion.
    if (ThisTransform) world().tweens().kill(ThisTransform);
    // Hidden by anything but the stack, it leaves its own slot, and only its own.
    if (UI_Master* hub = UI_Master::me)
        for (auto*& slot : hub->popups)
            if (slot == &game_object()) slot = nullptr;
}
