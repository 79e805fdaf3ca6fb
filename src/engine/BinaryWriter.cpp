/*
 * Lays each 32-bit value down as four bytes picked out by shifts, lowest first; integers and
 * floats share that one path as raw bits.
 */
#include "engine/BinaryWriter.h"

#include <array>
#include <bit>

namespace engine {

void BinaryWriter::write_u32(std::uint32_t bits) {
    // 258 goes out as 2, 1, 0, 0.
    const std::array<std::uint8_t, 4> le{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                         static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    m_stream->write(le.data(), le.size());
}

void BinaryWriter::write_int32(std::int32_t value) { write_u32(static_cast<std::uint32_t>(value)); }

void BinaryWriter::write_float(float value) { write_u32(std::bit_cast<std::uint32_t>(value)); }

}  // namespace engine
