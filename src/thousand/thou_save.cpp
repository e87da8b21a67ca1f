// Thousand's save file: 275 blank-separated integers in a fixed order. The reader checks the
// whole file on a copy of the game before the game itself changes.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "table/save_kit.h"
#include "table/saves.h"
#include "thousand/thousand_internal.h"

namespace {

// The reserved values carry who has passed in the auction (one bit per player; above those,
// the notices and barrel pictures beside the score sheet), the message on
// the prompt line, the winner of a game whose sheet is on view and the games each player has
// won (three counts below 1000, player 0's lowest); the reader of a file that does not know
// them reads and ignores them, and an older file holds 0 there.
struct Extra {
  int passed_mask = 0, prompt = 0, games_won = 0;
};

template <typename State, typename F> void visit_fields(State& g, Extra& x, F&& f) {
  f(g.led_suit);
  f(g.trump_suit);
  f(g.deal_no);
  for (auto& row : g.thou_suit_codes)
    for (auto& v : row) f(v);
  for (auto& v : g.thou_played_weights) f(v);
  for (auto& v : g.thou_played_counts) f(v);
  for (auto& v : g.thou_score_sheet) f(v);
  for (int s = 0; s < 4; ++s) {
    f(s == 0 ? x.passed_mask : s == 1 ? x.prompt : s == 2 ? g.thou_winner : x.games_won);
    f(g.thou_human_suit_counts[s]);
  }
  for (int p = 0; p < 3; ++p) {
    f(g.trick_values[p]);
    f(g.thou_empty_deals[p]);
    f(g.thou_barrel_deals[p]);
  }
  for (auto& v : g.thou_talon_list) f(v);
  f(g.deal_phase);
  f(g.advance_flag);
  f(g.play_mode);
  f(g.leader);
  f(g.thou_win_without_barrel);
  f(g.thou_lead_kind);
  f(g.thou_dealer);
  f(g.thou_passes);
  for (auto& v : g.thou_bids) f(v);
  for (auto& v : g.thou_declared) f(v);
  for (auto& v : g.bid_limits) f(v);
  for (auto& v : g.contracts) f(v);
  f(g.thou_prev_trump);
  f(g.thou_trick_leader);
  f(g.thou_human_acted);
  f(g.sound_on);
  f(g.game_speed);
  f(g.thou_max_concessions);
  f(g.thou_barrel_point);
  f(g.thou_deal_settled);
  for (auto& v : g.thou_concessions) f(v);
  f(g.save_pad);
}

bool in(int v, int lo, int hi) {
  return lo <= v && v <= hi;
}

bool thou_prompt_known(int code) {
  for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 20, 30, 40, 91, 92, 93})
    if (c == code) return true;
  return false;
}

bool read_values(const std::string& path, std::vector<int>& values, std::string& why) {
  return read_save_integers(path, kThouSaveValues, "Thousand", 16 * 1024, true, values, why);
}

// The table cards follow from the trick values where the value tells the suit.
void rebuild_table_cards(GameState& g) {
  for (int p = 0; p < 3; ++p) {
    const int v = g.trick_values[p];
    if (v == 0) continue; // element 8 may hold a tenth card while cards are passed
    int suit = -1, kind = -1;
    if (v > 6) {
      suit = g.trump_suit;
      kind = v - 7;
    } else if (v > 0) {
      suit = g.led_suit;
      kind = v - 1;
    } else if (v < 0 && p == 1) {
      suit = g.thou_human_acted;
      kind = -v - 1;
    }
    if (!in(suit, 0, 3) || !in(kind, 0, 5)) continue;
    if (thou_holds(g.thou_played_weights[suit], g.thou_played_counts[suit], kind))
      thou_list(g, p)[8] = thou_id(suit, kind);
  }
}

} // namespace

SaveResult thou_save_game(GameState& game, const std::string& path) {
  Extra x;
  x.passed_mask = game.thou_passed[0] + 2 * game.thou_passed[1] + 4 * game.thou_passed[2] +
                  8 * game.thou_sheet_notes;
  x.prompt = game.prompt_code;
  for (int p = 2; p >= 0; --p) x.games_won = x.games_won * 1000 + game.thou_games_won[p];
  thou_count_human_suits(game);
  const SaveResult r =
      write_save_text(path, save_integers_text([&](auto&& f) { visit_fields(game, x, f); }));
  if (!r.ok) return r;
  erase_rect(game, 120, 450, 0, 370);
  thou_redraw(game);
  return SaveResult::success();
}

SaveResult thou_load_game(GameState& game, const std::string& path) {
  std::vector<int> values;
  values.reserve(kThouSaveValues);
  std::string why;
  if (!read_values(path, values, why)) return SaveResult::failure(why);

  // The whole file is checked on a copy before the game is touched; every value the checks
  // read comes from the file.
  const SaveResult r = load_checked(game, "Thousand", [&](GameState& trial) -> std::string {
    Extra x;
    size_t k = 0;
    visit_fields(trial, x, [&](int& v) { v = values[k++]; });
    const int mask = x.passed_mask & 7, notes = x.passed_mask >> 3, prompt = x.prompt;
    SaveCheck c;
    c.that(in(x.passed_mask, 0, 8 * kThouNotesLimit - 1) &&
               (notes == 0 || (notes & kThouNotesKnown)),
           "the notices beside the score sheet are out of range");
    for (int p = 0; p < 3; ++p)
      c.that((notes >> (kThouNoteBarrelShift + 2 * p) & 3) != 3,
             "a barrel picture beside the score sheet is out of range");
    c.that(prompt == 0 || thou_prompt_known(prompt), "the prompt line's message is unknown");
    c.that(in(x.games_won, 0, 999999999), "the games won are out of range");
    if (!c.ok()) return c.why();
    for (int p = 0; p < 3; ++p) trial.thou_passed[p] = mask >> p & 1;
    // The game's own check of its whole state, as play leaves it between clicks.
    const std::string unsound = thou_check_state(trial);
    if (!unsound.empty()) return unsound;
    int counts[4];
    for (int s = 0; s < 4; ++s) counts[s] = trial.thou_human_suit_counts[s];
    thou_count_human_suits(trial);
    for (int s = 0; s < 4; ++s)
      if (counts[s] != trial.thou_human_suit_counts[s]) return "your hand's suit counts are wrong";
    for (int p = 0; p < 3; ++p) {
      int* list = thou_list(trial, p);
      for (int i = 0; i < 14; ++i) list[i] = 0;
      thou_build_hand_list(trial, p, 10);
    }
    for (int i = 0; i < 3; ++i) trial.thou_stock_list[i] = trial.thou_talon_list[i] + 1;
    rebuild_table_cards(trial);
    trial.thou_concede_scoring = 0;
    trial.thou_sheet_notes = notes;
    // 0 (an older file): the table shows the phase's own message.
    trial.prompt_code = prompt;
    for (int p = 0, won = x.games_won; p < 3; ++p, won /= 1000)
      trial.thou_games_won[p] = won % 1000;
    return {};
  });
  if (!r.ok) return r;
  thou_redraw(game);
  return SaveResult::success();
}
