/*
 * Replaces the whole tint of the sprite and label, so a TweenAlpha on the same object writes to
 * the same colour.
 */
#include "ui/TweenColor.h"

#include "engine/GameObject.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace ui {

void TweenColor::sample(float t) {
    const engine::Color c = engine::Color::lerp(from, to, t);
    const engine::GameObject& o = game_object();
    if (auto* s = o.get<Sprite>()) s->color = c;
    if (auto* l = o.get<Label>()) l->color = c;
}

}  // namespace ui
