/*
 * Writes ints and floats to a memory stream and compares the raw bytes.
 */
#include "engine/BinaryWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

using engine::BinaryWriter;
using engine::MemoryStream;
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryWriter, PutsIntsAndFloatsOnTheStreamLowByteFirst) {
    MemoryStream s;
    BinaryWriter w(s);
    w.write_int32(0x01020304);
    w.write_int32(-2);
    w.write_int32(std::numeric_limits<std::int32_t>::min());
    w.write_float(-0.0f);
    w.write_float(std::bit_cast<float>(0x7FC00001u));  // a NaN with a payload, kept as it is
    // Four bytes for each value, in the order written: -2 becomes FE FF FF FF, while the smallest
    // int and -0.0f give the same 00 00 00 80.
    EXPECT_EQ(s.bytes(), (Bytes{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80,
                                0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0xC0, 0x7F}));
}
