#pragma once
// Saves 8-bit RGBA pixels as a PNG file (through libpng), for the window's screenshots.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace front {

// False when the file cannot be written.
bool write_png(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace front
