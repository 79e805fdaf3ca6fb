#include "game/shell/Download_BTN_Flow.h"

#include "engine/World.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"

namespace {
bool done(std::string_view key) { return Security::GetInt(key, 0) == Download_BTN_Flow::FLAG_DONE; }

void show(engine::Transform* t, bool shown) {
    if (t) t->game_object().set_active(shown);
}
}  // namespace

engine::Vec3 Download_BTN_Flow::slot_position(int slot) {
    return {ROW_START_X + static_cast<float>(slot) * BTN_SPACING, ROW_Y, ROW_Z};
}

void Download_BTN_Flow::on_enable() { lay_out(); }

void Download_BTN_Flow::Store_Flag(std::string_view key) {
    Security::SetInt(key, FLAG_DONE);
    if (is_live()) lay_out();
}

void Download_BTN_Flow::lay_out() {
    const bool offers = world().device().platform == OFFER_PLATFORM;
    engine::Transform* extras[] = {offers && !done(SaveKeys::Download_A) ? Download_AA : nullptr,
                                   offers && !done(SaveKeys::Download_B) ? Download_BB : nullptr};
    show(Download_AA, extras[0] != nullptr);
    show(Download_BB, extras[1] != nullptr);

    // The pack-shop row keeps its head for the pack: the extras follow the row, and once the pack
    // (which brings the speeds) is bought the speed buttons give way.
    if (PACK_SHOP && done(SaveKeys::PACK_Bought)) {
        engine::set_shown(Speed_double, false);
        engine::set_shown(Speed_triple, false);
    }
    int slot = PACK_SHOP ? static_cast<int>(BTNs.size()) : 0;
    for (engine::Transform* extra : extras)
        if (extra) extra->set_local_position(slot_position(slot++));

    // Elsewhere the extras take the row's first slots, and the row starts after them.
    const int first = PACK_SHOP ? 0 : slot;
    for (std::size_t i = 0; i < BTNs.size(); ++i)
        if (BTNs[i]) BTNs[i]->set_local_position(slot_position(first + static_cast<int>(i)));
}
