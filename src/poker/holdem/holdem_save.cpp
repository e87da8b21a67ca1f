// The Hold'em and Omaha save file: 7064 blank-terminated tokens on one line, numbers and a few
// names, in a fixed order. The reader checks the whole file on a copy of the game before the
// game itself changes.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "table/form.h"
#include "poker/holdem/holdem_internal.h"
#include "poker/poker_save_text.h"
#include "table/save_kit.h"
#include "table/saves.h"

using namespace holdem;

namespace {

// Stacks, bets and pots stay below this, so that sums over ten seats cannot overflow.
constexpr int kMoney = 100000000;
constexpr int kBig = 1000000;
// A hand's keys are its ranks written as two-digit figures, five at most; a seat left with no
// cards after the hand (rank -1 each) holds the lowest, and is saved with it.
constexpr int kLowestRunKey = -101010101;

// Calls num(v, lo, hi) for every number and text(SaveText) for every text of the file, in the
// file's order; lo..hi is the range a value read back must lie in.
template <typename Num, typename Txt> void visit_fields(GameState& g, Num&& num, Txt&& text) {
  auto card = [&](SuitRank& c) {
    num(c.suit, -1, 3);
    num(c.rank, -1, 12);
  };
  auto money = [&](int& v) { num(v, 0, kMoney); };
  for (auto& seat : g.pocket_cards)
    for (auto& c : seat) card(c);
  for (int i = 11; i <= 14; ++i) card(g.human_cards[i]);
  for (int i = 0; i <= 4; ++i) card(g.board_cards[i]);
  for (int i = 0; i <= 4; ++i) card(g.human_cards[i]);
  for (int s = 0; s < 9; ++s)
    for (int i = 0; i <= 4; ++i) card(g.seat_cards[s][i]);
  for (auto& combo : g.seat_combos)
    for (auto& seat : combo)
      for (auto& c : seat) card(c);
  for (auto& combo : g.human_combos)
    for (auto& c : combo) card(c);
  for (auto& c : g.card_slots) card(c);
  num(g.table_phase, 0, 11);
  for (auto& v : g.cash) money(v);
  for (AnalisBasic* a :
       {static_cast<AnalisBasic*>(&g.pairs), static_cast<AnalisBasic*>(&g.straights),
        static_cast<AnalisBasic*>(&g.flushes)})
    for (int h = 0; h < 10; ++h)
      for (int i = 0; i <= 4; ++i) num(a->marks[h][i], -kBig, kBig);
  for (AnalisBasic* a :
       {static_cast<AnalisBasic*>(&g.pairs), static_cast<AnalisBasic*>(&g.straights),
        static_cast<AnalisBasic*>(&g.flushes)})
    for (int h = 0; h < 10; ++h) num(a->cat[h], -kBig, kBig);
  for (AnalisBasic* a :
       {static_cast<AnalisBasic*>(&g.pairs), static_cast<AnalisBasic*>(&g.straights),
        static_cast<AnalisBasic*>(&g.flushes)})
    for (int h = 0; h < 10; ++h) num(a->score[h], -kBig, kBig);
  num(g.game_id, GAME_HOLDEM, GAME_OMAHA);
  num(g.poker_street, 0, 3);
  num(g.human_action_count, 0, kBig);
  for (auto& v : g.showdown_marks) num(v, -kBig, kBig);
  num(g.active_seat_tally, 0, kBig);
  num(g.driver_pass_mark, -kBig, kBig);
  for (auto& p : g.profiles) {
    // The computer players divide by expressions of these; outside 0..10 they can reach 0.
    num(p.style1, 0, 10);
    num(p.style2, 0, 10);
    num(p.style3, 0, 10);
    text(SaveText{p.name, sizeof p.name});
  }
  for (int s = 0; s < 10; ++s) {
    num(g.hand_key_full[s], kLowestRunKey, INT_MAX);
    num(g.hand_key_comb[s], kLowestRunKey, INT_MAX);
    num(g.seat_out[s], 0, 1);
    num(g.opp_selected[s], 0, 1);
    num(g.reopen_count[s], 0, kBig);
    num(g.opener_mark[s], -kBig, kBig);
  }
  for (int i = 0; i < 4; ++i) {
    num(g.human_turn_pending[i], 0, 1);
    num(g.max_bet_choices[i], 0, kMoney);
    num(g.min_bet_choices[i], 0, kMoney);
  }
  for (int i = 0; i < 6; ++i) num(g.free_seats[i], -1, 8);
  num(g.initial_cash, 1, kMoney);
  num(g.raise_cap, 1, kMoney);
  num(g.big_blind, 1, kMoney);
  num(g.players, 2, 10);
  num(g.players_in, 1, 10);
  for (int s = 0; s < 10; ++s) {
    num(g.last_action[s], -1, 20);
    num(g.to_act[s], 0, 1);
    money(g.round_bets[s]);
    num(g.folded[s], 0, 1);
    num(g.planned_bet[s], -kMoney, kMoney);
    num(g.planned_bet_late[s], -kMoney, kMoney);
  }
  num(g.turn_seat, 0, 9);
  num(g.bet_step, -kMoney, kMoney);
  num(g.dealer, 0, 9);
  num(g.hand_over, 0, 1);
  for (auto& v : g.board_pair_scores) num(v, -kBig, kBig);
  num(g.board_straight_code, -kBig, kBig);
  for (auto& name : g.opp_names) text(SaveText{name, sizeof name});
  num(g.overlay_page, 0, 5);
  num(g.last_raiser, 0, 9);
  num(g.bet_structures_on, 0, 1);
  num(g.action_sound, -10, 20);
  num(g.page_code, 0, 16);
  num(g.street_raise_size, -kMoney, kMoney);
  num(g.allin_count, 0, 10);
  num(g.bet_made, 0, 1);
  num(g.bet_structure, 1, 3);
  for (int s = 0; s < 10; ++s) {
    num(g.bets_this_round[s], 0, kBig);
    num(g.chips_level[s], 0, kBig);
    num(g.allin_info[s][0], 0, 22);
    num(g.allin_info[s][1], -kMoney, kMoney);
  }
  text(SaveText{g.player_name, sizeof g.player_name});
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      num(g.pot_eligible[i][j], -1, 9);
      money(g.pot_winnings[i][j]);
    }
    money(g.pot_levels[i]);
    money(g.pot_table[i].level_pot);
    money(g.pot_table[i].level_share);
    money(g.pot_table[i].seat_won);
  }
  for (auto& v : g.prev_bets) money(v);
  money(g.pot);
  for (auto& t : g.bet_texts) text(SaveText{t, sizeof t});
  num(g.bar_redraw_mark, -kBig, kBig);
  num(g.bet_widgets_off, -kBig, kBig);
  num(g.phase_before_raise, 0, 11);
  num(g.bet_slider_on, 0, 1);
}

bool valid_card(const SuitRank& c) {
  return (c.suit == -1 && c.rank == -1) || (c.suit >= 0 && c.rank >= 0);
}

int code_of(const SuitRank& c) {
  return c.suit < 0 ? -1 : c.suit * 13 + c.rank;
}

bool empty(const SuitRank& c) {
  return c.suit < 0;
}

// The cards of the hand: every card dealt once (the board, the human's four and those of every
// seated computer seat, folded or not), every seat at the table holding its whole hand, and every
// other row of cards (a seat's cards under evaluation or its best five after the showdown, its
// candidate hands, the evaluation slots) holding only cards it may hold: its own and the board's.
// A finished hand keeps its cards on the table until the next deal, so it is held to the same.
std::string check_cards(const GameState& g) {
  if (empty(g.board_cards[0])) return {};
  int owner[52];
  std::fill(std::begin(owner), std::end(owner), -2);
  constexpr int kBoard = -1;
  auto deal = [&](const SuitRank& c, int who) {
    if (empty(c)) return true;
    int& o = owner[code_of(c)];
    if (o != -2) return false;
    o = who;
    return true;
  };
  // A tournament seat a player was moved to after the hand holds no cards of it.
  auto moved_in = [&](int s) { return g.tournament_on != 0 && g.trn_transfer_marks[s] != 0; };
  for (int i = 0; i < 5; ++i) {
    if (empty(g.board_cards[i])) return "a board card is missing";
    if (!deal(g.board_cards[i], kBoard)) return "a card is dealt twice";
  }
  for (int i = 11; i <= 14; ++i) {
    if (empty(g.human_cards[i])) return "a seat in the hand holds no cards";
    if (!deal(g.human_cards[i], 9)) return "a card is dealt twice";
  }
  // A player a tournament moved away after the hand leaves his cards on the table until the
  // next deal, as every seat does (seen in play: the evaluation slots still hold them).
  auto moved_out = [&](int s) { return g.tournament_on != 0 && g.trn_transfer_marks[s] == 2; };
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0 && !moved_out(s)) continue;
    for (const auto& c : g.pocket_cards[s]) {
      if (empty(c) && g.seat_out[s] == 0 && !moved_in(s))
        return "a seat at the table holds no cards";
      if (!deal(c, s)) return "a card is dealt twice";
    }
  }
  // A copy of seat s's cards holds its own or the board's, and, for a seat still in, no gaps
  // in its hole cards.
  auto own = [&](const SuitRank& c, int s) {
    if (empty(c)) return true;
    const int o = owner[code_of(c)];
    return o == s || o == kBoard;
  };
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0) continue;
    for (int i = 0; i < 5; ++i) {
      if (!own(g.seat_cards[s][i], s)) return "a card is held twice";
      if (i < 4 && in_hand(g, s) && g.hand_over == 0 && empty(g.seat_cards[s][i]))
        return "a seat in the hand holds no cards";
    }
    for (const auto& combo : g.seat_combos)
      for (const auto& c : combo[s])
        if (!own(c, s)) return "a card is held twice";
  }
  for (int i = 0; i < 5; ++i) {
    if (!own(g.human_cards[i], 9)) return "a card is held twice";
    if (i < 4 && in_hand(g, 9) && g.hand_over == 0 && empty(g.human_cards[i]))
      return "a seat in the hand holds no cards";
  }
  for (const auto& combo : g.human_combos)
    for (const auto& c : combo)
      if (!own(c, 9)) return "a card is held twice";
  for (const auto& c : g.card_slots)
    if (!empty(c) && owner[code_of(c)] == -2) return "a card is held twice";
  return {};
}

// The seats' money and marks as play leaves them. An empty seat stakes nothing and waits for
// nothing; no seat has put in more than its stack; a finished hand is settled: every stake is
// paid out (the stakes are cleared, the pot split is what the seats put in) and the hand's
// marks are gone with it. These pairs of phase and flags are those play reaches: the hand is
// over only in the showdown's phase, and the raise entry is open only while a hand is played.
std::string check_money(const GameState& g) {
  for (int s = 0; s < 10; ++s) {
    if (g.seat_out[s] != 0 && (g.round_bets[s] != 0 || g.to_act[s] != 0))
      return "an empty seat takes part in the hand";
    if (g.round_bets[s] > g.cash[s]) return "a seat has put in more than its stack";
  }
  if (g.hand_over == 0) return {};
  if (g.table_phase != 5 || g.poker_street != 3) return "a finished hand is not at its showdown";
  long long paid = 0, put_in = 0;
  for (int s = 0; s < 10; ++s) {
    if (g.round_bets[s] != 0) return "a finished hand still holds a stake";
    // A tournament seat a player was moved to after the hand waits for the next deal.
    const bool moved_in = g.tournament_on != 0 && g.trn_transfer_marks[s] != 0;
    if (g.to_act[s] != 0 && !moved_in) return "a seat of a finished hand still has to act";
    paid += g.pot_table[s].seat_won;
    put_in += g.prev_bets[s];
  }
  // A tournament's moves between tables after the hand clear the seats they touch; its own
  // record of the entrants' chips holds its money then.
  bool moved = false;
  for (int s = 0; s < 10; ++s) moved = moved || g.trn_transfer_marks[s] != 0;
  if (paid != put_in && !(g.tournament_on != 0 && moved))
    return "the pots paid out are not what the seats put in";
  // Only the hands the showdown named keep their scores: a seat that folded or sits empty
  // holds none.
  for (int s = 0; s < 10; ++s) {
    if (in_hand(g, s) && g.seat_out[s] == 0) continue;
    if (g.hand_key_full[s] != 0 || g.hand_key_comb[s] != 0 || g.pairs.score[s] != 0 ||
        g.straights.score[s] != 0 || g.flushes.score[s] != 0)
      return "a seat out of the finished hand still holds a hand's score";
  }
  return {};
}

} // namespace

// What the numbers alone cannot say: cards that are cards and dealt once, a table that can
// be played, names the table can show, money where play leaves it.
std::string holdem_check_state(const GameState& g) {
  auto all_cards_valid = [&]() {
    for (const auto& seat : g.pocket_cards)
      for (const auto& c : seat)
        if (!valid_card(c)) return false;
    for (const auto& c : g.human_cards)
      if (!valid_card(c)) return false;
    for (int i = 0; i < 5; ++i)
      if (!valid_card(g.board_cards[i])) return false;
    for (int s = 0; s < 9; ++s)
      for (int i = 0; i < 5; ++i)
        if (!valid_card(g.seat_cards[s][i])) return false;
    for (const auto& combo : g.seat_combos)
      for (const auto& seat : combo)
        for (const auto& c : seat)
          if (!valid_card(c)) return false;
    for (const auto& combo : g.human_combos)
      for (const auto& c : combo)
        if (!valid_card(c)) return false;
    for (const auto& c : g.card_slots)
      if (!valid_card(c)) return false;
    return true;
  };
  if (!all_cards_valid()) return "a card is not a card";
  const int phase = g.table_phase;
  if (!(phase <= 5 || phase == 10 || phase == 11)) return "the phase of the hand is out of range";
  if (g.overlay_page != 0 && g.overlay_page != 5) return "the page on view is out of range";
  if (g.seat_out[9] != 0) return "your seat is empty";
  int seated = 0;
  for (int s = 0; s < 10; ++s) seated += g.seat_out[s] == 0 ? 1 : 0;
  if (seated < 2) return "fewer than two players sit at the table";
  for (int s = 0; s < 10; ++s)
    if (g.allin_info[s][0] > 4 && g.allin_info[s][0] != 22) return "an all-in mark is out of range";
  for (int s = 0; s < 10; ++s) {
    const int a = g.last_action[s];
    if (a != -1 && a != 0 && a != 1 && a != 5 && a != 10 && a != 20)
      return "a seat's last action is out of range";
  }
  const std::string money = check_money(g);
  if (!money.empty()) return money;
  return check_cards(g);
}

namespace {

constexpr auto kFields = [](GameState& g, auto&& num, auto&& text) { visit_fields(g, num, text); };

constexpr auto kFieldsAndTail = [](GameState& g, auto&& num, auto&& text) {
  visit_fields(g, num, text);
  num(g.street_base_bet, 0, kMoney);
  num(g.pot_chips_shown, 0, kMoney);
  num(g.last_full_raise, 0, kMoney);
};

// The first part of the tail is 3 tokens; the whole tail adds the opponents chosen on the
// options page for the next hand (the file's seat fields hold the first ten of twelve) and
// where the bet slider stood.
constexpr int kFirstTailTokens = 3;

constexpr auto kSeatingAndSlider = [](GameState& g, auto&& num, auto&& text) {
  kFieldsAndTail(g, num, text);
  num(g.seating_changed, 0, 1);
  num(g.opp_selected[10], 0, 1);
  num(g.opp_selected[11], 0, 1);
  num(g.bet_slider_saved, 0, kMoney);
};
constexpr int kSeatingTailTokens = 7;

// Last, the words the computer seats' action cells show as played (files written before
// they were kept show the words derived from the seats' last actions).
constexpr auto kWithWords = [](GameState& g, auto&& num, auto&& text) {
  kSeatingAndSlider(g, num, text);
  for (int& w : g.cell_words) num(w, -1, kNoWord);
};
constexpr int kWordsTailTokens = 17;

// Then the amount the human is entering in the raise panel, which its amount box shows (files
// written before it was kept come back with no amount entered).
constexpr auto kWithEntry = [](GameState& g, auto&& num, auto&& text) {
  kWithWords(g, num, text);
  num(g.entry_amount, 0, kMoney);
};
constexpr int kEntryTailTokens = 18;

// Last, the big blind the next hand posts, when one was chosen in the middle of a hand.
constexpr auto kWholeFile = [](GameState& g, auto&& num, auto&& text) {
  kWithEntry(g, num, text);
  num(g.chosen_big_blind, 0, kMoney);
};

// A file without the tail: the street began where the seats still betting that have not
// acted since stand (no lower than 0 before the flop), the pot shown in chips on the large
// table is what it held then, and the smallest raise is the big blind's.
void derive_tail(GameState& g) {
  g.street_base_bet = 0;
  g.pot_chips_shown = 0;
  g.last_full_raise = 0;
  if (g.hand_over != 0 || g.poker_street == 0) return;
  int base = -1;
  for (int s = 0; s < 10; ++s) {
    if (g.seat_out[s] != 0 || g.folded[s] != 0 || all_in(g, s)) continue;
    if (base < 0 || g.round_bets[s] < base) base = g.round_bets[s];
  }
  g.street_base_bet = std::max(base, 0);
  if (g.layout_dx == 0) return; // only the large table shows the pot in chips
  long long pot = 0;
  for (int s = 0; s < 10; ++s) pot += std::min(g.round_bets[s], g.street_base_bet);
  g.pot_chips_shown = static_cast<int>(std::min<long long>(pot, kMoney));
}

} // namespace

SaveResult holdem_write_save(GameState& game, const std::string& path) {
  // The slider's position as the table shows it, or as a restore left it to be shown.
  const int pending = game.bet_slider_saved;
  const plat::TrackBar* slider = game.form ? game.form->TrackBar1 : nullptr;
  if (pending == 0 && slider && slider->visible())
    game.bet_slider_saved = std::max(slider->position(), 0);
  const std::string text = poker_encode_fields(game, kWholeFile);
  game.bet_slider_saved = pending;
  return write_save_text(path, text);
}

SaveResult holdem_read_save(GameState& game, const std::string& path) {
  static const std::string kName = "Hold'em or Omaha";
  std::vector<std::string> tokens;
  std::string why, older;
  constexpr size_t kSizes[] = {kHoldemSaveTokens + kEntryTailTokens,
                               kHoldemSaveTokens + kWordsTailTokens,
                               kHoldemSaveTokens + kSeatingTailTokens,
                               kHoldemSaveTokens + kFirstTailTokens, kHoldemSaveTokens};
  if (!read_save_tokens(path, kHoldemSaveTokens + kHoldemSaveTailTokens, kName, 512 * 1024, tokens,
                        why)) {
    bool read = false;
    for (size_t size : kSizes)
      if (!read) read = read_save_tokens(path, size, kName, 512 * 1024, tokens, older);
    if (!read) return SaveResult::failure(why);
  }
  bool too_wide = false;
  const SaveResult r = load_checked(game, kName, [&](GameState& trial) {
    const size_t n = tokens.size();
    // Without the whole tail nothing waits for the next hand.
    trial.seating_changed = 0;
    trial.bet_slider_saved = 0;
    trial.entry_amount = 0;
    trial.chosen_big_blind = 0;
    for (int& w : trial.cell_words) w = -1;
    std::string bad =
        n == kHoldemSaveTokens + kHoldemSaveTailTokens
            ? poker_decode_fields(trial, tokens, kWholeFile)
        : n == kHoldemSaveTokens + kEntryTailTokens ? poker_decode_fields(trial, tokens, kWithEntry)
        : n == kHoldemSaveTokens + kWordsTailTokens ? poker_decode_fields(trial, tokens, kWithWords)
        : n == kHoldemSaveTokens + kSeatingTailTokens
            ? poker_decode_fields(trial, tokens, kSeatingAndSlider)
        : n > kHoldemSaveTokens ? poker_decode_fields(trial, tokens, kFieldsAndTail)
                                : poker_decode_fields(trial, tokens, kFields);
    if (!bad.empty()) return bad;
    if (n == kHoldemSaveTokens) derive_tail(trial);
    // A finished hand saved before the showdown cleared the scores of the seats it did not
    // name holds them still; they count for nothing, and go as the showdown now clears them.
    if (trial.hand_over != 0)
      for (int s = 0; s < 10; ++s) {
        if (in_hand(trial, s) && trial.seat_out[s] == 0) continue;
        trial.hand_key_full[s] = trial.hand_key_comb[s] = 0;
        trial.pairs.score[s] = trial.straights.score[s] = trial.flushes.score[s] = 0;
      }
    // The raise entry's OK goes by the human's bet text until the panel is drawn again.
    trial.entry_figure = static_cast<int>(parse_long(trial.bet_texts[9]));
    // A finished hand comes back with its calls, opens and raises on the table, as it was
    // saved; the next deal clears them.
    const std::string table = holdem_check_state(trial);
    if (!table.empty()) return table;
    // A table played on a wide screen may seat a fifth column, which a narrow screen's window
    // has no room for: the file is sound, but not shown here past the window's edge.
    too_wide = !holdem_wide_screen() && holdem_needs_large_table(trial);
    return too_wide ? std::string("too wide") : std::string();
  });
  if (too_wide)
    return SaveResult::failure("This " + kName +
                               " game was played at a table larger than a screen narrower than "
                               "1000 pixels shows. It can be restored on a wider screen.");
  // The slider is placed and shown again by the repaint that follows, from where it stood.
  if (r.ok && game.bet_slider_saved > 0 && game.form && game.form->TrackBar1->visible()) {
    game.form->TrackBar1->hide();
    game.form->TrackBar1->set_top(game.form->height() - 25);
  }
  return r;
}
