#include "game/shell/ClickManager.h"

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/shell/ObjectCreatePackage.h"

void ClickManager::update() {
    // Once per press, in the frame the button goes down.
    const engine::Pointer& pointer = world().pointer();
    if (!pointer.primary_pressed || !main_camera) return;
    const engine::Vec3 at = main_camera->screen_to_world(pointer.screen_position);
    const ObjectCreatePackage packet(at.x, at.y);
    packet.send();
    last_bytes = packet.getBytes();
    ++sent;
}
