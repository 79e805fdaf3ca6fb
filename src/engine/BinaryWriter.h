#pragma once
// Bytes built in memory: a growing stream and a writer that puts numbers on it in little-endian
// order whatever the machine's own, so the same values give the same bytes everywhere.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class MemoryStream {
public:
    void write(const std::uint8_t* data, std::size_t count) { m_bytes.insert(m_bytes.end(), data, data + count); }
    // Everything written so far.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

class BinaryWriter {
public:
    explicit BinaryWriter(MemoryStream& stream) : m_stream(&stream) {}
    void write_int32(std::int32_t value);
    // The 32-bit IEEE pattern of the float, as it is (signed zero and NaN payloads kept).
    void write_float(float value);

private:
    void write_u32(std::uint32_t bits);
    MemoryStream* m_stream;
};

}  // namespace engine
