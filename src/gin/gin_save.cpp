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

bool in(int v, int lo, int hi) {
  return lo <= v && v <= hi;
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

// Everything but the cards: counts, phases and indexes in range, values that cannot overflow.
void check_ranges(SaveCheck& c, const GameState& g) {
  auto card = [&](const SuitRank& s, const char* what) {
    c.that((s.suit == -1 && s.rank == -1) || (in(s.suit, 0, 3) && in(s.rank, 0, 12)),
           std::string(what) + " is not a card");
  };
  for (int row = 0; row <= 4; ++row)
    for (const auto& s : g.seat_cards[row]) card(s, "a card of the computer's rows");
  for (int slot = 0; slot <= 10; ++slot) card(g.human_cards[slot], "a card of your hand");
  for (int slot = 0; slot < 52; ++slot) card(g.card_slots[slot], "a card of the discard pile");
  for (const auto& s : g.board_cards) card(s, "a card of the stock");
  c.in("the draw source", g.gin_draw_source, 0, 2);
  c.that(g.gin_phase == 0 || g.gin_phase == 2 || g.gin_phase == 5,
         "the phase is out of range (" + std::to_string(g.gin_phase) + ")");
  c.in("the draw count", g.gin_draw_count, 0, 30);
  c.in("the up-card offer", g.gin_upcard_offer, 0, 1);
  c.in("the first player", g.gin_first_player, 0, 1);
  c.in("the kind of result", g.gin_result_kind, 0, 6);
  c.in("the hand number", g.gin_hand_no, 0, kGinHandSlots - 1);
  c.in("the game number", g.gin_game_no, 0, kGinGameSlots - 1);
  // The marks and run summaries Gin Rummy reads; the other analyser entries and the poker
  // values the file carries along are the poker table's business.
  for (int row : {0, 4, 5})
    for (int slot = 0; slot < 10; ++slot) {
      c.in("a set mark", g.pairs.marks[row][slot], 0, 12);
      c.in("a run mark", g.straights.marks[row][slot], 0, 12);
    }
  for (int v : g.straights.cat) c.in("a run summary", v, -1000, 1000);
  for (const auto& side : g.gin_history)
    for (int v : side) c.in("a score", v, -1000000, 1000000);
  for (int i = 0; i < 6; ++i) {
    c.in("a count of hands or games won", g.gin_wins[i], 0, 1000000);
    c.in("a count of laid-off points or matches won", g.gin_tallies[i], 0, 1000000);
  }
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
    game.gin_game_result = end.total[1] >= 100 ? 2 : 1;
    if (end.match_points[1] >= 500)
      game.gin_match_result = 1;
    else if (end.match_points[0] >= 500)
      game.gin_match_result = 2;
  }
}

} // namespace

std::string gin_check_cards(const GameState& g) {
  const int dc = g.gin_draw_count;
  if (!in(dc, 0, 30)) return "the draw count is out of range";
  bool seen[52] = {};
  int count = 0;
  std::string why;
  auto add = [&](const SuitRank& s, const char* where) {
    const int code = gin_slot_code(s);
    if (code < 0 || code >= 52) {
      if (why.empty()) why = std::string("a card is missing from ") + where;
      return;
    }
    if (seen[code]) {
      if (why.empty()) why = std::string("a card of ") + where + " is there twice";
      return;
    }
    seen[code] = true;
    ++count;
  };
  for (int i = 0; i < 10; ++i) add(g.seat_cards[0][i], "the computer's hand");
  // While the human holds a drawn card it is one of its eleven; it is counted where it was
  // drawn from.
  int drawn = -1;
  if (g.gin_draw_source == 1) drawn = gin_slot_code(g.board_cards[dc]);
  if (g.gin_draw_source == 2) drawn = gin_slot_code(g.card_slots[dc > 0 ? dc - 1 : 0]);
  bool drawn_found = false;
  for (int i = 0; i < (drawn >= 0 ? 11 : 10); ++i) {
    if (!drawn_found && gin_slot_code(g.human_cards[i]) == drawn) {
      drawn_found = true;
      continue;
    }
    add(g.human_cards[i], "your hand");
  }
  if (g.gin_draw_source != 0 && !drawn_found) return "your drawn card is not where it came from";
  if (dc == 0) {
    if (!(g.card_slots[0] == g.board_cards[0]))
      return "the up-card is not the first card of the stock";
  } else {
    for (int i = 0; i < dc; ++i) add(g.card_slots[i], "the discard pile");
  }
  for (int i = dc; i < 32; ++i) add(g.board_cards[i], "the stock");
  if (!why.empty()) return why;
  if (count != 52) return "the cards in play are not a whole pack";
  return {};
}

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
    SaveCheck c;
    check_ranges(c, trial);
    c.also(gin_check_cards(trial));
    if (!c.ok()) return c.why();
    rebuild_after_load(trial);
    return {};
  });
  if (r.ok) gin_redraw(game);
  return r;
}
