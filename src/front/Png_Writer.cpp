/*
 * Checks that the pixel buffer covers width x height at four bytes each, then has libpng write it
 * out in one call.
 */
#include "front/Png_Writer.h"

#include <png.h>

#include <cstring>

namespace front {

bool write_png(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widened to size_t before multiplying, since the product could overflow int; a longer buffer
    // passes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const int ok = png_image_write_to_file(&image, file.string().c_str(), 0, rgba.data(), width * 4, nullptr);
    png_image_free(&image);
    return ok != 0;
}

}  // namespace front
