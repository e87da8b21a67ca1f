// The Terts save file: 144 blank-separated integers in a fixed order. The reader checks the
// whole file on a copy of the game before the game itself is touched.
#include <memory>
#include <string>
#include <vector>

#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/save_kit.h"
#include "table/saves.h"

namespace {

// Calls f(int&) for every value of the file, in the file's order. Values the game does not keep
// travel through `unused`, written as 0.
template <typename State, typename F> void visit_fields(State& game, F&& f) {
  int unused = 0;
  f(game.led_suit);
  f(game.trump_suit);
  f(game.deal_no);
  for (int row = 0; row < 2; ++row)
    for (auto& v : game.suit_codes[row]) f(v);
  f(game.terts_quartet_code);
  for (int i = 0; i < 3; ++i) f(unused = 0);
  for (auto& v : game.terts_meld_cells) f(v);
  for (auto& v : game.bt_played_weights) f(v);
  for (auto& v : game.bt_played_counts) f(v);
  for (auto& v : game.terts_declared) f(v);
  for (auto& v : game.terts_sheet) f(v);
  for (int i = 0; i < 12; ++i) {
    f(game.bt_suit_analysis[i]);
    f(game.terts_quartet_open[i]);
  }
  f(game.trick_no);
  f(game.human_suit_counts[0]);
  for (int i = 1; i < 4; ++i) {
    f(unused = 0);
    f(game.human_suit_counts[i]);
  }
  f(game.trick_values[0]);
  f(game.terts_melds_done);
  f(game.trick_values[1]);
  f(game.terts_meld_owner);
  for (int i = 0; i < 14; ++i) f(game.bt_talon_list[i]);
  f(game.deal_phase);
  f(game.advance_flag);
  f(game.play_mode);
  f(game.leader);
  f(game.terts_games_won[0]);
  f(game.terts_games_won[1]);
  f(game.terts_comp_meld_marker);
  f(game.terts_human_meld_marker);
  f(game.meld_rows);
  f(game.terts_bela_offer);
  f(game.terts_quartet_offer);
  f(game.terts_meld_list_on);
  f(game.terts_saved_meld);
  f(game.terts_card_played);
  f(game.sound_on);
  f(game.game_speed);
  f(game.seven_exchange);
  f(game.save_pad);
}

bool in(int v, int lo, int hi) {
  return lo <= v && v <= hi;
}

// A packed holding: weights made of 1, 2, 10, 20, 100, 200 once each, and a count code that
// counts those low cards and adds 7 and 14 for the two top cards.
bool holding_ok(int low, int count) {
  if (!in(low, 0, 333) || !in(count, 0, 27)) return false;
  int rest = low, lows = 0;
  for (int w : {200, 100, 20, 10, 2, 1})
    if (rest >= w) rest -= w, ++lows;
  if (rest != 0) return false;
  // The weights must also decompose digit by digit: 1 and 2 below 10, 10 and 20 below 100.
  if (low % 10 > 3 || (low / 10) % 10 > 3 || low / 100 > 3) return false;
  return count % 7 == lows;
}

bool key_ok(int key) {
  return key == 0 || in(key, 1, 9) || in(key, 11, 17) || in(key, 21, 29) || key == 50;
}

std::string check_ranges(const GameState& g) {
  if (!in(g.trump_suit, 0, 3)) return "the trump suit is out of range";
  if (!in(g.led_suit, 0, 3)) return "the led suit is out of range";
  if (!in(g.deal_no, 0, 8)) return "the deal number is out of range";
  for (int row = 0; row < 2; ++row)
    for (int s = 0; s < 4; ++s)
      if (!holding_ok(g.suit_codes[row][s], g.suit_codes[row][4 + s]))
        return "a hand holds an impossible suit";
  for (int s = 0; s < 4; ++s)
    if (!holding_ok(g.bt_played_weights[s], g.bt_played_counts[s]))
      return "the played cards hold an impossible suit";
  if (!(g.terts_quartet_code == 0 ||
        (g.terts_quartet_code % 10 == 0 && in(g.terts_quartet_code, 20, 90))))
    return "the set code is out of range";
  for (int v : g.terts_meld_cells)
    if (!in(v, 0, 909) || (v / 10) % 10 != 0) return "a run cell is out of range";
  for (int i = 0; i < 12; ++i)
    if (!key_ok(g.terts_declared[i])) return "a declared run is out of range";
  if (!in(g.terts_declared[12], 0, 1)) return "the Bela mark is out of range";
  for (int v : g.terts_sheet)
    if (!in(v, 0, 100000)) return "a score is out of range";
  for (int i = 0; i < 12; ++i) {
    if (!in(g.bt_suit_analysis[i], -100, 100)) return "the suit analysis is out of range";
    if (!in(g.terts_quartet_open[i], 0, 1)) return "a set mark is out of range";
  }
  if (!in(g.trick_no, 0, 16)) return "the trick number is out of range";
  for (int v : g.human_suit_counts)
    if (!in(v, 0, 9)) return "a suit count is out of range";
  if (!in(g.terts_melds_done, 0, 1) && g.terts_melds_done != 394)
    return "the meld state is out of range";
  if (!in(g.terts_meld_owner, 0, 10) && !in(g.terts_meld_owner, 100, 400))
    return "the meld owner is out of range";
  for (int i = 0; i < 14; ++i)
    if (!in(g.bt_talon_list[i], 0, 31)) return "a stock card is not a card";
  if (!in(g.deal_phase, 1, 3)) return "the phase is out of range";
  if (!in(g.advance_flag, 0, 1)) return "the continue mark is out of range";
  if (!in(g.play_mode, 1, 4)) return "the play mode is out of range";
  if (!in(g.leader, 0, 1)) return "the leader is out of range";
  if (!in(g.terts_games_won[0], 0, 1000000) || !in(g.terts_games_won[1], 0, 1000000))
    return "a count of games won is out of range";
  if (!in(g.terts_comp_meld_marker, -1, 3) || !in(g.terts_human_meld_marker, -1, 3))
    return "a meld marker is out of range";
  if (!in(g.meld_rows, 0, 277)) return "the meld list is out of range";
  if (!in(g.terts_bela_offer, 0, 1)) return "the Bela offer is out of range";
  if (!in(g.terts_quartet_offer, -2, 4)) return "the set offer is out of range";
  if (!in(g.terts_meld_list_on, 0, 400)) return "the meld list is out of range";
  if (!(g.terts_saved_meld == -1 ||
        (in(g.terts_saved_meld, 1, 119) && g.leader == 0 &&
         key_ok(g.terts_saved_meld % 10 + 10 * (2 - g.terts_saved_meld / 40)) &&
         g.terts_saved_meld % 10 != 0)))
    return "the held-back run is out of range";
  if (!in(g.terts_card_played, 0, 1)) return "the played-card mark is out of range";
  if (!in(g.sound_on, 0, 1)) return "the sound setting is out of range";
  // Speeding up stops only from 500 on, and its step is a fifth: 499 goes up to 598.
  if (!in(g.game_speed, 1, 598)) return "the speed is out of range";
  if (!in(g.seven_exchange, -1, 9)) return "the exchange offer is out of range";
  if (!in(g.trick_values[0], -16, 16) || !in(g.trick_values[1], -16, 16))
    return "the trick is out of range";
  return {};
}

// Phases and flags as play leaves them between clicks, with the cards on the table. A deal
// waits for its first click with phase 1 and the flag; trick play runs in phase 2 and waits for
// the human with the computer's lead on the table whenever the lead is the computer's; a deal
// over (after trick 16, or at once when a side passes 500) shows its sheet with phase 2 and the
// flag, and the next click moves to phase 3, where only the next-deal button acts. A deal that
// ended at 500 may leave the trick's cards where they lay (the human's, the computer's
// answer or its lead): they are out of play, counted among the played cards.
std::string check_phase(const GameState& g) {
  const int ph = g.deal_phase, fl = g.advance_flag;
  const bool fresh = ph == 1 && fl == 1;
  const bool playing = ph == 2 && fl == 0;
  const bool settled = (ph == 2 && fl == 1) || (ph == 3 && fl == 0);
  if (!fresh && !playing && !settled) return "the phase of the deal";
  if (fresh && g.trick_no != 0) return "a new deal past its first trick";
  if (g.trick_no == 16 && !settled) return "the deal is over but not settled";
  if (settled) return {};
  if (g.trick_values[1] != 0) return "a card of yours lies on the table";
  // The computer leads at once whenever the lead is its own: a running deal waiting for the
  // human with the computer to lead has lost its card.
  if (g.leader == 0 && g.trick_values[0] == 0)
    return "the computer's lead is missing from the table";
  if (g.trick_values[0] != 0) {
    const bool trump = g.led_suit == g.trump_suit;
    if (g.leader != 0 || !in(g.trick_values[0], trump ? 9 : 1, trump ? 16 : 8))
      return "the computer's card on the table is out of place";
  }
  return {};
}

// The totals are the sum of the deal rows: of the finished deals while a deal runs, and with
// the deal's own row once it is settled (a total past 500 stands as it was when it passed).
std::string check_totals(const GameState& g) {
  const bool settled = (g.deal_phase == 2 && g.advance_flag == 1) || g.deal_phase == 3;
  for (int side = 0; side < 2; ++side) {
    int done = 0;
    for (int r = 0; r < g.deal_no; ++r) done += g.terts_sheet[2 * r + side];
    const int row = g.terts_sheet[2 * g.deal_no + side];
    const int t = g.terts_sheet[kTertsTotals + side];
    if (t != done && !(settled && t == done + row)) return "the totals";
    for (int r = g.deal_no + 1; r < 9; ++r)
      if (g.terts_sheet[2 * r + side] != 0) return "the score sheet";
  }
  return {};
}

// Rebuilds what the file does not hold: the hand lists, the stock, the card on the table.
void rebuild(GameState& game) {
  for (int side = 0; side < 2; ++side) {
    int* list = side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
    for (int i = 0; i < 14; ++i) list[i] = 0;
    int k = 0;
    for (int s = 0; s < 4; ++s)
      for (int p = 7; p >= 0; --p)
        if (terts_pos_held(game.suit_codes[side][s], game.suit_codes[side][4 + s], p) && k < 9)
          list[k++] = terts_card_id(game, s, p);
  }
  for (int i = 0; i < 14; ++i) game.bt_stock_list[13 - i] = game.bt_card_ids[game.bt_talon_list[i]];
  if (game.leader == 0 && game.trick_values[0] > 0) {
    const int pos = (game.trick_values[0] - 1) % 8;
    game.bt_hand_list0[9] = terts_card_id(game, game.led_suit, pos);
  }
}

// The list's rows are not in the file: they are the forms of the human's run in the listed
// suit above the computer's announcement it answers. False when they do not give the list
// that was on the table.
bool reopen_list(GameState& game) {
  const int top = game.meld_rows;
  game.meld_rows = 0;
  game.terts_list_rows = 0;
  game.terts_meld_suit = -1;
  if (top == 0) return game.terts_saved_meld < 0;
  const int suit = game.terts_meld_owner - 1;
  if (suit < 0 || suit > 3) return false;
  return terts_open_meld_list(game, suit, terts_list_floor(game)) && game.meld_rows == top;
}

std::string check_cards(const GameState& g) {
  int seen[32] = {};
  auto add_holding = [&](int low, int count, int suit) {
    for (int p = 0; p < 8; ++p)
      if (terts_pos_held(low, count, p)) ++seen[terts_card_id(g, suit, p) - 1];
  };
  for (int s = 0; s < 4; ++s) {
    add_holding(g.suit_codes[0][s], g.suit_codes[0][4 + s], s);
    add_holding(g.suit_codes[1][s], g.suit_codes[1][4 + s], s);
    add_holding(g.bt_played_weights[s], g.bt_played_counts[s], s);
  }
  // The stock still holds the cards from the next draw on.
  const int t = g.trick_no;
  const int drawn = t >= 7 ? 14 : 2 * t;
  for (int i = drawn; i < 14; ++i) {
    const int id = g.bt_stock_list[i];
    if (id < 1 || id > 32) return "a stock card is not a card";
    ++seen[id - 1];
  }
  for (int i = 0; i < 32; ++i) {
    if (seen[i] == 0) return "a card is missing";
    if (seen[i] > 1) return "a card is there twice";
  }
  // Each side holds its share: nine in the stock phase, one fewer for each trick after it, and
  // one fewer for the computer while its lead lies on the table.
  if (t < 16) {
    const int share = t < 7 ? 9 : 16 - t;
    for (int side = 0; side < 2; ++side) {
      int n = 0;
      for (int s = 0; s < 4; ++s) n += terts_suit_cards(g.suit_codes[side][4 + s]);
      const int expect = share - (side == 0 && g.trick_values[0] != 0 ? 1 : 0);
      const bool settled = g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
      // A deal that ended at 500 stops with cards left in hand.
      if (n != expect && !(settled && n <= expect)) return "a hand holds the wrong number of cards";
    }
  }
  const int turned = g.bt_stock_list[13];
  if (turned < 1 || turned > 32) return "the turned card is not a card";
  return {};
}

} // namespace

std::string terts_check_state(const GameState& g) {
  std::string bad = check_ranges(g);
  if (bad.empty()) bad = check_phase(g);
  if (bad.empty()) bad = check_cards(g);
  if (bad.empty()) bad = check_totals(g);
  if (!bad.empty()) return bad;
  // The hand lists show exactly the held cards, each once.
  for (int side = 0; side < 2; ++side) {
    const int* list = side == 0 ? g.bt_hand_list0 : g.bt_hand_list1;
    int n = 0;
    for (int s = 0; s < 4; ++s) n += terts_suit_cards(g.suit_codes[side][4 + s]);
    for (int k = 0; k < n && k < 9; ++k) {
      const int id = list[k];
      if (id < 1 || id > 32) return "the hand lists";
      const int s = (id - 1) / 8;
      bool held = false;
      for (int p = 0; p < 8; ++p)
        if (terts_card_id(g, s, p) == id)
          held = terts_pos_held(g.suit_codes[side][s], g.suit_codes[side][4 + s], p);
      if (!held) return "the hand lists";
      for (int j = 0; j < k; ++j)
        if (list[j] == id) return "the hand lists";
    }
  }
  if (g.seven_exchange > 0) {
    const int seven = g.bt_card_ids[g.trump_suit * 8];
    if (g.bt_hand_list1[g.seven_exchange - 1] != seven)
      return "the exchange offer names a card you do not hold";
  }
  return {};
}

std::string terts_save_values(const GameState& game) {
  std::string text;
  text.reserve(kTertsSaveValues * 4);
  visit_fields(game, [&](const int& v) {
    text += std::to_string(v);
    text += ' ';
  });
  return text;
}

SaveResult terts_save_game(GameState& game, const std::string& path) {
  return write_save_text(path, terts_save_values(game));
}

std::string terts_apply_values(GameState& trial, const std::vector<int>& values) {
  if (values.size() != static_cast<size_t>(kTertsSaveValues)) return "the number of values";
  size_t k = 0;
  visit_fields(trial, [&](int& v) { v = values[k++]; });
  std::string bad = check_ranges(trial);
  if (!bad.empty()) return bad;
  rebuild(trial);
  bad = terts_check_state(trial);
  if (bad.empty() && !reopen_list(trial)) bad = "the meld list does not match the hand";
  if (!bad.empty()) return bad;
  trial.bt_hand_list1[9] = 0;
  trial.table_closed = 0;
  return {};
}

SaveResult terts_load_game(GameState& game, const std::string& path) {
  std::vector<int> values;
  values.reserve(kTertsSaveValues);
  std::string why;
  if (!read_save_integers(path, kTertsSaveValues, "Terts", 16 * 1024, true, values, why))
    return SaveResult::failure(why);
  return load_checked(game, "Terts",
                      [&](GameState& trial) { return terts_apply_values(trial, values); });
}
