#pragma once
// Asks for an object to be made at a world point: id, x, y (12 bytes).
#include "game/shell/BasePackage.h"

class ObjectCreatePackage : public BasePackage {
public:
    static constexpr int ID = 1;
    static constexpr std::size_t SIZE = 12;

    ObjectCreatePackage(float x, float y) {
        initWriter();
        writeFloat(x);
        writeFloat(y);
    }
    int getId() const override { return ID; }
};
