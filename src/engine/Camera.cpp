/*
 * Turns a pixel position into a world position by stretching the screen over the camera's
 * orthographic view.
 */
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace engine {

Vec3 Camera::screen_to_world(Vec3 screen) const {
    const Device& d = world().device();
    const Vec3 at = transform().position();
    if (d.screen_width <= 0 || d.screen_height <= 0) return at;
    const float half_h = orthographic_size;
    const float half_w = half_h * static_cast<float>(d.screen_width) / static_cast<float>(d.screen_height);
    // On a 1080-pixel-wide screen, x = 0 gives the view's left edge and 540 the camera's own x.
    return {at.x + (2 * screen.x / static_cast<float>(d.screen_width) - 1) * half_w,
            at.y + (2 * screen.y / static_cast<float>(d.screen_height) - 1) * half_h, at.z};
}

}  // namespace engine
