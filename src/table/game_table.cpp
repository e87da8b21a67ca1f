/*
 * Keeps one table entry per game id and passes table clicks to the current game's entry. Ids
 * outside 1..kGameCount are ignored on registration and give nullptr on lookup.
 */
#include "table/game_table.h"

#include "state/codes.h"
#include "state/game_state.h"
#include "table/step_guard.h"

namespace {
GameEntry g_entries[kGameCount + 1];
bool g_present[kGameCount + 1] = {};
} // namespace

void register_game(int game_id, const GameEntry& entry) {
  if (game_id < 1 || game_id > kGameCount) return;
  g_entries[game_id] = entry;
  g_present[game_id] = true;
}

void unregister_game(int game_id) {
  if (game_id < 1 || game_id > kGameCount) return;
  g_entries[game_id] = GameEntry{};
  g_present[game_id] = false;
}

const GameEntry* game_info(int game_id) {
  if (game_id < 1 || game_id > kGameCount || !g_present[game_id]) return nullptr;
  return &g_entries[game_id];
}

const GameEntry* game_entry(int game_id) {
  const GameEntry* e = game_info(game_id);
  return e && e->playable ? e : nullptr;
}

// A click is dropped while the shared flag or the game's own step flag is nonzero; without a
// step_flag, both names refer to the shared one.
void table_click(GameState& game, int x, int y) {
  const GameEntry* e = game_entry(game.game_id);
  if (!e || !e->click) return;
  int& own = e->step_flag ? game.*(e->step_flag) : game.table_step_running;
  if (game.table_step_running || own) return;
  const StepGuard shared(game.table_step_running);
  const StepGuard step(own);
  e->click(game, x, y + e->click_dy);
}
