#pragma once
// Life and action state of every actor (units, the cannon's body, enemies). The role constants are
// the one choice of member per role that every actor and the pool share.
enum class PlayerState {
    Idle, Follow, Follow_Player, Follow_Enemy, Comeback, Fighting, Hurt, Normal, Hold, Death, Pool, PLAYER_MOVE
};

inline constexpr PlayerState PS_ALIVE = PlayerState::Idle;
inline constexpr PlayerState PS_HURT = PlayerState::Hurt;
inline constexpr PlayerState PS_DEAD = PlayerState::Death;
inline constexpr PlayerState PS_POOLED = PlayerState::Pool;
inline constexpr PlayerState PS_FRESH_ENEMY = PlayerState::Normal;
inline constexpr PlayerState PS_SKILL_UNIT_START = PlayerState::Hold;

// An actor in one of these states is out of play and may be handed out again by the pool.
inline constexpr bool Is_Free_State(PlayerState s) { return s == PS_DEAD || s == PS_POOLED; }
