// The Gin Rummy save file: 1089 blank-separated integers in a fixed order.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gin/gin_internal.h"
#include "table/save_kit.h"
#include "table/saves.h"

namespace {

// Calls f(int&) for every value of the file, in the file's order; `tail` adds the values that
// older files lack.
template <typename State, typename F> void visit_fields(State& game, bool tail, F&& f) {
  auto pair = [&](auto& s) {
    f(s.suit);
    f(s.rank);
  };
  for (int row = 0; row <= 4; ++row)
    for (auto& s : game.seat_cards[row]) pair(s);
  for (int slot = 0; slot <= 10; ++slot) pair(game.human_cards[slot]);
  for (int slot = 0; slot < 52; ++slot) pair(game.card_slots[slot]);
  f(game.gin_draw_source);
  for (auto& s : game.board_cards) pair(s);
  f(game.gin_phase);
  for (int row = 0; row <= 5; ++row)
    for (auto& v : game.pairs.marks[row]) f(v);
  for (int row = 0; row <= 5; ++row)
    for (auto& v : game.straights.marks[row]) f(v);
  for (auto& v : game.pairs.cat) f(v);
  for (auto& v : game.straights.cat) f(v);
  for (auto& side : game.gin_history)
    for (auto& v : side) f(v);
  f(game.gin_hand_no);
  f(game.gin_game_no);
  for (int i = 0; i < 6; ++i) {
    f(game.round_bets[i]);
    f(game.gin_wins[i]);
    f(game.gin_tallies[i]);
  }
  f(game.gin_first_player);
  f(game.gin_draw_count);
  f(game.gin_upcard_offer);
  // The numbers alone cannot tell a gin from an undercut that scores the same.
  if (tail) f(game.gin_result_kind);
}

// Reads the file's values: 1089 integers and the tail, or the 1089 of an older file alone.
// False with a reason otherwise.
bool read_values(const std::string& path, std::vector<int>& values, std::string& why) {
  if (read_save_integers(path, kGinSaveValues + kGinSaveTail, "Gin Rummy", 64 * 1024, false, values,
                         why))
    return true;
  std::string older;
  if (read_save_integers(path, kGinSaveValues, "Gin Rummy", 64 * 1024, false, values, older))
    return true;
  return false;
}

// What the file does not hold, rebuilt so that play goes on as it would have.
void rebuild_after_load(GameState& game) {
  gin_clear_meld_rows(game, 0);
  gin_clear_meld_rows(game, 1);
  for (auto& r : game.gin_best_lists) r[0] = r[1] = -1;
  game.gin_run_start[0] = game.gin_run_start[1] = -1;
  game.gin_knock_flag = 0;
  game.gin_hand_pending = game.gin_bonus_pending = 0;
  game.gin_game_result = game.gin_match_result = 0;
  if (game.gin_phase != 5) return;
  // A result was on view: its points are still to be credited at the continue, and the end
  // of the game or match it brought is still to be stored.
  game.gin_result_kind = gin_kind_from_history(game, game.gin_result_kind);
  // The laid-off points on view follow from the cards marked as laid off; a file that says
  // otherwise would show one figure and save another.
  gin_count_laid_off(game);
  game.gin_result_shown = 1;
  game.gin_hand_pending = 1;
  const GinGameEnd end = gin_game_end(game, false);
  if (end.ended) {
    game.gin_bonus_pending = 1;
    game.gin_game_result = end.total[1] >= kGinGameTarget ? 2 : 1;
    if (end.match_points[1] >= kGinMatchTarget)
      game.gin_match_result = 1;
    else if (end.match_points[0] >= kGinMatchTarget)
      game.gin_match_result = 2;
  }
}

} // namespace

SaveResult gin_save_game(GameState& game, const std::string& path) {
  return write_save_text(path, save_integers_text([&](auto&& f) { visit_fields(game, true, f); }));
}

SaveResult gin_load_game(GameState& game, const std::string& path) {
  std::vector<int> values;
  values.reserve(kGinSaveValues + kGinSaveTail);
  std::string why;
  if (!read_values(path, values, why)) return SaveResult::failure(why);
  const bool tail = values.size() > static_cast<size_t>(kGinSaveValues);

  const SaveResult r = load_checked(game, "Gin Rummy", [&](GameState& trial) -> std::string {
    // An older file says nothing of the result on view: the running program's kind must not
    // stand in for it.
    if (!tail) trial.gin_result_kind = 0;
    size_t k = 0;
    visit_fields(trial, tail, [&](int& v) { v = values[k++]; });
    // The values are in range before anything is rebuilt from them; what is rebuilt then
    // meets the same check as every state play leaves behind.
    const std::string why = gin_check_values(trial);
    if (!why.empty()) return why;
    rebuild_after_load(trial);
    return gin_check_state(trial);
  });
  if (r.ok) gin_redraw(game);
  return r;
}
