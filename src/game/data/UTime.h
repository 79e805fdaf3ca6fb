#pragma once
// The time source of the time keeper: answers every request for the current time at once, from
// the device clock (engine::Clock), so the game keeps time without any connection. One lives in
// the game scene beside the time keeper, reached through `_instance`.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/DateTime.h"

class UTime : public engine::Behaviour {
  public:
    using TimeCallback = std::function<void(bool success, const std::string& error, engine::DateTime time)>;

    // The last one made; a newer one takes the place of an older.
    static UTime* _instance;

    void awake() override;
    void on_destroy() override;

    // Calls back before returning: success, no error text, the clock's local date and time.
    void GetUtcTimeAsync(const TimeCallback& callback) const;
    // There is no connection to ask about, so the callback is never called.
    void HasConnection(const std::function<void(bool)>& callback) const;
};
