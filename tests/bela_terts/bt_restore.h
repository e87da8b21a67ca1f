// A save restored into a second program shows exactly the table the first one shows.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "headless_fixture.h"
#include "platform/platform.h"
#include "table/game_table.h"
#include "repaint_compare.h"

// A fresh program with the game on its table, as a player restores into it; the opponent's name
// is the caller's to set.
inline void launched_for_restore(GameState& o, int game_id) {
  o.game_id = game_id;
  o.start_screen_on = 0;
  o.table_closed = 0;
  o.session_on = 1;
  std::snprintf(o.seat_name, sizeof o.seat_name, "%s", "Tester");
  std::snprintf(o.player_name, sizeof o.player_name, "%s", "Tester");
}

// Launches a fresh program, lets `prepare` set it up as the player would find it (game, names)
// and `load` read the save into it, and compares both tables repainted in full. "" when they are
// the same; otherwise why not (with both pictures in the snapshots, named after `snapshot`).
inline std::string restored_elsewhere(HeadlessGame& hg,
                                      const std::function<void(GameState&)>& prepare,
                                      const std::function<SaveResult(GameState&)>& load,
                                      const std::string& snapshot) {
  std::string why;
  {
    HeadlessGame other;
    prepare(other.game());
    const SaveResult r = load(other.game());
    if (!r.ok)
      why = "the file was refused: " + r.message;
    else if (!repaint_difference(hg, other).empty())
      why = repaint_difference(hg, other, snapshot);
  }
  // The second program's end leaves no platform: the first one's goes on.
  plat::set_platform(&hg.platform());
  return why;
}
