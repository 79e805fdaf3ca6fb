#pragma once
// The kinds every fighting actor is described by: which side it is on, how it moves, faces,
// attacks, idles and heals, what its shots are, and its tribe. Each member's value is its
// position. The life state of an actor is PlayerState, with the roles the pool and actors share.
#include "game/battle/PlayerState.h"

enum class Ch_Type { Player, Friend, Enemy, Confuse_Enemy, NPC };
enum class MoveState { Stop, Move };
enum class CH_Direction { Left, Right };
enum class Tribe_Type {
    HUMAN, ELF, DWARF, HALFLING, ANTHRO, SLIME, UNDEAD, GOBLIN, KNOLL, ORC, LIZARD, OGRE, STONE, ANIMAL, BUG, DRAGON
};
enum class Attack_Type { Melee, Range, Heal, Charge, Follow };
enum class Idle_Type { Idle, Patrol, Attack, Defense, Charge, Warp };
enum class Heal_Type { NONE, MP, HP };
enum class Misile_Type { Normal, Direct, Beam, DirectBeam, Boom, FireBall, IceBeam, Lightning, Earth };
// Declared for elements and charge attacks; no stat field has these types.
enum class Element_Type { None, Fire, Water, Lighting, Nature };
enum class Charge_Type { None, Dash, Boom, Range };
