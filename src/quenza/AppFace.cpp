/*
 * Holds one facade pointer and whether its Init has finished.
 */
#include "quenza/AppFace.h"

namespace quenza {

AppFace& AppFace::Self() {
    static AppFace self;
    return self;
}

void AppFace::AssembleAppFace(IAppFace& face) {
    m_face = &face;
    // Cleared before Init, which may run the continuation at once.
    m_ready = false;
    face.Init([this] { m_ready = true; });
}

void AppFace::reset() {
    m_face = nullptr;
    m_ready = false;
}

}  // namespace quenza
