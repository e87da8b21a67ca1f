// The Bezique save file: 184 blank-separated integers in a fixed order. The reader checks the
// whole file, cards included, before it touches the game.
#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bezique_piquet/bezique.h"
#include "state/game_state.h"

namespace {

// The values the file carries, by the names the game uses for them.
struct Image : BeziqueState {
  int led_suit = 0, trump_suit = 0, deal_no = 0;
  int suit_codes[3][8] = {};
  int trick_no = 0, trick_values[3] = {};
  int deal_phase = 0, advance_flag = 0, play_mode = 0, leader = 0;
  int sound_on = 0, game_speed = 0, save_pad = 0;
};

// The file holds nine deal rows; later deals keep the last nine.
int first_saved_row(int deal_no) {
  return deal_no > 8 ? deal_no - 8 : 0;
}

// Calls f(int&) for every value of the file, in the file's order.
template <typename S, typename F> void visit(S& g, F&& f) {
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
}

bool in(int v, int lo, int hi) {
  return lo <= v && v <= hi;
}

const char* const kNotBezique = "This file is not a Bezique saved game: ";

bool read_values(const std::string& path, std::vector<int>& values, std::string& why) {
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) {
    why = "File don't exist";
    return false;
  }
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= 16 * 1024)
    text.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    why = "The saved game could not be read.";
    return false;
  }
  if (text.size() > 16 * 1024) {
    why = std::string(kNotBezique) + "it is far too long.";
    return false;
  }
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) break;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    const std::string token = text.substr(i, j - i);
    i = j;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(token.c_str(), &end, 10);
    if (end == token.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
      why = std::string(kNotBezique) + "it holds \"" + token.substr(0, 20) +
            "\" where a number belongs.";
      return false;
    }
    if (values.empty() && v == -10) {
      why = "The saved file holds no game.";
      return false;
    }
    if (values.size() == static_cast<size_t>(kBezSaveValues)) {
      why = std::string(kNotBezique) + "it holds more values than one.";
      return false;
    }
    values.push_back(static_cast<int>(v));
  }
  if (values.size() != static_cast<size_t>(kBezSaveValues)) {
    why = "The saved game is incomplete: it holds " + std::to_string(values.size()) + " of " +
          std::to_string(kBezSaveValues) + " values.";
    return false;
  }
  return true;
}

// Ranges of everything but the cards.
std::string check_ranges(const Image& g) {
  if (!in(g.led_suit, 0, 3) && g.led_suit != 5) return "the led suit is out of range";
  if (!in(g.trump_suit, 0, 3)) return "the trump suit is out of range";
  if (!in(g.deal_no, 0, kBezSheetRows - 1)) return "the deal number is out of range";
  if (g.bez_quartet_code != 0 && !(in(g.bez_quartet_code, 20, 90) && g.bez_quartet_code % 10 == 0))
    return "the four-of-a-kind code is out of range";
  for (int side = 0; side < 2; ++side)
    for (int s = 0; s < 4; ++s) {
      if (!in(g.bez_kvinta_declared[side][s], 0, 1) || !in(g.bez_marriages_declared[side][s], 0, 2))
        return "a declaration flag is out of range";
    }
  for (int v : g.bez_decl_spare)
    if (v != 0) return "a declaration flag is out of range";
  if (!in(g.bez_bezique_declared[0], 0, 2) || !in(g.bez_bezique_declared[1], 0, 2))
    return "a declaration flag is out of range";
  for (const auto& row : g.bez_sheet)
    for (int v : row)
      if (!in(v, 0, 100000)) return "a score is out of range";
  if (!in(g.bez_totals[0], 0, 1000000) || !in(g.bez_totals[1], 0, 1000000))
    return "a total is out of range";
  for (int i = 0; i < 12; ++i) {
    if (!in(g.bp_suit_analysis[i], -63, 63)) return "the computer's analysis is out of range";
    if (!in(g.bez_meld_counters[i], 0, i < 8 ? 5 : 3)) return "a meld counter is out of range";
  }
  if (!in(g.trick_no, 0, 32)) return "the trick number is out of range";
  if (!in(g.bez_tricks_won[0], 0, 32) || !in(g.bez_tricks_won[1], 0, 32) ||
      g.bez_tricks_won[0] + g.bez_tricks_won[1] > g.trick_no)
    return "the tricks won do not add up";
  for (int v : g.bez_human_suit_counts)
    if (!in(v, 0, 8)) return "a suit count is out of range";
  for (int side = 0; side < 2; ++side) {
    if (!in(g.trick_values[side], -8, 16)) return "a trick value is out of range";
    if (!in(g.bez_declared_now[side], 0, 1)) return "a declaration flag is out of range";
  }
  for (int v : g.bez_talon_list)
    if (!in(v, 0, 31)) return "a stock card is not a card";
  if (!in(g.deal_phase, 1, 3) || !in(g.advance_flag, 0, 1)) return "the phase is out of range";
  if (!in(g.play_mode, 1, 4)) return "the play mode is out of range";
  if (!in(g.leader, 0, 1)) return "the leader is out of range";
  if (!in(g.bez_games_won[0], 0, 1000000) || !in(g.bez_games_won[1], 0, 1000000))
    return "a count of games won is out of range";
  if (g.bez_turnup_seven != -1 && g.bez_turnup_seven != 3 && g.bez_turnup_seven != 6)
    return "the seven-of-trumps state is out of range";
  if (!in(g.bez_meld_menu_open, 0, 1) || !in(g.bez_click_acted, 0, 1))
    return "a flag is out of range";
  const int offer = g.bez_seven_offer;
  if (!(in(offer, 0, 8) || (in(offer, 10, 80) && offer % 10 == 0)))
    return "the seven offer is out of range";
  if (!in(g.sound_on, 0, 1)) return "the sound setting is out of range";
  if (!in(g.game_speed, 1, kBpTopSpeed)) return "the speed is out of range";
  return {};
}

bool finished(const Image& g) {
  return g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
}

// The cards each table slot holds after a restore, from the trick values.
int table_card(const Image& g, int side) {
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
std::string check_cards(const Image& g, int hands[2][14]) {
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

template <typename D, typename S> void copy_fields(D& to, S& from) {
  std::vector<int*> dst;
  visit(to, [&](int& v) { dst.push_back(&v); });
  size_t i = 0;
  visit(from, [&](int& v) { *dst[i++] = v; });
}

} // namespace

SaveResult bez_write_save(GameState& game, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w+");
  if (!f) return SaveResult::failure("The file " + path + " could not be written.");
  bool ok = true;
  visit(game, [&](int& v) { ok = ok && std::fprintf(f, "%d ", v) > 0; });
  ok = std::fclose(f) == 0 && ok;
  if (!ok) return SaveResult::failure("The file " + path + " could not be written.");
  return SaveResult::success();
}

SaveResult bez_read_save(GameState& game, const std::string& path) {
  std::vector<int> values;
  std::string why;
  if (!read_values(path, values, why)) return SaveResult::failure(why);
  auto image = std::make_unique<Image>();
  // deal_no decides where the sheet rows go, so it is read first.
  image->deal_no = values[2];
  if (!in(image->deal_no, 0, kBezSheetRows - 1))
    return SaveResult::failure(std::string(kNotBezique) + "the deal number is out of range.");
  size_t i = 0;
  visit(*image, [&](int& v) { v = values[i++]; });
  why = check_ranges(*image);
  int hands[2][14] = {};
  if (why.empty()) why = check_cards(*image, hands);
  if (!why.empty()) return SaveResult::failure(std::string(kNotBezique) + why + ".");

  for (auto& row : game.bez_sheet) row[0] = row[1] = 0;
  game.deal_no = image->deal_no;
  copy_fields(game, *image);
  for (int side = 0; side < 2; ++side) {
    int* h = bez_hand(game, side);
    for (int k = 0; k < 14; ++k) h[k] = hands[side][k];
  }
  for (int k = 0; k < 48; ++k) game.bez_stock_list[47 - k] = game.bez_talon_list[k] + 1;
  game.bez_meld_in_hand = 0;
  return SaveResult::success();
}
