#include "game/data/Curve_Bonuses.h"

// The save state and the battle director are not part of the game yet: everything reads neutral.
// When they are, this is the one place that copies their fields.
Curve_Bonuses Curve_Bonuses::current() { return Curve_Bonuses{}; }
