#pragma once
// A packet of the game's little packet layer: its kind's id followed by its fields, as
// little-endian bytes in memory. Sending goes nowhere: nothing leaves the device.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/BinaryWriter.h"

class BasePackage {
public:
    virtual ~BasePackage() = default;
    virtual int getId() const = 0;

    // Starts the bytes with the kind's id; a derived packet calls it first in its constructor.
    void initWriter();
    void writeInt(int val);
    void writeFloat(float val);
    // Texts are not part of any packet yet.
    void writeString(const std::string& val);
    const std::vector<std::uint8_t>& getBytes() const { return buffer.bytes(); }
    void send() const {}

protected:
    engine::MemoryStream buffer;
    // Made by initWriter; what is written before it is dropped.
    std::optional<engine::BinaryWriter> writer;
};
