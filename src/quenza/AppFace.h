#pragma once
// The framework's hold on the game's facade. Handing the facade over starts the framework: it
// calls the facade's Init at once, and is ready when the continuation it passed has run.
#include "quenza/IAppFace.h"

namespace quenza {

class AppFace {
public:
    static AppFace& Self();
    // The facade handed over, or nullptr before start-up.
    static IAppFace* Instance() { return Self().m_face; }

    // Registers the facade (which must outlive the framework's use of it) and calls its Init.
    void AssembleAppFace(IAppFace& face);
    // The facade's Init has run the framework's continuation.
    bool ready() const { return m_ready; }
    // Forgets the facade; for the end of a program or a test.
    void reset();

private:
    AppFace() = default;
    IAppFace* m_face = nullptr;
    bool m_ready = false;
};

}  // namespace quenza
