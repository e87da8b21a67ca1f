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

bool suit_or_none(int v) {
  return in(v, 0, 3) || v == 5;
}

bool read_values(const std::string& path, std::vector<int>& values, std::string& why) {
  return read_save_integers(path, kThouSaveValues, "Thousand", 16 * 1024, true, values, why);
}

std::string check_ranges(const GameState& g, int passed_mask) {
  if (!suit_or_none(g.led_suit) || !suit_or_none(g.trump_suit) || !suit_or_none(g.thou_prev_trump))
    return "a suit is out of range";
  if (!in(g.deal_no, 0, kThouSheetRows - 1)) return "the deal number is out of range";
  for (int v : g.thou_score_sheet)
    if (!in(v, -1000000, 1000000)) return "a score is out of range";
  for (int p = 0; p < 3; ++p) {
    const int v = g.trick_values[p];
    if (!in(v, -6, 12)) return "a card on the table is out of range";
    if (!in(g.thou_empty_deals[p], 0, 3) || !in(g.thou_barrel_deals[p], 0, 4))
      return "a count of deals is out of range";
    if (!in(g.thou_bids[p], -1000, 100000) || !in(g.thou_declared[p], -1000, 100000) ||
        !in(g.bid_limits[p], -1000, 100000) || !in(g.contracts[p], 0, 100000))
      return "a bid or contract is out of range";
    if (!in(g.thou_concessions[p], 0, 3)) return "a count of conceded deals is out of range";
  }
  for (int i = 0; i < 3; ++i) {
    if (!in(g.thou_talon_list[i], 0, 23)) return "a talon card is not a card";
    for (int k = 0; k < i; ++k)
      if (g.thou_talon_list[k] == g.thou_talon_list[i]) return "a talon card is there twice";
  }
  if (!in(g.deal_phase, 1, 8) || !in(g.advance_flag, 0, 1)) return "the phase is out of range";
  if (!in(g.play_mode, MODE_TRUE, MODE_SHARPER)) return "the play mode is out of range";
  if (!in(g.leader, 0, 2) || !in(g.thou_dealer, 0, 2) || !in(g.thou_trick_leader, 0, 2))
    return "a player number is out of range";
  if (!in(g.thou_win_without_barrel, 0, 1) || !in(g.thou_max_concessions, 2, 3) ||
      !(g.thou_barrel_point == 850 || g.thou_barrel_point == 870 || g.thou_barrel_point == 880 ||
        g.thou_barrel_point == 900))
    return "a setting is out of range";
  if (!in(g.thou_lead_kind, -1, 5)) return "the lead is out of range";
  if (!in(g.thou_passes, 0, 2) || !in(passed_mask, 0, 7)) return "the passes are out of range";
  const int marked = (passed_mask & 1) + (passed_mask >> 1 & 1) + (passed_mask >> 2 & 1);
  if (marked != g.thou_passes) return "the passes do not match who has passed";
  if (!in(g.thou_human_acted, 0, 3) || !in(g.sound_on, 0, 1) || !in(g.thou_deal_settled, 0, 1))
    return "a flag is out of range";
  // Speeding up passes 500: every speed the controls reach reads back.
  if (!in(g.game_speed, 1, kHighestSpeed)) return "the speed is out of range";
  return {};
}

} // namespace

std::string thou_check_deal(const GameState& g) {
  const std::string cards = thou_check_cards(g);
  if (!cards.empty()) return cards;
  int size[3];
  bool any = false;
  for (int p = 0; p < 3; ++p) {
    size[p] = thou_hand_size(g, p);
    any = any || size[p] > 0;
  }
  const int* tv = g.trick_values;
  const int played = (tv[0] != 0) + (tv[1] != 0) + (tv[2] != 0);
  const int phase = g.deal_phase, adv = g.advance_flag;
  if (!any) {
    if (phase > 2 || played > 0) return "the deal is over but the game goes on with it";
    return {};
  }
  auto sizes_are = [&](int a, int b, int c) {
    return size[0] == a && size[1] == b && size[2] == c;
  };
  if (!thou_talon_taken(g)) {
    if (!((phase == 2 && adv == 1) || (phase == 3 && adv == 0)))
      return "the auction is out of step";
    if (!sizes_are(7, 7, 7) || played > 0 || g.trump_suit != 5)
      return "the hands do not fit the auction";
    return {};
  }
  if (phase >= 3 && phase <= 5) {
    if (g.leader != 2 || g.play_mode == MODE_DEMO || g.play_mode == MODE_TEST || played > 0)
      return "cards are passed by a player who did not take the talon";
    const int stage = phase * 2 + adv;
    const bool ok = stage == 7 || stage == 8    ? sizes_are(7, 7, 10)
                    : stage == 9 || stage == 10 ? sizes_are(7, 8, 9)
                    : stage == 11               ? sizes_are(8, 8, 8)
                                                : false;
    if (!ok) return "the hands do not fit the cards passed";
    return {};
  }
  if (phase != 6 && phase != 7) return "the phase does not fit the cards in play";
  const int t = g.bid_limits[0];
  if (!in(t, 0, 7)) return "the trick count is out of range";
  for (int p = 0; p < 3; ++p)
    if (size[p] != 8 - t - (tv[p] != 0)) return "the hands do not fit the tricks played";
  if (g.leader != g.thou_trick_leader) return "the leader of the trick is out of step";
  for (int k = 0; k < 3; ++k) {
    const int p = (g.thou_trick_leader + k) % 3;
    if ((tv[p] != 0) != (k < played)) return "the cards on the table are out of turn";
  }
  if ((g.thou_trick_leader + played) % 3 != 2) return "the cards on the table are out of turn";
  if (played > 0 && (g.led_suit == 5 || tv[g.thou_trick_leader] < 0))
    return "the card led is out of range";
  for (int p = 0; p < 3; ++p)
    if (tv[p] > 6 && g.trump_suit == 5) return "a trump was played before there was one";
  int declarers = 0;
  for (int p = 0; p < 3; ++p) declarers += g.contracts[p] > 0;
  if (declarers > 1) return "more than one player has a contract";
  return {};
}

namespace {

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
    c.also(check_ranges(trial, mask));
    c.that(in(x.passed_mask, 0, 8 * kThouNotesLimit - 1) &&
               (notes == 0 || (notes & kThouNotesKnown)),
           "the notices beside the score sheet are out of range");
    for (int p = 0; p < 3; ++p)
      c.that((notes >> (kThouNoteBarrelShift + 2 * p) & 3) != 3,
             "a barrel picture beside the score sheet is out of range");
    c.that(prompt == 0 || thou_prompt_known(prompt), "the prompt line's message is unknown");
    c.that(in(x.games_won, 0, 999999999), "the games won are out of range");
    // A won game waits on its sheet for the next deal.
    c.that(in(trial.thou_winner, 0, 3) && (trial.thou_winner == 0 || trial.deal_phase == 1),
           "the winner is out of range");
    if (c.ok()) {
      int counts[4];
      for (int s = 0; s < 4; ++s) counts[s] = trial.thou_human_suit_counts[s];
      thou_count_human_suits(trial);
      for (int s = 0; s < 4; ++s)
        c.that(counts[s] == trial.thou_human_suit_counts[s], "your hand's suit counts are wrong");
    }
    c.also(thou_check_deal(trial));
    if (!c.ok()) return c.why();
    for (int p = 0; p < 3; ++p) {
      trial.thou_passed[p] = mask >> p & 1;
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
