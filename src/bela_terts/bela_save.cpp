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
  Ptr rating[6] = {&game.trick_no,        &game.bela_rating_human,    &game.bela_chooser[0],
                   &game.bela_chooser[1], &game.bela_first_bidder,   &game.bela_rating_spare};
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

// Checks the values read into `g`; empty when the game can go on from them.
std::string check(GameState& g) {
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
      !in(g.bela_chooser[0], -9999, 9999) || !in(g.bela_chooser[1], -9999, 9999))
    return "the bidding";
  if (!in(g.meld_rows, 0, 400) || !in(g.bela_meld_list_on, 0, 400) ||
      !in(g.bela_meld_choice, 0, 30) || !in(g.bela_meld_suit, -10, 3) ||
      !in(g.bela_melds_scored, 0, 394) || !in(g.bela_meld_owner, 0, 9999) ||
      !in(g.bela_saved_meld, -1, 9999) || !in(g.bela_lead_result, -1, 7))
    return "the meld list";
  if (!in(g.seven_exchange, 0, 9)) return "the exchange";

  // The cards: both hands and the played cards, never one card twice.
  int held[2] = {0, 0};
  for (int s = 0; s < 4; ++s) {
    int m[3];
    if (!valid_holding(g.suit_codes[0][s], g.suit_codes[0][4 + s], m[0]) ||
        !valid_holding(g.suit_codes[1][s], g.suit_codes[1][4 + s], m[1]) ||
        !valid_holding(g.bt_played_weights[s], g.bt_played_counts[s], m[2]))
      return "the cards";
    if ((m[0] & m[1]) || (m[0] & m[2]) || (m[1] & m[2])) return "the cards (one card twice)";
    held[0] += bt_cards_in(g.suit_codes[0][4 + s]);
    held[1] += bt_cards_in(g.suit_codes[1][4 + s]);
  }
  // The talon lists the deal's draws; after an exchange the seven stands in it twice.
  for (int k = 0; k < 20; ++k)
    if (!in(g.bt_talon_list[k], 0, 31)) return "the talon";
  const int s = g.deal_phase + g.advance_flag;
  const bool playing = g.deal_phase >= 7 && in(g.trump_suit, 0, 3);
  // While the human's seven exchange waits, trick play has not begun: both hands hold nine
  // cards and the trick number's cell still holds the computer's bid rating.
  if (playing && g.seven_exchange != 0) {
    if (held[0] != 9 || held[1] != 9) return "the hands";
  } else if (playing) {
    if (!in(g.trick_no, 0, 8)) return "the trick number";
    const bool on_table = g.leader == 0 && g.trick_values[0] != 0;
    if (held[1] != 9 - g.trick_no || held[0] != 9 - g.trick_no - (on_table ? 1 : 0))
      return "the hands";
    if (g.leader == 0 && g.trick_values[0] != 0 && g.deal_phase == 8) {
      if (!in(g.led_suit, 0, 3) || g.trick_values[0] < 1) return "the card on the table";
      const int p = (g.trick_values[0] - 1) % 8;
      if (bt_holds(g.suit_codes[0][g.led_suit], g.suit_codes[0][4 + g.led_suit], p) ||
          bt_holds(g.suit_codes[1][g.led_suit], g.suit_codes[1][4 + g.led_suit], p))
        return "the card on the table";
    }
  } else if (s >= 3 && s <= 6) {
    if (held[0] != 6 || held[1] != 6) return "the hands";
  } else if (held[0] > 9 || held[1] > 9) {
    return "the hands";
  }
  if (g.seven_exchange != 0) {
    // The offer names the human's trump seven, and only the up-card's suit offers one.
    const int seven = g.trump_suit * 8;
    if (!playing || g.trump_suit != g.bela_upcard_suit ||
        !bt_holds(g.suit_codes[1][g.trump_suit], g.suit_codes[1][4 + g.trump_suit], 0) ||
        g.bt_talon_list[1] == seven)
      return "the exchange";
  }
  return {};
}

} // namespace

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

SaveResult bela_load_game(GameState& game, const std::string& path) {
  std::vector<int> values;
  std::string why;
  if (!read_save_integers(path, kBelaSaveValues, "Bela", 16384, true, values, why))
    return SaveResult::failure(why);
  return load_checked(game, "Bela", [&](GameState& g) {
    size_t i = 0;
    visit_fields(g, [&](int& v) { v = values[i++]; });
    const std::string bad = check(g);
    if (!bad.empty()) return bad;
    for (int k = 0; k < 20; ++k) g.bt_stock_list[19 - k] = g.bt_card_ids[g.bt_talon_list[k]];
    for (int side = 0; side < 2; ++side) {
      int* list = bt_hand_list(g, side);
      for (int k = 0; k < 14; ++k) list[k] = 0;
      bela_build_hand_list(g, side, 9);
    }
    if (g.leader == 0 && g.trick_values[0] > 0 && in(g.led_suit, 0, 3))
      g.bt_hand_list0[9] = bt_card_id(g, g.led_suit, (g.trick_values[0] - 1) % 8);
    return std::string();
  });
}

std::string bela_check_cards(const GameState& game) {
  GameState& g = const_cast<GameState&>(game);
  int seen[33] = {};
  for (int side = 0; side < 2; ++side)
    for (int s = 0; s < 4; ++s)
      for (int p = 0; p < 8; ++p)
        if (bt_holds(g.suit_codes[side][s], g.suit_codes[side][4 + s], p))
          ++seen[bt_card_id(g, s, p)];
  for (int s = 0; s < 4; ++s)
    for (int p = 0; p < 8; ++p)
      if (bt_holds(g.bt_played_weights[s], g.bt_played_counts[s], p)) ++seen[bt_card_id(g, s, p)];
  for (int id = 1; id <= 32; ++id)
    if (seen[id] > 1) return "card " + std::to_string(id) + " is held twice";
  // The hand lists show exactly the held cards.
  for (int side = 0; side < 2; ++side) {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += bt_cards_in(g.suit_codes[side][4 + s]);
    const int* list = bt_hand_list(g, side);
    for (int k = 0; k < n && k < 9; ++k) {
      const int id = list[k];
      if (!bt_valid_card(id)) return "side " + std::to_string(side) + " list slot empty";
      const int s = bt_card_suit(id);
      if (!bt_holds(g.suit_codes[side][s], g.suit_codes[side][4 + s], bt_card_pos(g, id)))
        return "side " + std::to_string(side) + " lists card " + std::to_string(id) +
               " it does not hold";
      for (int j = 0; j < k; ++j)
        if (list[j] == id) return "side " + std::to_string(side) + " lists a card twice";
    }
  }
  // In trick play each hand holds its share: the human nine less the tricks played, the
  // computer one fewer while its lead lies on the table. (Until play begins the trick number's
  // cell holds the computer's bid rating.)
  const bool in_play = game.advance_flag == 0 && in(game.trump_suit, 0, 3) &&
                       (game.deal_phase == 8 || (game.deal_phase == 7 && game.seven_exchange == 0));
  if (in_play) {
    const bool on_table = game.leader == 0 && game.trick_values[0] != 0;
    for (int side = 0; side < 2; ++side) {
      int n = 0;
      for (int s = 0; s < 4; ++s) n += bt_cards_in(g.suit_codes[side][4 + s]);
      if (n != 9 - game.trick_no - (side == 0 && on_table ? 1 : 0))
        return "side " + std::to_string(side) + " holds " + std::to_string(n) + " cards at trick " +
               std::to_string(game.trick_no);
    }
  }
  return {};
}
