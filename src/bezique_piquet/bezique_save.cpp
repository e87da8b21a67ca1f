// The Bezique save file: 184 blank-separated integers in a fixed order, then the message on the
// prompt line (older files end before it and still read). The reader checks the whole file,
// cards included, before it touches the game.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bezique_piquet/bezique.h"
#include "state/game_state.h"
#include "table/save_kit.h"
#include "table/services.h"

namespace {

// The file holds nine deal rows; later deals keep the last nine.
int first_saved_row(int deal_no) {
  return deal_no > 8 ? deal_no - 8 : 0;
}

// Calls f(int&) for every value of the file, in the file's order; `prompt`: with the message on
// the prompt line that newer files end with.
template <typename S, typename F> void visit(S& g, bool prompt, F&& f) {
  f(g.led_suit);
  f(g.trump_suit);
  f(g.deal_no);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 8; ++i) f(g.suit_codes[side][i]);
  f(g.bez_quartet_code);
  for (int i = 0; i < 3; ++i) f(g.bez_spare_codes[i]);
  for (int& v : g.bez_work_codes) f(v);
  for (int i = 3; i < 7; ++i) f(g.bez_spare_codes[i]);
  for (int& v : g.bp_played_weights) f(v);
  for (int& v : g.bp_played_counts) f(v);
  for (auto& side : g.bez_kvinta_declared)
    for (int& v : side) f(v);
  for (int& v : g.bez_decl_spare) f(v);
  for (auto& side : g.bez_marriages_declared)
    for (int& v : side) f(v);
  f(g.bez_bezique_declared[0]);
  f(g.bez_bezique_declared[1]);
  const int first = first_saved_row(g.deal_no);
  for (int r = 0; r < 9; ++r)
    for (int s = 0; s < 2; ++s) f(g.bez_sheet[first + r][s]);
  f(g.bez_totals[0]);
  f(g.bez_totals[1]);
  for (int i = 0; i < 12; ++i) {
    f(g.bp_suit_analysis[i]);
    f(g.bez_meld_counters[i]);
  }
  f(g.trick_no);
  f(g.bez_human_suit_counts[0]);
  f(g.bez_tricks_won[0]);
  f(g.bez_human_suit_counts[1]);
  f(g.bez_tricks_won[1]);
  f(g.bez_human_suit_counts[2]);
  f(g.bez_trick_spare);
  f(g.bez_human_suit_counts[3]);
  for (int side = 0; side < 2; ++side) {
    f(g.trick_values[side]);
    f(g.bez_declared_now[side]);
  }
  for (int& v : g.bez_talon_list) f(v);
  f(g.deal_phase);
  f(g.advance_flag);
  f(g.play_mode);
  f(g.leader);
  f(g.bez_games_won[0]);
  f(g.bez_games_won[1]);
  f(g.bez_reserved1);
  f(g.bez_turnup_seven);
  f(g.bez_meld_menu_open);
  f(g.bez_reserved2);
  f(g.bez_seven_offer);
  f(g.bez_click_acted);
  f(g.sound_on);
  f(g.game_speed);
  f(g.save_pad);
  if (prompt) f(g.prompt_code);
}

bool in(int v, int lo, int hi) {
  return lo <= v && v <= hi;
}

const char* const kGame = "Bezique";

// Ranges of everything but the cards, each naming the value that failed.
std::string check_ranges(const GameState& g) {
  SaveCheck c;
  c.that(in(g.led_suit, 0, 3) || g.led_suit == 5,
         "the led suit is out of range (" + std::to_string(g.led_suit) + ")");
  c.in("the trump suit", g.trump_suit, 0, 3);
  c.in("the deal number", g.deal_no, 0, kBezSheetRows - 1);
  c.that(g.bez_quartet_code == 0 ||
             (in(g.bez_quartet_code, 20, 90) && g.bez_quartet_code % 10 == 0),
         "the four-of-a-kind code is out of range");
  for (int side = 0; side < 2; ++side)
    for (int s = 0; s < 4; ++s) {
      c.in("a kvinta flag", g.bez_kvinta_declared[side][s], 0, 1);
      c.in("a marriage flag", g.bez_marriages_declared[side][s], 0, 2);
    }
  for (int v : g.bez_decl_spare) c.in("a spare declaration value", v, 0, 0);
  c.in("the computer's bezique flag", g.bez_bezique_declared[0], 0, 2);
  c.in("the human's bezique flag", g.bez_bezique_declared[1], 0, 2);
  for (const auto& row : g.bez_sheet)
    for (int v : row) c.in("a deal score", v, 0, 100000);
  c.in("the computer's total", g.bez_totals[0], 0, 1000000);
  c.in("the human's total", g.bez_totals[1], 0, 1000000);
  for (int i = 0; i < 12; ++i) {
    c.in("the computer's analysis", g.bp_suit_analysis[i], -63, 63);
    c.in("a meld counter", g.bez_meld_counters[i], 0, i < 8 ? 5 : 3);
  }
  c.in("the trick number", g.trick_no, 0, 32);
  c.in("the computer's tricks", g.bez_tricks_won[0], 0, 32);
  c.in("the human's tricks", g.bez_tricks_won[1], 0, 32);
  // Every check's values are worked out even after an earlier one failed: no int sums.
  c.that(static_cast<long long>(g.bez_tricks_won[0]) + g.bez_tricks_won[1] <= g.trick_no,
         "the tricks won do not add up");
  for (int v : g.bez_human_suit_counts) c.in("a suit count", v, 0, 8);
  for (int side = 0; side < 2; ++side) {
    c.in("a trick value", g.trick_values[side], -8, 16);
    c.in("a declaration flag", g.bez_declared_now[side], 0, 1);
  }
  for (int v : g.bez_talon_list) c.in("a stock card", v, 0, 31);
  c.in("the phase", g.deal_phase, 1, 3);
  c.in("the waiting flag", g.advance_flag, 0, 1);
  c.in("the play mode", g.play_mode, 1, 4);
  c.in("the leader", g.leader, 0, 1);
  c.in("the computer's games won", g.bez_games_won[0], 0, 1000000);
  c.in("the human's games won", g.bez_games_won[1], 0, 1000000);
  c.that(g.bez_turnup_seven == -1 || g.bez_turnup_seven == 3 || g.bez_turnup_seven == 6,
         "the seven-of-trumps state is out of range (" + std::to_string(g.bez_turnup_seven) + ")");
  c.in("the menu flag", g.bez_meld_menu_open, 0, 1);
  c.in("the click flag", g.bez_click_acted, 0, 1);
  const int offer = g.bez_seven_offer;
  c.that(in(offer, 0, 8) || (in(offer, 10, 80) && offer % 10 == 0),
         "the seven offer is out of range (" + std::to_string(offer) + ")");
  c.in("the sound setting", g.sound_on, 0, 1);
  c.in("the speed", g.game_speed, 1, kHighestSpeed);
  return c.why();
}

bool finished(const GameState& g) {
  return g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
}

// The cards each table slot holds after a restore, from the trick values.
int table_card(const GameState& g, int side) {
  const int v = g.trick_values[side];
  if (v == 0 || finished(g) || g.trick_no >= 32) return 0;
  if (side == 0 && g.leader != 0) return 0;
  if (side == 1 && !(g.leader == 1 && g.bez_meld_menu_open)) return 0;
  if (!in(g.led_suit, 0, 3)) return -1;
  const int pos = ((v < 0 ? -v : v) - 1) % 8;
  return bez_id(v > 8 ? g.trump_suit : g.led_suit, pos);
}

// The cards: hands rebuilt from the codes, every id twice over hands, table, played cards and
// the stock still to draw, hand sizes as the trick number wants them.
std::string check_cards(const GameState& g, int hands[2][14]) {
  int seen[33] = {};
  for (int side = 0; side < 2; ++side) {
    int n = 0;
    for (int s = 0; s < 4; ++s) {
      int copies[8];
      if (!bez_decode(g.suit_codes[side][s], g.suit_codes[side][4 + s], copies))
        return "a hand's codes are not a holding";
      for (int p = 7; p >= 0; --p)
        for (int c = 0; c < copies[p]; ++c) {
          if (n == 8) return "a hand holds more than eight cards";
          hands[side][n++] = bez_id(s, p);
          ++seen[bez_id(s, p)];
        }
    }
    const int table = table_card(g, side);
    if (table < 0) return "a card on the table has no suit";
    hands[side][9] = table;
    if (!finished(g)) {
      const int want = g.trick_no < 24 ? 8 : 32 - g.trick_no;
      if (n + (table ? 1 : 0) != want) return "a hand has the wrong number of cards";
    }
  }
  for (int s = 0; s < 4; ++s) {
    int copies[8];
    if (!bez_decode(g.bp_played_weights[s], g.bp_played_counts[s], copies))
      return "the played cards are not a holding";
    for (int p = 0; p < 8; ++p) seen[bez_id(s, p)] += copies[p];
  }
  for (int s = 0; s < 4; ++s) {
    int copies[8];
    if (!bez_decode(g.bez_work_codes[s], g.bez_work_codes[4 + s], copies))
      return "the declaration codes are not a holding";
  }
  const int drawn = (g.trick_no < 24 ? g.trick_no : 24) * 2;
  for (int i = drawn; i < 48; ++i) ++seen[g.bez_talon_list[47 - i] + 1];
  for (int id = 1; id <= 32; ++id)
    if (seen[id] != 2) return "the cards of the pack do not add up";
  if (g.bez_seven_offer != 0) {
    bool holds = false;
    for (int i = 0; i < 8; ++i) holds = holds || hands[1][i] == bez_id(g.trump_suit, BZ7);
    if (!holds || g.trick_no >= 24) return "the seven offer has no seven";
  }
  return {};
}

// What play makes of the phase, the flags, the table cards and the scores, checked on the
// game as it stands (hand lists and stock as well as the codes). Each rule is stated by what the
// flow reaches: a deal is dealt into phase 1 with the waiting flag, its first click makes it
// phase 2, trick play stays there until trick 32 or a total past 1000 settles the deal (phase 2
// with the flag), and the next click turns it into the score screen (phase 3, flag clear).
std::string check_play(const GameState& g) {
  const bool fin = finished(g);
  const int* h0 = g.bez_hand_list0;
  const int* h1 = g.bez_hand_list1;
  if (g.deal_phase == 1 && g.advance_flag != 1) return "a new deal does not wait for its click";
  if (g.deal_phase == 3 && g.advance_flag != 0) return "the score screen waits for a step";
  if (fin) {
    if (g.trick_no != 32 && g.bez_totals[0] <= 1000 && g.bez_totals[1] <= 1000)
      return "a deal is settled before its last trick";
    if (h0[9] != 0 || h1[9] != 0) return "a card lies on the table after the deal";
  } else {
    if (g.trick_no >= 32) return "the last trick is not settled";
    if (bez_standing(g, 0) > 1000 || bez_standing(g, 1) > 1000) return "a deal goes on past 1000";
    if (g.bez_tricks_won[0] + g.bez_tricks_won[1] != g.trick_no)
      return "the tricks won do not add up";
    // Whenever the computer is to lead, it has led at once: its card waits on the table.
    if (g.leader == 0 && h0[9] == 0) return "the computer's lead is not on the table";
    if (g.leader == 1 && h0[9] != 0) return "the computer's card lies on your lead";
  }
  if (g.deal_phase == 1 && (g.trick_no != 0 || bez_standing(g, 0) != g.bez_totals[0] ||
                            bez_standing(g, 1) != g.bez_totals[1]))
    return "a new deal has tricks or points";
  // Your card waits on the table only while the menu it opened is offered.
  if ((h1[9] != 0) != (g.bez_meld_menu_open != 0)) return "your card on the table has no menu";
  const bool manual = g.play_mode == MODE_TRUE || g.play_mode == MODE_SHARPER;
  if (g.bez_meld_menu_open &&
      (fin || !manual || g.leader != 1 || g.trick_no >= 24 || g.bez_tricks_won[1] <= 3))
    return "the declaration menu is open out of turn";
  if (g.bez_seven_offer != 0 && (fin || !manual)) return "the seven offer is out of turn";
  // The cards on the table are the ones a restore rebuilds from the trick values.
  for (int side = 0; side < 2; ++side) {
    const int id = bez_hand(g, side)[9];
    if (id != 0 && table_card(g, side) != id) return "a card on the table has another value";
  }
  // A side declares only after it has won four tricks.
  for (int side = 0; side < 2; ++side) {
    if (g.bez_tricks_won[side] > 3) continue;
    bool declared = g.bez_bezique_declared[side] != 0;
    for (int s = 0; s < 4; ++s)
      declared = declared || g.bez_kvinta_declared[side][s] || g.bez_marriages_declared[side][s];
    if (declared) return "a side declared before it won four tricks";
  }
  // The totals are the rows of the deals scored; the file keeps the last nine rows, so past
  // the ninth deal the rows it holds are a part of the totals.
  const int scored = fin ? g.deal_no : g.deal_no - 1;
  for (int side = 0; side < 2; ++side) {
    long long sum = 0;
    for (int r = 0; r < kBezSheetRows; ++r) {
      if (r > g.deal_no && g.bez_sheet[r][side] != 0) return "the score sheet has a later row";
      if (r <= scored) sum += g.bez_sheet[r][side];
    }
    if (g.deal_no <= 8 ? sum != g.bez_totals[side] : sum > g.bez_totals[side])
      return "the totals are not the sum of the deals";
    // A total past 1000 ended the game and cleared the sheet.
    if (g.bez_totals[side] - (fin ? g.bez_sheet[g.deal_no][side] : 0) > 1000)
      return "the game went on past 1000";
  }
  return {};
}

} // namespace

std::string bez_check_state(const GameState& game) {
  std::string bad = check_ranges(game);
  if (bad.empty() && !bez_prompt_code_valid(game.prompt_code)) bad = "the prompt message";
  if (bad.empty()) bad = bez_check_cards(game);
  if (bad.empty()) {
    // Hand sizes as the trick number wants them, and the seven offer's seven.
    int hands[2][14] = {};
    bad = check_cards(game, hands);
  }
  if (bad.empty()) bad = check_play(game);
  return bad;
}

SaveResult bez_write_save(GameState& game, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w+");
  if (!f) return SaveResult::failure("The file " + path + " could not be written.");
  bool ok = true;
  visit(game, true, [&](int& v) { ok = ok && std::fprintf(f, "%d ", v) > 0; });
  ok = std::fclose(f) == 0 && ok;
  if (!ok) return SaveResult::failure("The file " + path + " could not be written.");
  return SaveResult::success();
}

SaveResult bez_read_save(GameState& game, const std::string& path) {
  std::vector<int> values;
  std::string why;
  if (!read_save_integers(path, kBezSaveValuesWithPrompt, kGame, 16 * 1024, true, values, why)) {
    // An older file ends before the prompt line's message.
    std::string older_why;
    if (why.find("incomplete") == std::string::npos ||
        !read_save_integers(path, kBezSaveValues, kGame, 16 * 1024, true, values, older_why))
      return SaveResult::failure(why);
  }
  const bool prompt = values.size() == kBezSaveValuesWithPrompt;
  // deal_no decides where the sheet rows go, so it is checked first.
  SaveCheck first;
  if (!first.in("the deal number", values[2], 0, kBezSheetRows - 1))
    return damaged_save(kGame, first.why());
  return load_checked(game, kGame, [&](GameState& g) -> std::string {
    for (auto& row : g.bez_sheet) row[0] = row[1] = 0;
    size_t i = 0;
    visit(g, prompt, [&](int& v) { v = values[i++]; });
    // An older file shows the message of the moment it was saved at.
    if (!prompt) g.prompt_code = bez_phase_message(g);
    std::string bad = check_ranges(g);
    if (bad.empty() && !bez_prompt_code_valid(g.prompt_code)) bad = "the prompt message";
    int hands[2][14] = {};
    if (bad.empty()) bad = check_cards(g, hands);
    if (!bad.empty()) return bad;
    for (int side = 0; side < 2; ++side) {
      int* h = bez_hand(g, side);
      for (int k = 0; k < 14; ++k) h[k] = hands[side][k];
    }
    for (int k = 0; k < 48; ++k) g.bez_stock_list[47 - k] = g.bez_talon_list[k] + 1;
    g.bez_meld_in_hand = 0;
    // The game the file makes is one that play reaches.
    return bez_check_state(g);
  });
}
