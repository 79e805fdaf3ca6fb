#pragma once
// The battle state, shared by every part of the game that asks whether the battle runs. The roles
// below are the only members the code sets for running, stopped and paused; None holds before play.
enum class GameState { None, Ready, Pause, Play, End, QUEST, Fighting, Fighting_PAUSE, Fighting_CLEAR, Title };

inline constexpr GameState GS_RUNNING = GameState::Play;
inline constexpr GameState GS_STOPPED = GameState::End;
inline constexpr GameState GS_PAUSED = GameState::Pause;
