#pragma once
// Where the framework keeps its screens: one of each type for the program's run.
namespace quenza {

class UIMgr {
public:
    template <class T>
    static T& GetUI() {
        static T screen;
        return screen;
    }
};

}  // namespace quenza
