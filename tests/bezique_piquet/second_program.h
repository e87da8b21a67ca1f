// A second run of the program beside a play-through's own, launched into the same game, that
// restores the play-through's saves: its table must be the very table the first one shows.
#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>

#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/services.h"

// Launches the second program with `enter` (the game's own start), as the same player. The
// saves stay in the first program's folder and its message boxes on its own platform.
template <typename Enter>
std::unique_ptr<HeadlessGame> second_program(HeadlessGame& first, int game_id, Enter&& enter) {
  auto other = std::make_unique<HeadlessGame>();
  std::filesystem::current_path(first.work_dir());
  plat::set_platform(&first.platform());
  const GameState& g = first.game();
  GameState& o = other->game();
  o.game_id = game_id;
  o.start_screen_on = 0;
  std::snprintf(o.seat_name, sizeof o.seat_name, "%s", g.seat_name);
  std::snprintf(o.player_name, sizeof o.player_name, "%s", g.player_name);
  seed_random(77);
  enter(o);
  return other;
}
