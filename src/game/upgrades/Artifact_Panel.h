#pragma once
// The artifact panel: the artifacts owned and the next one to buy. The screen hub opens it from
// the artifact tab and holds it as `artifact_Panel`; so far it is the panel the tab opens.
#include "engine/Behaviour.h"

class Artifact_Panel : public engine::Behaviour {
public:
    // Reads what the panel shows afresh each time its area opens; the hub puts it on the stack.
    void Setting() {}
};
