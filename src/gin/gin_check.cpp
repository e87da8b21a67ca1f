// The one check of Gin Rummy's whole state between two clicks: values in range first (so that
// nothing after them indexes or adds out of range), then the cards, then the phase and its
// flags, then the scores. The reader refuses a file that fails it; the play-throughs run it
// after every click, so every state that play leaves behind passes.
#include <string>

#include "gin/gin_internal.h"

namespace {

bool gin_within(int v, int lo, int hi) {
  return lo <= v && v <= hi;
}

bool gin_is_card(const SuitRank& s) {
  return gin_within(s.suit, 0, 3) && gin_within(s.rank, 0, 12);
}

bool gin_is_empty(const SuitRank& s) {
  return s.suit == -1 && s.rank == -1;
}

} // namespace

std::string gin_check_values(const GameState& g) {
  for (int row = 0; row <= 4; ++row)
    for (const auto& s : g.seat_cards[row])
      if (!gin_is_card(s) && !gin_is_empty(s)) return "a card of the computer's rows is not a card";
  for (int slot = 0; slot <= 10; ++slot)
    if (!gin_is_card(g.human_cards[slot]) && !gin_is_empty(g.human_cards[slot]))
      return "a card of your hand is not a card";
  for (int slot = 0; slot < 52; ++slot)
    if (!gin_is_card(g.card_slots[slot]) && !gin_is_empty(g.card_slots[slot]))
      return "a card of the discard pile is not a card";
  for (const auto& s : g.board_cards)
    if (!gin_is_card(s) && !gin_is_empty(s)) return "a card of the stock is not a card";
  if (!gin_within(g.gin_draw_source, 0, 2)) return "the draw source is out of range";
  if (g.gin_phase != 0 && g.gin_phase != 2 && g.gin_phase != 5)
    return "the phase is out of range (" + std::to_string(g.gin_phase) + ")";
  if (!gin_within(g.gin_draw_count, 0, 30)) return "the draw count is out of range";
  if (!gin_within(g.gin_upcard_offer, 0, 1)) return "the up-card offer is out of range";
  if (!gin_within(g.gin_first_player, 0, 1)) return "the first player is out of range";
  if (!gin_within(g.gin_knock_flag, 0, 1)) return "the knock is out of range";
  if (!gin_within(g.gin_result_kind, 0, 6)) return "the kind of result is out of range";
  if (!gin_within(g.gin_hand_no, 0, kGinHandSlots - 1)) return "the hand number is out of range";
  if (!gin_within(g.gin_game_no, 0, kGinGameSlots - 1)) return "the game number is out of range";
  // The marks and run summaries Gin Rummy reads; the other analyser entries and the poker
  // values the file carries along are the poker table's business.
  for (int row : {0, 4, 5})
    for (int slot = 0; slot < 10; ++slot)
      if (!gin_within(g.pairs.marks[row][slot], 0, 12) ||
          !gin_within(g.straights.marks[row][slot], 0, 12))
        return "a meld mark is out of range";
  for (int v : g.straights.cat)
    if (!gin_within(v, -1000, 1000)) return "a run summary is out of range";
  for (const auto& side : g.gin_history)
    for (int v : side)
      if (!gin_within(v, -1000000, 1000000)) return "a score is out of range";
  for (int i = 0; i < 6; ++i)
    if (!gin_within(g.gin_wins[i], 0, 1000000) || !gin_within(g.gin_tallies[i], 0, 1000000))
      return "a count of hands, games, matches or laid-off points is out of range";
  return {};
}

namespace {

// Which phases meet which flags, as play leaves them between clicks (the play-throughs reach
// every one of these and no other):
// - phase 0: the human is offered the first up-card; nothing drawn, nothing knocked, the stock
//   untouched (the computer's own decision on the up-card runs inside the click that deals);
// - phase 2: play; the draw count is 0 only while the human holds the up-card just taken;
// - phase 5: a result on view, nothing held; its kind is known.
// The offer of the up-card outlives the take: it stands until the human's next draw, so it
// is still up after the human's first discard (draw count 1) and the computer's answer, a
// knock in that answer included. It never stands once a second card has left the stock.
std::string gin_check_flow(const GameState& g) {
  const int phase = g.gin_phase, dc = g.gin_draw_count, ds = g.gin_draw_source;
  if (phase == 0) {
    if (ds != 0) return "a card is held before the up-card is decided";
    if (dc != 0) return "the stock is drawn from before the up-card is decided";
    if (g.gin_upcard_offer != 1) return "nobody is offered the up-card";
    if (g.gin_knock_flag != 0) return "a knock is pressed before the up-card is decided";
  }
  if (phase == 2 && dc == 0 && ds != 2) return "play goes on with the up-card undecided";
  if (phase == 5) {
    if (ds != 0) return "a card is held while a result is shown";
    if (g.gin_result_kind == 0) return "a result is shown without its kind";
  }
  if (g.gin_upcard_offer == 1 && phase != 0 && !(dc == 0 && ds == 2) && !(dc == 1 && ds == 0))
    return "the up-card is offered in the middle of play";
  return {};
}

// Hand slots of the current game: each credited hand scored for one side only, and the game
// totals are the sums of those hands (while the lists hold every hand of the game); the
// totals of earlier games stay below a match's 500.
std::string gin_check_scores(const GameState& g) {
  const int h = g.gin_hand_no, game_no = g.gin_game_no;
  if (h < kGinHandSlots - 1) {
    for (int side = 0; side < 2; ++side) {
      int sum = 0;
      for (int i = 0; i < h; ++i) sum += g.gin_history[side][kGinHandSlots + i];
      if (sum != g.gin_history[side][2 * kGinHandSlots + game_no])
        return "a game total is not the sum of its hands";
    }
    for (int i = 0; i < h; ++i) {
      const int pc = g.gin_history[0][kGinHandSlots + i], ph = g.gin_history[1][kGinHandSlots + i];
      if ((pc > 0) == (ph > 0) || pc < 0 || ph < 0) return "a hand scored for both sides or none";
    }
  }
  for (int side = 0; side < 2; ++side) {
    int match = 0;
    for (int i = 0; i < game_no; ++i) match += g.gin_history[side][2 * kGinHandSlots + i];
    if (match >= kGinMatchTarget) return "a match that was won goes on";
  }
  if (g.gin_phase == 5) {
    if (gin_kind_from_history(g, g.gin_result_kind) != g.gin_result_kind)
      return "the result shown does not fit the hand's scores";
  } else if (g.gin_wins[0] != 0 || g.gin_wins[5] != 0) {
    // The hands won are counted when a result is shown and cleared with the next deal.
    return "hands are counted as won in the middle of a hand";
  }
  return {};
}

} // namespace

std::string gin_check_cards(const GameState& g) {
  const int dc = g.gin_draw_count;
  if (!gin_within(dc, 0, 30)) return "the draw count is out of range";
  bool seen[52] = {};
  int count = 0;
  std::string why;
  auto add = [&](const SuitRank& s, const char* where) {
    if (!gin_is_card(s)) {
      if (why.empty()) why = std::string("a card is missing from ") + where;
      return;
    }
    const int code = gin_slot_code(s);
    if (seen[code]) {
      if (why.empty()) why = std::string("a card of ") + where + " is there twice";
      return;
    }
    seen[code] = true;
    ++count;
  };
  for (int i = 0; i < 10; ++i) add(g.seat_cards[0][i], "the computer's hand");
  // The computer draws and discards within one click: between clicks it holds ten.
  if (!gin_is_empty(g.seat_cards[0][10])) return "the computer holds an eleventh card";
  // While the human holds a drawn card it is one of its eleven; it is counted where it was
  // drawn from.
  int drawn = -1;
  if (g.gin_draw_source == 1 && gin_is_card(g.board_cards[dc]))
    drawn = gin_slot_code(g.board_cards[dc]);
  if (g.gin_draw_source == 2 && gin_is_card(g.card_slots[dc > 0 ? dc - 1 : 0]))
    drawn = gin_slot_code(g.card_slots[dc > 0 ? dc - 1 : 0]);
  if (g.gin_draw_source == 0 && !gin_is_empty(g.human_cards[10]))
    return "you hold an eleventh card without a draw";
  bool drawn_found = false;
  for (int i = 0; i < (g.gin_draw_source != 0 ? 11 : 10); ++i) {
    if (!drawn_found && drawn >= 0 && gin_is_card(g.human_cards[i]) &&
        gin_slot_code(g.human_cards[i]) == drawn) {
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

std::string gin_check_state(const GameState& g) {
  std::string why = gin_check_values(g);
  if (why.empty()) why = gin_check_cards(g);
  if (why.empty()) why = gin_check_flow(g);
  if (why.empty()) why = gin_check_scores(g);
  return why;
}
