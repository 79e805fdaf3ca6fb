#pragma once
// The rare portal that rides on a portal monster. So far only its set-up hook, which the portal
// monster's birth calls; the rare timer, colours and part drops come with the portal's own work.
#include "engine/Behaviour.h"

class Portal : public engine::Behaviour {
public:
    static constexpr int PLAIN_COLOR = 0;  // a plain portal: no rare colour, no part
    int Setting_count = 0;
    int Portal_Color = PLAIN_COLOR;
    int Drop_Parts = 0;
    // ToDefault: a plain portal whatever the director has pending.
    void Setting(bool /*ToDefault*/) { ++Setting_count; }
};
