#include "game/scene/Headless_Play.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/Stage_Levels.h"
#include "game/scene/Auto_Player.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Loading_Scenes.h"
#include "game/shell/Time_Reset.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "ui/Button.h"

namespace {
// The plain tapper's help through the start: it goes on from the intro comic, the tutorial
// pictures and a lost fight's result by itself.
void tapper_follows_tutorial(const Tutorial_Manager* tutorial) {
    if (!tutorial || !tutorial->game_object().active_in_hierarchy()) return;
    for (engine::GameObject* picture : tutorial->Tutorial_IMGs) {
        if (!picture || !picture->active_in_hierarchy()) continue;
        for (engine::GameObject* child : picture->children())
            if (ui::Button* b = child->get<ui::Button>(); b && b->click()) return;
    }
}

void tapper_follows(Game_Scene& scene, bool& comic_read) {
    if (!comic_read && scene.hub && !scene.hub->Cartoons.empty() && scene.hub->Cartoons.back() &&
        scene.hub->Cartoons.back()->active_self()) {
        comic_read = true;
        scene.hub->GO_GAME();
    }
    tapper_follows_tutorial(scene.tutorial);
    // A dungeon's result waits for its button: a lost one is closed, a won one takes its P-stones
    // (the dungeon tutorial sends even the tapper into a dungeon, and the battle stands until then).
    Dungeon_Clear_Popup* result = scene.hub ? scene.hub->Dungeon_Clear_Popup : nullptr;
    if (!result || !result->game_object().active_self()) return;
    if (result->Fail_Info && result->Fail_Info->active_self())
        result->Fail_Reward();
    else if (result->Clear_info && result->Clear_info->active_self())
        result->Select_B();
}
}  // namespace

Headless_Play::Progress Headless_Play::now() const {
    Progress p;
    const Now_Data* nd = Now_Data::me;
    if (!nd) return p;
    p.level = Stage_Levels::Shown_Level(nd->LV);
    p.best_level = Stage_Levels::Shown_Level(nd->BEST_LV);
    p.gold = nd->GOLD - nd->PASWORD_KI_A;
    p.kills = nd->ALL_KILL;
    p.boss_kills = nd->ALL_BOSSKILL;
    return p;
}

std::string Headless_Play::describe(const Progress& p) {
    return "level " + std::to_string(p.level) + " (best " + std::to_string(p.best_level) + "), gold " +
           Now_Data::INT_to_ABC(p.gold) + ", kills " + p.kills.to_string() + ", boss kills " + p.boss_kills.to_string();
}

Headless_Play::Result Headless_Play::run(const std::atomic<bool>& stop,
                                         const std::function<void(const std::string&)>& line) {
    Result r;
    Game_Scene scene(m_world);
    // As on a phone: the first loading screen hands over to the game scene after its wait.
    Loading_Scenes loading(m_world);
    loading.first().load();
    const double loading_frames = 2 + Time_Reset::DEFAULT_WAIT_LIMIT / m_options.frame_dt;
    for (int f = 0; !scene.loaded(); ++f) {
        if (f > loading_frames) throw std::runtime_error("the loading screen never handed over to the game");
        m_world.frame(m_options.frame_dt);
    }
    // A faster game runs more frames per simulated second, not longer ones: each frame moves the
    // missiles once, so a frame spanning more game time than a screen frame would let them jump
    // past the monsters they should hit.
    const double frame_dt = m_options.frame_dt / std::max(1.0f, m_options.game_speed);
    // The free speed is rebuilt from the bonuses at every stage start, so the run's speed rides
    // on the bought one, which nothing rebuilds; it is not saved.
    scene.save_state->IAP_GameSpeed += m_options.game_speed - Now_Data::BASE_GAME_SPEED;
    r.start = now();
    std::optional<Auto_Player> player;
    if (m_options.tapper_only)
        scene.hub->Game_Start();
    else
        player.emplace(m_world, scene, m_options.seed);

    const engine::Vec3 tap_at = scene.tap_area ? scene.tap_area->transform().position() : engine::Vec3{};
    const double start = m_world.unscaled_time(), game_start = m_world.time();
    double due_taps = 0, next_report = REPORT_PERIOD;
    int minute = 0;
    bool comic_read = false;
    Progress minute_start = r.start;
    while (m_world.unscaled_time() - start < m_options.seconds) {
        if (stop.load() || m_world.quit_requested()) {
            r.stopped = true;
            break;
        }
        if (player)
            player->update(m_world.unscaled_time() - start);
        else
            tapper_follows(scene, comic_read);
        m_world.frame(frame_dt);
        // The tapper keeps to the player's clock, whatever the game speed.
        due_taps += m_options.taps_per_second * frame_dt;
        for (; due_taps >= 1; due_taps -= 1, ++r.taps) m_world.queue_tap(tap_at);
        if (m_world.unscaled_time() - start >= next_report) {
            next_report += REPORT_PERIOD;
            const Progress p = now();
            std::string text = "minute " + std::to_string(++minute) + ": " + describe(p);
            if (p.boss_kills > minute_start.boss_kills)
                text += "; " + (p.boss_kills - minute_start.boss_kills).to_string() + " boss kills";
            if (player)
                if (const std::string did = player->take_log(); !did.empty()) text += "; " + did;
            // A hang shows itself: what is on screen when nothing moved for a whole minute.
            if (p.kills == minute_start.kills && p.best_level == minute_start.best_level) {
                ++r.stalled_minutes;
                text += "; no progress: " + Auto_Player::on_screen(m_world, scene);
            }
            line(text);
            minute_start = p;
        }
    }
    r.seconds = m_world.unscaled_time() - start;
    r.game_seconds = m_world.time() - game_start;
    r.end = now();
    if (player) {
        r.presses = player->presses();
        r.screens_used = player->screens_used();
    }
    if (scene.save_state) scene.save_state->Save_On_Quit();
    char played[96];
    std::snprintf(played, sizeof played, "%.1f s (%.1f s of game time)", r.seconds, r.game_seconds);
    line(std::string(r.stopped ? "stopped" : "done") + " after " + played + ", " +
         std::to_string(r.presses) + " presses, " + std::to_string(r.taps) + " taps: " + describe(r.end) + "; from level " + std::to_string(r.start.level) +
         ", " + (r.end.kills - r.start.kills).to_string() + " kills and " +
         (r.end.boss_kills - r.start.boss_kills).to_string() + " boss kills this run");
    scene.destroy();
    return r;
}
