// The Draw Poker save file: 437 blank-terminated tokens on one line, numbers and seven texts
// in a fixed order, then what the table shows of the seats (23 tokens that older files lack). The
// reader checks the whole file on a copy of the game before the game itself changes.
#include "poker/draw/dpoker_save.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/poker_save_text.h"
#include "state/game_state.h"
#include "table/save_kit.h"
#include "table/saves.h"

namespace {

// Stacks, stakes and plans stay below this, so that sums over six seats cannot overflow.
constexpr int kMoney = 100000000;
constexpr int kBig = 1000000;
// A real save is under 2 KiB; anything far larger is not one of ours.
constexpr size_t kMaxFileBytes = 64 * 1024;

// Calls num(v, lo, hi) for every number and text(SaveText) for every text of the file, in the
// file's order; lo..hi is the range a value read back must lie in.
template <typename Num, typename Txt> void visit_fields(GameState& g, Num&& num, Txt&& text) {
  auto card = [&](SuitRank& c) {
    num(c.suit, -1, 3);
    num(c.rank, -1, 12);
  };
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 5; ++i) card(g.seat_cards[s][i]);
  for (int i = 0; i < 5; ++i) card(g.human_cards[i]);
  for (int i = 0; i < 52; ++i) card(g.card_slots[i]);
  for (int& v : g.discard_list) num(v, -1, 4);
  for (int& v : g.draw_done) num(v, 0, 1);
  num(g.discard_count, 0, 5);
  // The replacement cards as one run of suit, rank, suit, ...: overlapping windows of five
  // numbers, so most numbers stand in the file more than once.
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      const int n = 2 * i + j;
      SuitRank& c = g.board_cards[n / 2];
      if (n % 2 == 0)
        num(c.suit, -1, 3);
      else
        num(c.rank, -1, 12);
    }
  num(g.table_phase, 0, 11);
  for (int s = 0; s < DPOKER_SEATS; ++s) num(g.cash[s], 0, kMoney);
  AnalisBasic* analysers[3] = {&g.pairs, &g.straights, &g.flushes};
  for (AnalisBasic* a : analysers)
    for (int h = 0; h < DPOKER_SEATS; ++h)
      for (int i = 0; i < 5; ++i) num(a->marks[h][i], -kBig, kBig);
  for (AnalisBasic* a : analysers)
    for (int h = 0; h < DPOKER_SEATS; ++h) num(a->cat[h], -kBig, kBig);
  for (AnalisBasic* a : analysers)
    for (int h = 0; h < DPOKER_SEATS; ++h) num(a->score[h], -kBig, kBig);
  for (int s = 0; s < 5; ++s) {
    // The computer players weigh their decisions by these tenths.
    num(g.profiles[s].style1, 0, 10);
    num(g.profiles[s].style2, 0, 10);
    num(g.profiles[s].style3, 0, 10);
  }
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    text(SaveText{g.bet_texts[s], sizeof g.bet_texts[s]});
    num(g.opp_selected[s], 0, 1);
    num(g.cards_drawn[s], -1, 5);
    num(g.opener_mark[s], 0, 3);
    num(g.seat_out[s], 0, 1);
  }
  for (int i = 0; i < 4; ++i) {
    num(g.free_seats[i], -1, 4);
    num(g.max_bet_choices[i], 0, kMoney);
    num(g.min_bet_choices[i], 0, kMoney);
  }
  num(g.initial_cash, 1, kMoney);
  num(g.raise_cap, 1, kMoney);
  num(g.big_blind, 1, kMoney);
  num(g.players, 2, DPOKER_SEATS);
  num(g.players_in, 1, DPOKER_SEATS);
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    num(g.last_action[s], -1, 20);
    num(g.to_act[s], 0, kCallOrFold);
    num(g.round_bets[s], 0, kMoney);
    num(g.folded[s], 0, 1);
    num(g.planned_bet[s], -kMoney, kMoney);
    num(g.planned_bet_late[s], -kMoney, kMoney);
  }
  num(g.turn_seat, 0, 5);
  num(g.bet_step, 0, kMoney);
  num(g.dealer, 0, 5);
  text(SaveText{g.player_name, sizeof g.player_name});
  num(g.last_raiser, 0, 5);
  num(g.bet_made, 0, 1);
}

// What the table shows beyond the fields above: the five seats' opponents, the choices of the
// options page beyond the first six, the cards each seat really took in the draw, the pot and
// the winnings of a finished hand. Files written before these were kept end without them.
template <typename Num, typename Txt> void visit_seating(GameState& g, Num&& num, Txt&& text) {
  for (int s = 0; s < 5; ++s) text(SaveText{g.profiles[s].name, sizeof g.profiles[s].name});
  for (int k = 6; k < 12; ++k) num(g.opp_selected[k], 0, 1);
  for (int& v : g.cards_taken) num(v, -1, 5);
  num(g.shown_pot, 0, kMoney);
  for (int s = 0; s < DPOKER_SEATS; ++s) num(g.pot_table[s].seat_won, 0, kMoney);
}
constexpr size_t kSeatingTokens = kDrawPokerTailTokens;

// A seated opponent is one of the twelve, and sits at one seat only.
std::string check_seating(const GameState& g) {
  for (int s = 0; s < 5; ++s) {
    if (g.seat_out[s] != 0) continue;
    bool known = false;
    for (const auto& name : g.opp_names)
      known = known || std::strcmp(name, g.profiles[s].name) == 0;
    if (!known) return "a seat's opponent is unknown";
    for (int t = 0; t < s; ++t)
      if (g.seat_out[t] == 0 && std::strcmp(g.profiles[t].name, g.profiles[s].name) == 0)
        return "an opponent sits at two seats";
  }
  return {};
}

bool valid_card(const SuitRank& c) {
  return (c.suit == -1 && c.rank == -1) || (c.suit >= 0 && c.rank >= 0);
}

// 5 when the row holds five cards, 0 when it is empty, -1 when it is torn.
int row_cards(const SuitRank* row) {
  int n = 0;
  for (int i = 0; i < 5; ++i) n += row[i].rank >= 0 ? 1 : 0;
  return n == 0 || n == 5 ? n : -1;
}

int utf8_chars(const char* text) {
  int n = 0;
  for (const char* p = text; *p; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
  return n;
}

// What the ranges alone cannot say: cards that are cards and held once, a draw that can find
// its replacement cards, a discard list the draw can follow, a table that can be played, stakes
// and winnings where play leaves them.
std::string check_table(const GameState& g) {
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 5; ++i)
      if (!valid_card(g.seat_cards[s][i])) return "a card is not a card";
  for (int i = 0; i < 5; ++i)
    if (!valid_card(g.human_cards[i])) return "a card is not a card";
  for (int i = 0; i < 52; ++i)
    if (!valid_card(g.card_slots[i])) return "a card is not a card";
  for (int i = 0; i < 6; ++i)
    if (!valid_card(g.board_cards[i])) return "a card is not a card";

  const int phase = g.table_phase;
  // Phase 3 lasts only inside the draw's click, so no save holds it; a table restored in it
  // would wait for a click that has nothing to do.
  if (!(phase <= 5 || phase == 10 || phase == 11) || phase == 3)
    return "the phase of the hand is out of range";
  if (g.seat_out[DPOKER_HUMAN] != 0) return "your seat is empty";
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    const int a = g.last_action[s];
    if (a != -1 && a != 0 && a != 1 && a != 5 && a != 10 && a != 20)
      return "a seat's last action is out of range";
  }

  bool listed[5] = {};
  for (int i = 0; i < 5; ++i) {
    const int d = g.discard_list[i];
    if (i >= g.discard_count) {
      if (d != -1) return "the cards marked for the draw do not match their count";
    } else if (d < 0 || listed[d]) {
      return "a card is marked for the draw twice or not at all";
    } else {
      listed[d] = true;
    }
  }

  // The seats' rows agree with one another: a hand that cannot be played on is refused, not
  // left waiting for a turn nobody can take.
  const bool over = phase == 5;
  int live = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    if (g.round_bets[s] > g.cash[s])
      return "the stake of seat " + std::to_string(s) + " (" + std::to_string(g.round_bets[s]) +
             ") is above its cash (" + std::to_string(g.cash[s]) + ")";
    if (g.seat_out[s] != 0 && (g.folded[s] == 0 || g.to_act[s] != 0 || g.round_bets[s] != 0))
      return "an empty seat takes part in the hand";
    if (g.folded[s] != 0 && g.to_act[s] != 0) return "a seat that folded still has to act";
    if (g.folded[s] == 0) ++live;
    if (s == DPOKER_HUMAN || g.seat_out[s] != 0) continue;
    // Before the draw only the seats still in have yet to draw; after it every seat has.
    const bool drawn = g.folded[s] != 0 || !(phase <= 2 || phase == 10);
    if (!over && (g.draw_done[s] != 0) != drawn)
      return "a seat's part in the draw does not match its hand";
  }
  if (!over && g.folded[DPOKER_HUMAN] != 0) return "you folded in a hand still being played";
  // Play leaves the human alone in a betting round still to click when the computer seats fold
  // to a plan he had made: his click then settles the hand. Any other hand in play has two.
  const bool settles_at_click =
      (phase == 0 || phase == 1 || phase == 4) && g.to_act[DPOKER_HUMAN] != 0;
  if (!over && live < 2 && !settles_at_click)
    return "a hand still being played has fewer than two players";

  if (row_cards(g.human_cards) != 5) return "your hand is not five cards";
  // A seat that folded keeps its cards face down until the next deal, and a seat at the table
  // may play again (a folded seat calls at the second round): every seat at the table holds
  // five cards, and only an empty one none.
  for (int s = 0; s < 5; ++s) {
    const int n = row_cards(g.seat_cards[s]);
    if (n < 0) return "a seat holds fewer than five cards";
    if (n == 0 && g.seat_out[s] == 0) return "a seat at the table has no cards";
  }
  int seats_out = 0;
  for (int s = 0; s < 5; ++s) seats_out += g.seat_out[s];
  if (g.players_in != DPOKER_SEATS - seats_out)
    return "the count of players in the hand does not match the seats";
  // The showdown pays every stake out: a finished hand holds none, and its winnings are the
  // pot it shows.
  if (over) {
    long long won = 0;
    for (int s = 0; s < DPOKER_SEATS; ++s) {
      if (g.round_bets[s] != 0) return "a finished hand still holds a stake";
      won += g.pot_table[s].seat_won;
    }
    if (won != g.shown_pot) return "the winnings of the hand are not its pot";
  }

  bool seen[52] = {};
  auto add = [&](const SuitRank& c) {
    if (c.rank < 0) return true;
    const int code = c.suit * 13 + c.rank;
    if (seen[code]) return false;
    seen[code] = true;
    return true;
  };
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 5; ++i)
      if (!add(g.seat_cards[s][i])) return "a card is dealt twice";
  for (int i = 0; i < 5; ++i)
    if (!add(g.human_cards[i])) return "a card is dealt twice";
  bool gap = false;
  int thrown = 0;
  for (int i = 0; i < 52; ++i) {
    if (g.card_slots[i].rank < 0) {
      gap = true;
      continue;
    }
    // The draw looks for thrown-away cards only up to the first free slot.
    if (gap) return "the thrown-away cards have a gap";
    if (!add(g.card_slots[i])) return "a card is dealt twice";
    ++thrown;
  }
  // Cards are thrown away only in the draw; before it the deck must still hold every card
  // the draw may ask for, or the search for a free card would never end.
  if (thrown > 0 && (phase <= 2 || phase == 10)) return "cards were thrown away before the draw";

  if (utf8_chars(g.player_name) > 7) return "the player's name is too long";
  for (const char* p = g.player_name; *p; ++p)
    if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7f) return "the player's name is damaged";
  return {};
}

// Each game's own fields, walked in the file's order.
constexpr auto kFields = [](GameState& g, auto&& num, auto&& text) { visit_fields(g, num, text); };
constexpr auto kSeating = [](GameState& g, auto&& num, auto&& text) {
  visit_seating(g, num, text);
};

} // namespace

std::string dpoker_check_state(const GameState& game) {
  const std::string why = check_table(game);
  return why.empty() ? check_seating(game) : why;
}

SaveResult dpoker_write_save(GameState& game, const std::string& path) {
  return write_save_text(path,
                         poker_encode_fields(game, kFields) + poker_encode_fields(game, kSeating));
}

SaveResult dpoker_read_save(GameState& game, const std::string& path) {
  std::vector<std::string> tokens;
  std::string why;
  // A file with what the table shows of the seats, else one written before it was kept.
  const size_t whole = kDrawPokerSaveTokens + kSeatingTokens;
  std::string older;
  if (!read_save_tokens(path, whole, "Draw Poker", kMaxFileBytes, tokens, why) &&
      (tokens.size() != kDrawPokerSaveTokens ||
       !read_save_tokens(path, kDrawPokerSaveTokens, "Draw Poker", kMaxFileBytes, tokens, older)))
    return SaveResult::failure(why);
  const bool seating = tokens.size() == whole;
  return load_checked(game, "Draw Poker", [&](GameState& t) {
    SaveCheck check;
    check.also(poker_decode_fields(t, tokens, kFields));
    if (check.ok() && seating) {
      const std::vector<std::string> tail(tokens.begin() + kDrawPokerSaveTokens, tokens.end());
      check.also(poker_decode_fields(t, tail, kSeating));
    }
    if (check.ok()) check.also(check_table(t));
    if (check.ok() && seating) check.also(check_seating(t));
    if (!check.ok()) return check.why();
    // An older file: the draw's counts as the computer players go by them.
    if (!seating)
      for (int s = 0; s < 5; ++s) t.cards_taken[s] = t.cards_drawn[s];
    // The file does not hold whether the showdown was paid: a hand in play restored over a
    // finished one would otherwise never be settled, and a finished one paid twice.
    t.hand_over = t.table_phase == 5 ? 1 : 0;
    // An amount being put together belongs to the hand it was chosen in.
    t.chosen_raise = 0;
    return std::string();
  });
}

void dpoker_write_checkpoint(GameState& game) {
  GameEntry writer;
  writer.save = dpoker_write_save;
  const SaveResult r = write_game_file(game, writer, kDrawCheckpointFile);
  if (r.ok || game.dpoker_checkpoint_warned != 0) return;
  game.dpoker_checkpoint_warned = 1;
  plat::platform().message_box(std::string("The state after the draw could not be kept in ") +
                                   kDrawCheckpointFile + ".\n" + r.message,
                               "Warning", plat::MsgButtons::Ok);
}
