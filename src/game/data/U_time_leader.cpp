#include "game/data/U_time_leader.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "game/data/UTime.h"

U_time_leader* U_time_leader::me = nullptr;

void U_time_leader::awake() {
    if (me && me != this) {
        // Not destroyed at once: the object is being woken, and the world may be walking its list.
        // Hidden, it does nothing until the next frame removes it.
        engine::GameObject& obj = game_object();
        obj.set_active(false);
        engine::World& w = world();
        w.queue_input([&w, &obj] { w.destroy(obj); });
        return;
    }
    engine::register_me(me, this);
    m_on_connection = [](bool connected) {
        engine::Log::info(std::string("Time source connected: ") + (connected ? "yes" : "no"));
    };
    if (utime) utime->HasConnection(m_on_connection);
}

void U_time_leader::on_destroy() {
    engine::unregister_me(me, this);
}

void U_time_leader::Time_Load() {
    Time_reading = false;
    time_Load_ING = true;
    ask();
    start_routine(Time_Waiting());
}

void U_time_leader::ask() {
    if (!utime) {
        OnTimeReceived(false, "no time source", {});
        return;
    }
    utime->GetUtcTimeAsync([this](bool success, const std::string& error, engine::DateTime time) {
        OnTimeReceived(success, error, time);
    });
}

void U_time_leader::OnTimeReceived(bool success, const std::string& error, engine::DateTime time) {
    engine::Log::info(std::string("Time received: ") + (success ? "yes" : "no"));
    time_Load_ING = false;
    Time_reading = success;
    // The source answers in local time already, with its offset.
    if (success) world_date = time;
}

engine::Routine U_time_leader::Time_Waiting() {
    co_await engine::wait_unscaled_seconds(FIRST_WAIT);
    for (int retry = 0; time_Load_ING && retry < MAX_RETRIES; ++retry) {
        ask();
        co_await engine::wait_unscaled_seconds(RETRY_WAIT);
    }
}
