/*
 * Writes one interpolated alpha to whichever of the three widgets the object has, leaving the
 * tints' other channels alone. From 0.2 to 1, t = 0.5 gives 0.6.
 */
#include "ui/TweenAlpha.h"

#include "engine/GameObject.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace ui {

void TweenAlpha::sample(float t) {
    const float a = from + (to - from) * t;
    const engine::GameObject& o = game_object();
    if (auto* p = o.get<Panel>()) p->alpha = a;
    if (auto* s = o.get<Sprite>()) s->color.a = a;
    if (auto* l = o.get<Label>()) l->color.a = a;
}

}  // namespace ui
