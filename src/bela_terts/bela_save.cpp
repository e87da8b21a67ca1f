// Bela's save file: 176 blank-separated integers in a fixed order. The hand lists are not
// stored; they are rebuilt from the packed holdings.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bela_terts/bela_internal.h"
#include "table/save_kit.h"

namespace {

// Calls f(int&) for every value of the file, in the file's order.
template <typename State, typename F> void visit_fields(State& game, F&& f) {
  using Ptr = decltype(&game.trick_no);
  f(game.led_suit);
  f(game.trump_suit);
  f(game.deal_no);
  for (auto& row : game.suit_codes)
    for (auto& v : row) f(v);
  for (auto& v : game.run_codes) f(v);
  for (auto& v : game.bt_played_weights) f(v);
  for (auto& v : game.bt_played_counts) f(v);
  for (auto& v : game.bela_suit_marks) f(v);
  for (auto& v : game.bela_score_sheet) f(v);
  for (auto& v : game.bt_suit_analysis) f(v);
  for (auto& v : game.bela_spare4) f(v);
  Ptr trick[6] = {&game.trick_values[0],     &game.trick_values[1],     &game.bela_trump_plan[0],
                  &game.bela_trick_spare[0], &game.bela_trick_spare[1], &game.bela_trump_plan[1]};
  Ptr rating[6] = {&game.trick_no,        &game.bela_rating_human, &game.bela_chooser[0],
                   &game.bela_chooser[1], &game.bela_first_bidder, &game.bela_rating_spare};
  Ptr melded[6] = {&game.bela_suit_melded[0],   &game.bela_suit_melded[1],
                   &game.bela_suit_melded[2],   &game.bela_suit_melded[3],
                   &game.bela_pending_melds[0], &game.bela_pending_melds[1]};
  for (int k = 0; k < 6; ++k) {
    f(*trick[k]);
    f(*rating[k]);
    f(*melded[k]);
  }
  f(game.bela_meld_totals[0]);
  f(game.bela_meld_totals[1]);
  for (int k = 0; k < 20; ++k) f(game.bt_talon_list[k]);
  f(game.deal_phase);
  f(game.advance_flag);
  f(game.play_mode);
  f(game.leader);
  f(game.bela_games_won[0]);
  f(game.bela_games_won[1]);
  f(game.bela_ai_level);
  f(game.seven_exchange);
  f(game.meld_rows);
  f(game.bela_bela_pending);
  f(game.bela_upcard_suit);
  f(game.bela_bid_taken);
  f(game.bela_meld_choice);
  f(game.bela_meld_suit);
  f(game.bela_bid_stage);
  f(game.bela_melds_scored);
  f(game.bela_meld_list_on);
  f(game.bela_meld_owner);
  f(game.bela_hanging);
  f(game.bela_bid_threshold);
  f(game.bela_round2_mark);
  f(game.bela_lead_result);
  f(game.bela_saved_meld);
  f(game.bela_card_played);
  f(game.sound_on);
  f(game.game_speed);
  f(game.save_pad);
}

bool in(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// A packed holding is valid when its weights are a sum of distinct weights and its count code
// counts exactly those low cards plus the two tops.
bool valid_holding(int w, int c, int& mask) {
  if (!in(w, 0, 333) || !in(c, 0, 27)) return false;
  const int digits[6] = {w % 2,          (w % 10) / 2,    (w % 20) / 10,
                         (w % 100) / 20, (w % 200) / 100, w / 200};
  int rebuilt = 0, low = 0;
  mask = 0;
  for (int p = 0; p < 6; ++p) {
    if (digits[p] > 1) return false;
    if (digits[p]) {
      rebuilt += kBtWeights[p];
      ++low;
      mask |= 1 << p;
    }
  }
  if (rebuilt != w || c % 7 != low) return false;
  if ((c % 14) / 7) mask |= 1 << 6;
  if (c / 14) mask |= 1 << 7;
  return true;
}

// The ranges of the values: each in the table it indexes or among the codes play writes.
std::string check_ranges(const GameState& g) {
  if (!(in(g.led_suit, 0, 3) || g.led_suit == 5 || g.led_suit == 6)) return "the led suit";
  if (!(in(g.trump_suit, 0, 3) || g.trump_suit == 5)) return "the trump suit";
  if (!in(g.deal_no, 0, 18)) return "the deal number";
  if (!in(g.deal_phase, 1, 8) || !in(g.advance_flag, 0, 1)) return "the phase of the deal";
  if (!in(g.play_mode, 1, 4)) return "the play mode";
  if (!in(g.leader, 0, 1)) return "the leader";
  if (!in(g.game_speed, 1, 1000)) return "the speed";
  if (!in(g.sound_on, 0, 1)) return "the sound setting";
  if (!in(g.bela_upcard_suit, 0, 3)) return "the up-card";
  for (int v : g.bela_score_sheet)
    if (!in(v, 0, 99999)) return "the score sheet";
  for (int v : g.bela_games_won)
    if (!in(v, 0, 99999)) return "the games won";
  if (!in(g.bela_hanging, -99999, 99999)) return "the hanging points";
  for (int v : g.bela_suit_marks)
    if (!in(v, -2, 3)) return "the suit marks";
  for (int v : g.bela_trump_plan)
    if (!in(v, 0, 2)) return "the trump plans";
  for (int v : g.bela_suit_melded)
    if (!in(v, 0, 1)) return "the melded suits";
  for (int v : g.bela_pending_melds)
    if (!in(v, 0, 9999)) return "the meld points";
  for (int v : g.bela_meld_totals)
    if (!in(v, 0, 9999)) return "the meld points";
  for (int v : g.trick_values)
    if (!in(v, -16, 16)) return "the trick";
  for (int v : g.bt_suit_analysis)
    if (!in(v, -99, 99)) return "the suit analysis";
  for (int k = 0; k < 8; ++k)
    if (!in(g.suit_codes[2][k], 0, 99) || !in(g.run_codes[k], 0, 99)) return "the melds";
  if (!in(g.bela_bela_pending, 0, 1) || !in(g.bela_bid_taken, 0, 1) ||
      !in(g.bela_round2_mark, 0, 1) || !in(g.bela_card_played, 0, 1))
    return "the flags";
  if (!in(g.bela_bid_stage, 0, 6) || !in(g.bela_bid_threshold, 0, 99) ||
      !in(g.trick_no, -9999, 9999) || !in(g.bela_rating_human, -9999, 9999) ||
      !in(g.bela_chooser[0], -9999, 9999) || !in(g.bela_chooser[1], -9999, 9999) ||
      !in(g.bela_first_bidder, 0, 2))
    return "the bidding";
  if (!in(g.meld_rows, 0, 400) || !in(g.bela_meld_list_on, 0, 400) ||
      !in(g.bela_meld_choice, 0, 30) || !in(g.bela_meld_suit, -10, 3) ||
      !in(g.bela_melds_scored, 0, 394) || !in(g.bela_meld_owner, 0, 9999) ||
      !in(g.bela_saved_meld, -1, 9999) || !in(g.bela_lead_result, -1, 7))
    return "the meld list";
  if (!in(g.seven_exchange, 0, 9)) return "the exchange";
  for (int k = 0; k < 20; ++k)
    if (!in(g.bt_talon_list[k], 0, 31)) return "the talon";
  return {};
}

// The cards of a packed holding as a mask of ids (bit id - 1); false when the holding is not
// one (weights that are not distinct weights, a count code that does not count them).
bool holding_ids(const GameState& g, int w, int c, int suit, uint32_t& ids) {
  int mask = 0;
  if (!valid_holding(w, c, mask)) return false;
  ids = 0;
  for (int p = 0; p < 8; ++p)
    if (mask & (1 << p)) ids |= 1u << (bt_card_id(g, suit, p) - 1);
  return true;
}

int bits(uint32_t v) {
  return __builtin_popcount(v);
}

// Every card in exactly one place. Where the places are depends on the moment of the deal:
// between deals nothing is held; while the bidding waits each hand holds six cards and the
// talon list the other twenty; once three more cards are dealt each hand holds nine, and the
// talon's first fourteen entries are the rest (its last six, the draws dealt to the hands, may
// name the trump seven a second time after an exchange); from the start of play the two shown
// cards and every card put on the table count as played, and the undealt talon (entries 2 to
// 13) is seen by nobody.
std::string check_cards(const GameState& g, bool bidding, bool dealt_nine, bool playing) {
  uint32_t hand[2] = {}, played = 0;
  for (int s = 0; s < 4; ++s) {
    uint32_t ids[3];
    if (!holding_ids(g, g.suit_codes[0][s], g.suit_codes[0][4 + s], s, ids[0]) ||
        !holding_ids(g, g.suit_codes[1][s], g.suit_codes[1][4 + s], s, ids[1]) ||
        !holding_ids(g, g.bt_played_weights[s], g.bt_played_counts[s], s, ids[2]))
      return "the cards";
    if ((ids[0] & ids[1]) || (ids[0] & ids[2]) || (ids[1] & ids[2]))
      return "the cards (one card twice)";
    hand[0] |= ids[0];
    hand[1] |= ids[1];
    played |= ids[2];
  }
  for (int k = 0; k < 20; ++k)
    if (!in(g.bt_talon_list[k], 0, 31)) return "the talon";
  auto talon = [&](int from, int to, uint32_t& out) {
    out = 0;
    for (int k = from; k <= to; ++k) {
      const uint32_t bit = 1u << g.bt_talon_list[k];
      if (out & bit) return false;
      out |= bit;
    }
    return true;
  };
  const uint32_t all = 0xffffffffu;
  if (!bidding && !dealt_nine && !playing) {
    if (hand[0] || hand[1] || played) return "cards held between deals";
    return {};
  }
  const int want = bidding ? 6 : 9;
  uint32_t rest = 0;
  if (bidding || !playing) {
    if (played) return "cards played before the play";
    if (!talon(0, bidding ? 19 : 13, rest)) return "the talon (a card listed twice)";
    if (bits(hand[0]) != want || bits(hand[1]) != want) return "the hands";
    if ((hand[0] | hand[1]) & rest || (hand[0] | hand[1] | rest) != all)
      return "the talon (a card in two places)";
    return {};
  }
  if (!talon(2, 13, rest)) return "the talon (a card listed twice)";
  if ((hand[0] | hand[1] | played) & rest || (hand[0] | hand[1] | played | rest) != all)
    return "the talon (a card in two places)";
  // The shown cards were counted as played when the play began.
  if (!(played >> g.bt_talon_list[0] & 1) || !(played >> g.bt_talon_list[1] & 1))
    return "the shown cards";
  if (!in(g.trick_no, 0, 8)) return "the trick number";
  const bool on_table = g.trick_values[0] != 0 && g.leader == 0;
  if (bits(hand[1]) != 9 - g.trick_no || bits(hand[0]) != 9 - g.trick_no - (on_table ? 1 : 0))
    return "the hands";
  return {};
}

} // namespace

std::string bela_check_state(const GameState& g) {
  std::string bad = check_ranges(g);
  if (!bad.empty()) return bad;
  // Which phases meet which flags is what play reaches: True game and Sharper stop in the
  // bidding (round 1 waits with phase 3, both passed with 5 and the flag, round 2 with 6), in
  // phase 7 for the seven exchange or the meld list (one at a time), and in trick play (8);
  // Demo and Test bid, exchange and declare within the deal's click and stop only in trick play.
  // Between deals the settled deal waits with phase 1 and the flag, the deal button with 2.
  const int ph = g.deal_phase, fl = g.advance_flag;
  const bool asked = g.play_mode == MODE_TRUE || g.play_mode == MODE_SHARPER;
  const bool between = (ph == 1 && fl == 1) || (ph == 2 && fl == 0);
  const bool bidding =
      asked && ((ph == 3 && fl == 0) || (ph == 5 && fl == 1) || (ph == 6 && fl == 0));
  const bool exchange = asked && ph == 7 && fl == 0 && g.seven_exchange != 0 && g.meld_rows == 0;
  const bool listing = asked && ph == 7 && fl == 0 && g.seven_exchange == 0 && g.meld_rows >= 3;
  const bool tricks = ph == 8 && fl == 0 && g.seven_exchange == 0 && g.meld_rows == 0;
  if (!between && !bidding && !exchange && !listing && !tricks) return "the phase of the deal";
  if (!between && !in(g.trump_suit, 0, 3)) return "the trump suit";
  if (bidding && (g.seven_exchange != 0 || g.meld_rows != 0)) return "the bidding";
  bad = check_cards(g, bidding, exchange, listing || tricks);
  if (!bad.empty()) return bad;
  if (exchange) {
    // The offer names the human's trump seven, and only the up-card's suit offers one.
    const int t = g.trump_suit;
    if (t != g.bela_upcard_suit || !bt_holds(g.suit_codes[1][t], g.suit_codes[1][4 + t], 0) ||
        g.bt_talon_list[1] == t * 8)
      return "the exchange";
  }
  if (listing || tricks) {
    // The computer leads at once whenever the lead is its own: its card lies on the table,
    // among the played cards, and names the led suit.
    if (g.leader == 0) {
      if (g.trick_values[0] == 0) return "the computer's lead is missing from the table";
      const bool trump = g.led_suit == g.trump_suit;
      if (!in(g.led_suit, 0, 3) || !in(g.trick_values[0], trump ? 9 : 1, trump ? 16 : 8))
        return "the card on the table";
      const int p = (g.trick_values[0] - 1) % 8;
      if (!bt_holds(g.bt_played_weights[g.led_suit], g.bt_played_counts[g.led_suit], p))
        return "the card on the table";
    }
  }
  // The hand lists show exactly the held cards, each once.
  for (int side = 0; side < 2; ++side) {
    int n = 0;
    for (int su = 0; su < 4; ++su) n += bt_cards_in(g.suit_codes[side][4 + su]);
    const int* list = bt_hand_list(g, side);
    for (int k = 0; k < n && k < 9; ++k) {
      const int id = list[k];
      if (!bt_valid_card(id)) return "the hand lists";
      const int su = bt_card_suit(id);
      if (!bt_holds(g.suit_codes[side][su], g.suit_codes[side][4 + su], bt_card_pos(g, id)))
        return "the hand lists";
      for (int j = 0; j < k; ++j)
        if (list[j] == id) return "the hand lists";
    }
  }
  // The totals are the sum of the finished deals' rows (a full sheet drops its oldest row,
  // whose points stay in the totals); the rows after the current one are empty.
  for (int side = 0; side < 2; ++side) {
    int sum = 0;
    for (int r = 0; r < g.deal_no; ++r) sum += g.bela_score_sheet[2 * r + side];
    const int t = g.bela_score_sheet[38 + side];
    if (g.deal_no < 18 ? t != sum : t < sum) return "the totals";
    for (int r = g.deal_no + 1; r < 19; ++r)
      if (g.bela_score_sheet[2 * r + side] != 0) return "the score sheet";
    // A full sheet may keep the last deal's row where the next would go.
    if (between && g.deal_no < 18 && g.bela_score_sheet[2 * g.deal_no + side] != 0)
      return "the score sheet";
  }
  return {};
}

std::string bela_save_values(const GameState& game) {
  return save_integers_text([&](auto&& f) { visit_fields(game, f); });
}

SaveResult bela_save_game(GameState& game, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w+");
  if (!f) return SaveResult::failure("The game could not be saved to " + path + ".");
  const std::string text = bela_save_values(game);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok) return SaveResult::failure("The game could not be saved to " + path + ".");
  if (game.form) bela_repaint(game);
  return SaveResult::success();
}

namespace {

// Earlier versions let the computer count a whole suit outside both hands as played, the
// undealt talon included. A save of theirs in trick play keeps that: its played tallies of such
// a suit are every card not in a hand. Those undealt cards go back to the talon, where they are,
// so that the game reads back and plays on as it would now.
void mend_counted_talon(GameState& g) {
  if (g.deal_phase != 7 && g.deal_phase != 8) return;
  if (!in(g.trump_suit, 0, 3)) return;
  for (int s = 0; s < 4; ++s) {
    int w = g.bt_played_weights[s], c = g.bt_played_counts[s];
    bool whole = true;
    for (int p = 0; p < 8 && whole; ++p)
      whole = bt_holds(w, c, p) || bt_holds(g.suit_codes[0][s], g.suit_codes[0][4 + s], p) ||
              bt_holds(g.suit_codes[1][s], g.suit_codes[1][4 + s], p);
    if (!whole) continue;
    for (int k = 2; k < 14; ++k) {
      const int id = g.bt_talon_list[k] + 1;
      if (bt_card_suit(id) != s) continue;
      const int p = bt_card_pos(g, id);
      if (bt_holds(w, c, p)) bt_sub_pos(w, c, p);
    }
    g.bt_played_weights[s] = w;
    g.bt_played_counts[s] = c;
  }
}

} // namespace

std::string bela_apply_values(GameState& g, const std::vector<int>& values) {
  if (values.size() != static_cast<size_t>(kBelaSaveValues)) return "the number of values";
  size_t i = 0;
  visit_fields(g, [&](int& v) { v = values[i++]; });
  const std::string bad = check_ranges(g);
  if (!bad.empty()) return bad;
  for (int k = 0; k < 20; ++k) g.bt_stock_list[19 - k] = g.bt_card_ids[g.bt_talon_list[k]];
  for (int side = 0; side < 2; ++side) {
    int* list = bt_hand_list(g, side);
    for (int k = 0; k < 14; ++k) list[k] = 0;
    bela_build_hand_list(g, side, 9);
  }
  if (g.leader == 0 && g.trick_values[0] > 0 && in(g.led_suit, 0, 3))
    g.bt_hand_list0[9] = bt_card_id(g, g.led_suit, (g.trick_values[0] - 1) % 8);
  mend_counted_talon(g);
  return bela_check_state(g);
}

SaveResult bela_load_game(GameState& game, const std::string& path) {
  std::vector<int> values;
  std::string why;
  if (!read_save_integers(path, kBelaSaveValues, "Bela", 16384, true, values, why))
    return SaveResult::failure(why);
  return load_checked(game, "Bela", [&](GameState& g) { return bela_apply_values(g, values); });
}
