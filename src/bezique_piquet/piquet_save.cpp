// The Piquet save file: 332 blank-separated integers in a fixed order, then the values the
// order has no room for (the all-combined bonus, the carte blanche flags, the shown cards, the
// tenth deal and the lead memory) and the message on the prompt line. Older files without
// them, or without the message alone, still read.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bezique_piquet/piquet_internal.h"
#include "table/save_kit.h"

namespace {

// Reserved cells of the file, by their place in piq_save_reserved.
enum Reserved {
  kR1 = 0,          // R1..R6 at 0..5
  kWork = 6,        // the eight working values after the discard codes
  kTriple = 14,     // the reserved second values of the four triples (1..3)
  kAfterPoint = 17, // three values after the point; the third stays 0
  kCapot = 20,      // two values between the opened capot and the exchange pattern
};

// How much of the tail a file holds: none, the values up to the lead memory, or all of it.
enum Tail { kNoTail = 0, kFirstTail = 1, kFullTail = 2 };
constexpr size_t kFirstTailValues = 38;

// Calls f(int&) for every value of the file, in the file's order, with `tail` of the tail.
template <typename F> void visit(GameState& g, int tail, F&& f) {
  int* res = g.piq_save_reserved;
  f(g.led_suit);
  f(g.trump_suit);
  f(g.deal_no);
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 8; ++k) f(g.suit_codes[side][k]);
  for (int& v : g.piq_combinations) f(v);
  for (int& v : g.bp_played_weights) f(v);
  for (int& v : g.bp_played_counts) f(v);
  for (auto& row : g.unseen_estimate)
    for (int& v : row) f(v);
  for (auto& row : g.piq_discard_codes)
    for (int& v : row) f(v);
  for (int i = 0; i < 8; ++i) f(res[kWork + i]);
  for (int& v : g.piq_set_codes) f(v);
  for (int& v : g.piq_score_sheet) f(v);
  for (int i = 0; i < 12; ++i) f(g.bp_suit_analysis[i]);
  for (int i = 0; i < 4; ++i) {
    f(g.piq_exchange_counters[i / 2][i % 2]);
    f(i == 0 ? g.trick_no : res[kTriple + i - 1]);
    f(g.piq_human_suit_counts[i]);
  }
  for (int& v : g.trick_values) f(v);
  for (auto& row : g.piq_card_knowledge)
    for (int& v : row) f(v);
  for (int& v : g.piq_discard_marks) f(v);
  for (int& v : g.piq_talon_list) f(v);
  for (int i = 1; i < 64; ++i) f(g.top_pattern_class[i]);
  f(g.deal_phase);
  f(g.advance_flag);
  f(g.play_mode);
  f(g.leader);
  f(g.piq_games_won[0]);
  f(g.piq_games_won[1]);
  f(g.piq_sequence_winner);
  f(g.piq_set_winner);
  f(g.piq_declare_step);
  f(g.piq_refuse_set);
  f(g.piq_refuse_sequence);
  f(g.piq_card_played);
  f(g.sound_on);
  f(g.game_speed);
  f(g.piq_point_winner);
  f(g.piq_point_suit);
  for (int i = 0; i < 3; ++i) f(res[kAfterPoint + i]);
  f(g.piq_exchange_count[0]);
  f(g.piq_exchange_count[1]);
  f(g.piq_marks_made[1]);
  f(g.piq_marks_made[0]);
  f(g.piq_opened_capot);
  f(res[kCapot]);
  f(res[kCapot + 1]);
  f(g.piq_exchange_pattern);
  f(g.piq_partie_totals[0]);
  f(g.piq_partie_totals[1]);
  for (int i = 0; i < 6; ++i) f(res[kR1 + i]);
  f(g.piq_tricks_won[0]);
  f(g.piq_tricks_won[1]);
  f(res[kR1]);
  f(g.piq_cards_exchanged);
  f(g.save_pad);
  if (tail == kNoTail) return;
  f(g.piq_all_combined);
  f(g.piq_carte_blanche[0]);
  f(g.piq_carte_blanche[1]);
  for (int& v : g.piq_shown_cards) f(v);
  f(g.piq_tenth_deal[0]);
  f(g.piq_tenth_deal[1]);
  f(g.piq_lead_memory);
  if (tail == kFirstTail) return;
  f(g.prompt_code);
}

bool in(int v, int lo, int hi) {
  return lo <= v && v <= hi;
}

// A packed holding that names each card at most once.
bool valid_codes(int low, int count) {
  if (!in(low, 0, 333) || !in(count, 0, 27)) return false;
  int rebuilt = 0, lows = 0;
  for (int r = 0; r < 6; ++r)
    if (piq_holds(low, count, r)) {
      rebuilt += kPiqLowWeight[r];
      ++lows;
    }
  return rebuilt == low && count % 7 == lows && count / 14 <= 1;
}

bool all_in(const int* v, int n, int lo, int hi) {
  for (int i = 0; i < n; ++i)
    if (!in(v[i], lo, hi)) return false;
  return true;
}

// Ranges and the links between values that play relies on; empty when all hold.
std::string check_values(const GameState& g, int tail) {
  if (!in(g.led_suit, 0, 3)) return "the led suit";
  if (g.trump_suit != 12) return "the trump value";
  if (!in(g.deal_no, 0, 9)) return "the deal number";
  for (int s = 0; s < 4; ++s) {
    for (int side = 0; side < 2; ++side) {
      if (!valid_codes(g.suit_codes[side][s], g.suit_codes[side][4 + s])) return "a hand";
      if (!valid_codes(g.piq_discard_codes[side][s], g.piq_discard_codes[side][4 + s]))
        return "the discards";
      if (!in(g.unseen_estimate[side][s], 0, 333) || !in(g.unseen_estimate[side][4 + s], 0, 27))
        return "the estimate";
    }
    if (!valid_codes(g.bp_played_weights[s], g.bp_played_counts[s])) return "the cards played";
  }
  for (int v : g.piq_combinations)
    if (!in(v, 0, 909) || (v / 10) % 10 != 0) return "the sequences";
  for (int i = 0; i < 10; ++i) {
    const int c = g.piq_set_codes[i], k = i % 5 + 1;
    if (c != 0 && c != k && c != k * 10) return "the sets";
  }
  if (!all_in(g.piq_score_sheet, 20, 0, 99999)) return "the score sheet";
  if (!all_in(g.bp_suit_analysis, 8, 0, 12) || !all_in(g.bp_suit_analysis + 8, 4, -63, 63))
    return "the suit analysis";
  if (!all_in(&g.piq_exchange_counters[0][0], 4, 0, 99999)) return "the exchange counters";
  if (!in(g.trick_no, -1, 12)) return "the trick number";
  if (!all_in(g.piq_human_suit_counts, 4, 0, 12)) return "the suit counts";
  if (!in(g.trick_values[0], -8, 8) || g.trick_values[1] != 0) return "the trick on the table";
  if (!all_in(&g.piq_card_knowledge[0][0], 64, 0, 9999)) return "the card knowledge";
  if (!all_in(g.piq_discard_marks, 7, 0, 32)) return "the marked discards";
  for (int i = 7; i < 14; ++i) {
    const int m = g.piq_discard_marks[i];
    if (m != 0 && !((m % 10 == 3 || m % 10 == 4) && in(m / 10, 0, 7))) return "the marked discards";
  }
  bool talon[32] = {};
  for (int v : g.piq_talon_list) {
    if (!in(v, 0, 31) || talon[v]) return "the talon";
    talon[v] = true;
  }
  if (!all_in(g.top_pattern_class + 1, 63, 0, 6)) return "the balance classes";
  if (!in(g.deal_phase, 0, 12) || !in(g.advance_flag, 0, 1) || !in(g.play_mode, 1, 4) ||
      !in(g.leader, 0, 1))
    return "the phase of the deal";
  if (g.trick_no >= 0 ? !in(g.deal_phase, 5, 8) : (g.deal_phase > 6 && g.deal_phase < 10))
    return "the phase of the deal";
  if (!all_in(g.piq_games_won, 2, 0, 99999)) return "the games won";
  if (!in(g.piq_sequence_winner, -2, 1) || !in(g.piq_set_winner, -1, 1) ||
      !in(g.piq_declare_step, 0, 3) || !in(g.piq_refuse_set, 0, 2) ||
      !in(g.piq_refuse_sequence, 0, 2) || !in(g.piq_card_played, 0, 1))
    return "the declarations";
  SaveCheck settings;
  if (!settings.in("the sound setting", g.sound_on, 0, 1) ||
      !settings.in("the speed", g.game_speed, 1, kHighestSpeed))
    return settings.why();
  if (!(g.piq_point_winner == kPiqNoPoint || in(g.piq_point_winner, 0, 1)) ||
      !in(g.piq_point_suit, 0, 3))
    return "the point";
  const int e = g.piq_exchange_count[0], y = g.piq_exchange_count[1];
  if (!in(e, 0, 5) || !in(y, 0, 8) || e + y > 8 || !in(g.piq_marks_made[0], 0, 7) ||
      !in(g.piq_marks_made[1], 0, 7) || g.piq_marks_made[1] > e || g.piq_marks_made[0] > y)
    return "the exchange";
  if (!in(g.piq_opened_capot, 0, 1) || !in(g.piq_exchange_pattern, 0, 999) ||
      !in(g.piq_cards_exchanged, 0, 8))
    return "the exchange";
  if (!all_in(g.piq_partie_totals, 2, 0, 99999)) return "the partie totals";
  const int won = g.piq_tricks_won[0] + g.piq_tricks_won[1];
  if (!all_in(g.piq_tricks_won, 2, 0, 12) || won != (in(g.trick_no, 0, 11) ? g.trick_no : 0))
    return "the tricks won";
  if (tail == kFullTail && !piq_prompt_code_valid(g.prompt_code)) return "the prompt message";
  if (tail != kNoTail) {
    if (!in(g.piq_all_combined, 0, 2) || !all_in(g.piq_carte_blanche, 2, 0, 1) ||
        !all_in(g.piq_shown_cards, 32, 0, 2) || !all_in(g.piq_tenth_deal, 2, 0, 99999) ||
        !in(g.piq_lead_memory, 0, 2))
      return "the values after the score";
  }
  // The totals are the sum of the deals already scored; later rows are empty.
  const int scored = g.trick_no == 12 ? g.deal_no : g.deal_no - 1;
  for (int side = 0; side < 2; ++side) {
    int sum = 0;
    for (int d = 0; d <= 9; ++d) {
      const int v = d == 9 ? g.piq_tenth_deal[side] : g.piq_score_sheet[d * 2 + side];
      if (d > g.deal_no && v != 0) return "the score sheet";
      if (d <= scored) sum += v;
    }
    if (sum != g.piq_score_sheet[18 + side]) return "the score sheet";
  }
  return {};
}

const char* const kGame = "Piquet";
constexpr size_t kPiqFileMax = 16 * 1024;

// Reads the file's numbers: the full file, or an older one with less of the tail; false with
// the reason when it is none of them.
bool read_numbers(const std::string& path, std::vector<int>& out, std::string& why) {
  const size_t full = static_cast<size_t>(kPiqSaveValues + kPiqSaveExtra);
  if (read_save_integers(path, full, kGame, kPiqFileMax, true, out, why)) return true;
  if (why.find("incomplete") == std::string::npos) return false;
  std::string older_why;
  for (size_t older : {static_cast<size_t>(kPiqSaveValues) + kFirstTailValues,
                       static_cast<size_t>(kPiqSaveValues)})
    if (read_save_integers(path, older, kGame, kPiqFileMax, true, out, older_why)) return true;
  return false;
}

} // namespace

std::string piq_check_cards(const GameState& g) {
  // Every card lies in exactly one of the hands, the tricks and the discards; the talon cards
  // nobody took make up the rest of the pack.
  int where[32] = {};
  auto mark_codes = [&](int low, int count, int s) {
    for (int r = 0; r < 8; ++r)
      if (piq_holds(low, count, r)) ++where[s * 8 + r];
  };
  for (int s = 0; s < 4; ++s) {
    for (int side = 0; side < 2; ++side) {
      mark_codes(g.suit_codes[side][s], g.suit_codes[side][4 + s], s);
      mark_codes(g.piq_discard_codes[side][s], g.piq_discard_codes[side][4 + s], s);
    }
    mark_codes(g.bp_played_weights[s], g.bp_played_counts[s], s);
  }
  bool talon[32] = {};
  for (int v : g.piq_talon_list)
    if (v >= 0 && v < 32) talon[v] = true;
  for (int i = 0; i < 32; ++i) {
    if (where[i] > 1) return "a card is in two places";
    if (where[i] == 0 && !talon[i]) return "a card is missing";
  }
  int held[2] = {};
  for (int side = 0; side < 2; ++side)
    for (int s = 0; s < 4; ++s) held[side] += piq_count_cards(g.suit_codes[side][4 + s]);
  const int t = g.trick_no;
  const bool computer_card = g.leader == 0 && g.trick_values[0] > 0 && in(t, 0, 11);
  const int expect = t < 0 ? 12 : 12 - t;
  if (held[1] != expect || held[0] != expect - (computer_card ? 1 : 0))
    return "the hands do not fit the tricks played";
  if (g.trick_values[0] != 0 && !computer_card) return "the trick on the table";
  if (computer_card) {
    const int s = g.led_suit, r = g.trick_values[0] - 1;
    if (!piq_holds(g.bp_played_weights[s], g.bp_played_counts[s], r))
      return "the trick on the table";
  }
  return {};
}

namespace {

// The talon and the exchange: the talon cards are taken in their drawing order (the elder's
// part first), so the first `piq_cards_exchanged` of them are in play and the rest still lie in
// the talon, held by nobody; each card taken replaced one discard.
std::string check_talon(const GameState& g) {
  const int taken = g.piq_cards_exchanged;
  for (int i = taken; i < 8; ++i) {
    const int c = g.piq_talon_list[7 - i];
    const int s = c / 8, r = c % 8;
    bool placed = piq_holds(g.bp_played_weights[s], g.bp_played_counts[s], r);
    for (int side = 0; side < 2; ++side)
      placed = placed || piq_holds(g.suit_codes[side][s], g.suit_codes[side][4 + s], r) ||
               piq_holds(g.piq_discard_codes[side][s], g.piq_discard_codes[side][4 + s], r);
    if (placed) return "a card still in the talon is in play";
  }
  int discards = 0;
  for (int side = 0; side < 2; ++side)
    for (int s = 0; s < 4; ++s) discards += piq_count_cards(g.piq_discard_codes[side][4 + s]);
  if (discards != taken) return "the discards do not match the cards taken from the talon";
  // The exchange is over once the tricks begin: both counts taken.
  if (g.trick_no >= 0 && taken != g.piq_exchange_count[0] + g.piq_exchange_count[1])
    return "the cards taken do not match the exchange";
  return {};
}

// The phase and the trick as play reaches them together (read from the dispatcher and the
// trick step): trick play is phase 7; after trick 12 the deal waits in 7 with the flag and then
// in 8 for the next-deal picture; before the first trick no phase of play is reached.
std::string check_phase(const GameState& g) {
  const int p = g.deal_phase, t = g.trick_no;
  if (p == 7 && g.advance_flag == 1 && t != 12) return "the deal is scored before its last trick";
  if (p == 8 && t != 12) return "the next deal is offered before the last trick";
  if (t == 12 && !(p == 8 || (p == 7 && g.advance_flag == 1)))
    return "the last trick is played and the deal goes on";
  if (p == 7 && g.advance_flag == 0 && !in(t, 0, 11)) return "trick play without a trick";
  // Before the exchange: the human elder's "Begin the Game" (True game and Sharper), and the
  // wait for the automatic exchange (Demo and Test); nothing is taken from the talon yet.
  const bool manual = g.play_mode == MODE_TRUE || g.play_mode == MODE_SHARPER;
  if ((p == 1 || p == 2) && !(manual && g.leader == 1 && t == -1 && g.piq_cards_exchanged == 0))
    return "the exchange is not open in its turn";
  if ((p == 12 || (p == 11 && !manual)) && !(!manual && t == -1 && g.piq_cards_exchanged == 0))
    return "the exchange is not open in its turn";
  // The question of how many: the human elder before any exchange, the human younger after
  // the computer elder's.
  if ((p == 3 || p == 4) &&
      !(manual && t == -1 &&
        g.piq_cards_exchanged == (g.leader == 1 ? 0 : g.piq_exchange_count[0])))
    return "the exchange question is out of turn";
  // The human elder's refusal labels come after both exchanges.
  if ((p == 10 || (p == 11 && manual)) &&
      !(manual && g.leader == 1 && t == -1 &&
        g.piq_cards_exchanged == g.piq_exchange_count[0] + g.piq_exchange_count[1]))
    return "the declarations wait out of turn";
  return {};
}

} // namespace

std::string piq_check_state(const GameState& game) {
  std::string bad = check_values(game, kFullTail);
  if (bad.empty()) bad = piq_check_cards(game);
  if (bad.empty()) bad = check_talon(game);
  if (bad.empty()) bad = check_phase(game);
  if (!bad.empty()) return bad;
  // The hand lists show the cards the codes hold, in their order, and the computer's card on
  // the table is the one the trick values name.
  for (int side = 0; side < 2; ++side) {
    int n = 0;
    for (int s = 0; s < 4; ++s)
      for (int r = 7; r >= 0; --r)
        if (piq_holds(game.suit_codes[side][s], game.suit_codes[side][4 + s], r))
          if (game.piq_hand_list[side][n++] != s * 8 + r + 1) return "a hand list";
  }
  if (game.leader == 0 && game.trick_values[0] > 0 && in(game.trick_no, 0, 11) &&
      game.piq_hand_list[0][12] != game.led_suit * 8 + game.trick_values[0])
    return "the card on the table";
  return {};
}

SaveResult piq_write_save(GameState& game, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w+");
  if (!f) return SaveResult::failure("The file could not be created.");
  bool ok = true;
  visit(game, kFullTail, [&](int& v) { ok = ok && std::fprintf(f, "%d ", v) > 0; });
  ok = std::fclose(f) == 0 && ok;
  return ok ? SaveResult::success() : SaveResult::failure("The file could not be written.");
}

SaveResult piq_read_save(GameState& game, const std::string& path) {
  std::vector<int> values;
  std::string why;
  if (!read_numbers(path, values, why)) return SaveResult::failure(why);
  const size_t n = values.size();
  const int tail = n == static_cast<size_t>(kPiqSaveValues) ? kNoTail
                   : n == kPiqSaveValues + kFirstTailValues ? kFirstTail
                                                            : kFullTail;

  // The whole file is checked on a copy before the running game is touched.
  const SaveResult result = load_checked(game, kGame, [&](GameState& trial) -> std::string {
    // An older file: the values it lacks start empty, and the prompt line shows the phase's
    // message.
    trial.prompt_code = 0;
    if (tail == kNoTail) {
      trial.piq_all_combined = 0;
      trial.piq_carte_blanche[0] = trial.piq_carte_blanche[1] = 0;
      for (int& v : trial.piq_shown_cards) v = 0;
      trial.piq_tenth_deal[0] = trial.piq_tenth_deal[1] = 0;
      trial.piq_lead_memory = 0;
    }
    size_t k = 0;
    visit(trial, tail, [&](int& v) { v = values[k++]; });
    if (tail != kFullTail) trial.prompt_code = piq_phase_message(trial);
    std::string bad = check_values(trial, tail);
    if (bad.empty()) bad = piq_check_cards(trial);
    if (!bad.empty()) return bad;

    // The cards the file holds are sound: the lists and the talon are rebuilt from them.
    for (int side = 0; side < 2; ++side) {
      int* list = trial.piq_hand_list[side];
      for (int i = 0; i < 14; ++i) list[i] = 0;
      int n_held = 0;
      for (int s = 0; s < 4; ++s)
        for (int r = 7; r >= 0; --r)
          if (piq_holds(trial.suit_codes[side][s], trial.suit_codes[side][4 + s], r))
            list[n_held++] = s * 8 + r + 1;
    }
    if (trial.leader == 0 && trial.trick_values[0] > 0)
      trial.piq_hand_list[0][12] = trial.led_suit * 8 + trial.trick_values[0];
    trial.piq_trick_leader = trial.leader;
    for (int k2 = 0; k2 < 8; ++k2) trial.piq_stock_list[7 - k2] = trial.piq_talon_list[k2] + 1;
    for (int i = 0; i < 32; ++i) trial.piq_shuffle_deck[i] = i + 1;
    trial.table_closed = 0;
    // The hands are whole again: no talon card is on its way into a row.
    trial.piq_slot_marks[0] = trial.piq_slot_marks[1] = 0;
    // The game the file makes is one that play reaches.
    return piq_check_state(trial);
  });
  if (!result.ok) return result;
  piq_redraw(game, 0);
  return SaveResult::success();
}
