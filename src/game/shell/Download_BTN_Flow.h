#pragma once
// Lays out the row of side buttons each time it is shown: the two extra offer buttons stand before
// the row, after it or not at all, the speed buttons give way in the pack-shop row once the pack is
// bought, and the row's buttons line up after whatever stands before them.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

class Download_BTN_Flow : public engine::Behaviour {
public:
    // A stored flag at this value means done: the pack bought, an extra button's offer taken.
    static constexpr int FLAG_DONE = 1;
    // The extra buttons lead to offers that only exist on this platform.
    static constexpr engine::Platform OFFER_PLATFORM = engine::Platform::Android;
    // Slot s of the row stands at x = ROW_START_X + s * BTN_SPACING (screen units), all at one
    // height and depth.
    static constexpr float ROW_START_X = 0.0f;
    static constexpr float BTN_SPACING = 130.0f;
    static constexpr float ROW_Y = 0.0f;
    static constexpr float ROW_Z = 0.0f;

    std::vector<engine::Transform*> BTNs;
    engine::Transform* Download_AA = nullptr;
    engine::Transform* Download_BB = nullptr;
    bool PACK_SHOP = false;
    engine::GameObject* Speed_double = nullptr;
    engine::GameObject* Speed_triple = nullptr;

    void on_enable() override;
    // Stores one of the row's flags as done and lays the row out again: bound to the extra buttons
    // (their offer taken) and called by the pack's purchase.
    void Store_Flag(std::string_view key);

    // Where slot s of the row stands.
    static engine::Vec3 slot_position(int slot);

private:
    void lay_out();
};
