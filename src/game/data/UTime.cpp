/*
 * Keeps the shared instance pointer in step with the component's life and answers a time request
 * inside the call, skipping an empty callback.
 */
#include "game/data/UTime.h"

#include "engine/Clock.h"
#include "engine/Registry.h"

UTime* UTime::_instance = nullptr;

void UTime::awake() {
    engine::register_me(_instance, this);
}

void UTime::on_destroy() {
    engine::unregister_me(_instance, this);
}

void UTime::GetUtcTimeAsync(const TimeCallback& callback) const {
    if (callback) callback(true, std::string(), engine::Clock::current().now());
}

void UTime::HasConnection(const std::function<void(bool)>& callback) const {}
