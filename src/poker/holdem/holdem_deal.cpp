// The start of every Hold'em and Omaha hand: seating, the hand reset, the dealer, the blinds
// and the deal.
#include <cctype>
#include <cstring>

#include "table/form.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_hooks.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_eval.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

constexpr SuitRank kEmpty{};

// The deal's table of occupied computer seats; unlike the session's, a table of 9 leaves
// out seat 5 on any screen.
bool deal_pattern(int table_seats, int seat) {
  if (table_seats == 9) return seat != 5;
  return holdem_session_pattern(table_seats, seat);
}

int code_of(const SuitRank& c) {
  return c.rank < 0 ? -1 : c.suit * 13 + c.rank;
}

SuitRank card_of(int code) {
  return {code / 13, code % 13};
}

bool in_row(const SuitRank* row, int n, int code) {
  for (int i = 0; i < n; ++i)
    if (code_of(row[i]) == code) return true;
  return false;
}

// The seats from `dealer` upwards that are not out, in walking order.
int seats_from_dealer(const GameState& game, int* out, int max) {
  int n = 0;
  for (int i = 0; i < kAllSeats && n < max; ++i) {
    const int s = (((game.dealer + i) % kAllSeats) + kAllSeats) % kAllSeats;
    if (game.seat_out[s] == 0) out[n++] = s;
  }
  return n;
}

// A blind is what the seat has, when that is less: a short tournament stack posts all it has.
int blind_of(const GameState& game, int s, int amount) {
  return game.cash[s] < amount ? game.cash[s] : amount;
}

void capitalise_name(GameState& game) {
  char* name = game.player_name;
  for (size_t i = 0; name[i] != '\0'; ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) continue; // letters beyond ASCII keep their case
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
}

// The human has no chips left: the bust picture over the betting panel's place, with its sound.
void show_broke_notice(GameState& game) {
  erase_rect(game, 175, 372, 151, 442);
  play_sound(game, "rise.wav", true);
  draw_picture(game, 740, 230, 250, 0);
  for (int units : {20, 20, 30, 30}) pause(game, units, 29333);
  erase_rect(game, 230, 341, 20, 350);
}

void deal_card_until_new(SuitRank& slot, auto&& taken) {
  int code = holdem_random(52);
  // Every deal leaves at least 52 - 36 - 5 cards free; the bound only guards a broken draw.
  for (int tries = 0; taken(code) && tries < 100000; ++tries) code = holdem_random(52);
  slot = card_of(code);
}

} // namespace

int holdem_starting_stake(const GameState& game) {
  // A tournament's entrants sit down with the tournament's stake, whatever the cash table's.
  const HoldemHooks& hooks = holdem_hooks();
  return game.tournament_on == 1 && hooks.seat_stake ? hooks.seat_stake(game) : game.initial_cash;
}

void poker_seat_players(GameState& game) {
  const int stack = holdem_starting_stake(game);
  for (int s = 0; s < kComputerSeats; ++s) {
    const bool seated = deal_pattern(game.table_seats, s);
    game.seat_out[s] = seated ? 0 : 1;
    game.cash[s] = seated ? stack : 0;
    game.round_bets[s] = 0;
  }
  game.seat_out[kHumanSeat] = 0;
  game.cash[kHumanSeat] = stack;
  game.round_bets[kHumanSeat] = 0;
}

void poker_reset_hand(GameState& game) {
  capitalise_name(game);
  game.skip_delays = 0;
  if (game.game_id == GAME_DRAW) return;

  for (int i = 0; i < 5; ++i) {
    game.human_cards[i] = kEmpty;
    for (int s = 0; s < kComputerSeats; ++s) game.seat_cards[s][i] = kEmpty;
  }
  for (SuitRank& c : game.card_slots) c = kEmpty;

  game.players_in = 10;
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.seat_out[s] != 0) {
      --game.players_in;
    } else if (game.cash[s] < (game.tournament_on == 1 ? 1 : game.big_blind)) {
      // A tournament seat short of the big blind keeps its chips and plays them all in; only
      // a seat with nothing left leaves.
      game.seat_out[s] = 1;
      --game.players_in;
    }
  }

  std::memset(game.pot_levels, 0, sizeof game.pot_levels);
  std::memset(game.pot_eligible, 0, sizeof game.pot_eligible);
  std::memset(game.pot_winnings, 0, sizeof game.pot_winnings);
  std::memset(game.pot_refunds, 0, sizeof game.pot_refunds);
  for (auto& rec : game.pot_table) rec = {};

  // A raise the human was entering goes with its hand (a new game from the structure
  // selector may start in the middle of one).
  game.entry_amount = 0;
  for (int s = 0; s < kAllSeats; ++s) {
    game.opener_mark[s] = 0;
    game.hand_key_full[s] = game.hand_key_comb[s] = 0;
    game.bets_this_round[s] = 0;
    game.play_interest[s] = 0;
    game.best_scores[s][0] = game.best_scores[s][1] = game.best_scores[s][2] = 0;
    game.chips_level[s] = 0;
    game.allin_info[s][0] = game.allin_info[s][1] = 0;
    game.prev_bets[s] = 0;
    game.raise_marks[s] = 0;
    game.reopen_count[s] = 0;
    game.planned_bet[s] = game.planned_bet_late[s] = 0;
    game.pairs.score[s] = game.straights.score[s] = game.flushes.score[s] = 0;
    std::strcpy(game.bet_texts[s], "_");
    game.showdown_marks[s] = -1;
    const bool seated = game.seat_out[s] == 0;
    game.to_act[s] = seated ? 1 : 0;
    game.folded[s] = seated ? 0 : 1;
    game.last_action[s] = seated ? -1 : 0;
    game.cell_words[s] = -1;
    game.round_bets[s] = 0;
  }
  game.entry_figure = 0;

  game.pot_chips_shown = 0;
  game.raises = 0;
  game.driver_pass_mark = 0;
  game.street_raise_size = 0;
  game.last_full_raise = 0;
  for (int& p : game.human_turn_pending) p = 0;
  game.allin_flag = 0;
  game.raise_seen = 0;
  game.human_action_count = 0;
  game.active_seat_tally = 0;
  game.table_phase = 0;
  game.bet_step = 0;
  game.hand_over = 0;
  game.poker_street = 0;
  game.allin_count = 0;

  if (game.form && game.form->ShowTournamentLobby1)
    game.form->ShowTournamentLobby1->enabled = false;
}

void holdem_advance_dealer(GameState& game) {
  for (int i = 0; i < kAllSeats; ++i) {
    game.dealer = game.dealer >= 9 ? 0 : game.dealer + 1;
    if (game.seat_out[game.dealer] == 0) break;
  }
  game.last_raiser = game.dealer;
  game.turn_seat = game.dealer;
}

bool holdem_heads_up(const GameState& game) {
  int seated = 0;
  for (int s = 0; s < kAllSeats; ++s) seated += game.seat_out[s] == 0 ? 1 : 0;
  return seated == 2;
}

void holdem_post_blinds(GameState& game) {
  int walk[kAllSeats];
  const int n = seats_from_dealer(game, walk, kAllSeats);
  if (n == 0) return;
  // The dealer mark sits on the small blind, never on an empty chair: the button and the
  // blind labels are drawn from it.
  game.dealer = walk[0];
  const int bb = game.big_blind;
  // Heads-up too both players post: the small blind is the button's.
  const int small = walk[0];
  game.round_bets[small] = blind_of(game, small, bb / 2);
  game.chips_level[small] = 1;
  game.last_action[small] = 10;
  game.to_act[small] = 0;
  if (n < 2) return;
  const int big = walk[1];
  game.round_bets[big] = blind_of(game, big, bb);
  ++game.bets_this_round[big];
  game.last_action[big] = 20;
  game.to_act[big] = 0;
}

void poker_new_deal(GameState& game) {
  if (game.game_speed < 1 || game.game_id == GAME_DRAW) return;
  int walk[kAllSeats];
  // A table with a single player is never dealt: the next hand reseats it first.
  if (seats_from_dealer(game, walk, kAllSeats) < 2) return;

  erase_rect(game, 0, 581, 0, 796);
  game.table_closed = 0;
  game.bet_made = game.pot = game.street_base_bet = 0;

  long long stack_sum = game.cash[kHumanSeat];
  int stack_count = 1;
  for (int s = 0; s < kComputerSeats; ++s) {
    game.prev_bets[s] = 0;
    if (game.seat_out[s] != 0) continue;
    stack_sum += game.cash[s];
    ++stack_count;
    game.round_bets[s] = 0;
    for (int i = 0; i < 4; ++i) {
      deal_card_until_new(game.seat_cards[s][i], [&](int code) {
        for (int t = 0; t < s; ++t)
          if (in_row(game.seat_cards[t], 5, code)) return true;
        return in_row(game.seat_cards[s], i, code);
      });
    }
  }
  game.average_stack = static_cast<int>(stack_sum / stack_count);

  const int bb = game.big_blind;
  const int n = seats_from_dealer(game, walk, kAllSeats);
  const int small = blind_of(game, walk[0], bb / 2);
  game.round_bets[walk[0]] = game.planned_bet[walk[0]] = small;
  holdem_set_bet_text(game, walk[0], small);
  if (walk[0] == kHumanSeat) game.entry_figure = small;
  game.last_action[walk[0]] = 10;
  game.to_act[walk[0]] = 1;
  game.round_bets[walk[1]] = game.planned_bet[walk[1]] = blind_of(game, walk[1], bb);
  game.last_action[walk[1]] = 20;
  game.to_act[walk[1]] = 1;
  // The seat after the big blind opens; heads-up that is the button, on the small blind.
  game.turn_seat = walk[n > 2 ? 2 : 0];
  // A computer seat whose blind took its whole stack is all in from the start.
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.seat_out[s] != 0 || game.round_bets[s] == 0 || game.cash[s] > game.round_bets[s])
      continue;
    holdem_set_all_in(game, s);
    ++game.allin_count;
  }

  poker_sort_seat_cards(game);
  if (game.cash[2] == game.cash[3] && game.cash[3] == game.cash[4] && game.cash[4] == game.cash[5])
    play_sound(game, "st2.wav", false);

  for (int i = 0; i < 4; ++i) {
    deal_card_until_new(game.human_cards[i], [&](int code) {
      for (int t = 0; t < kComputerSeats; ++t)
        if (in_row(game.seat_cards[t], 4, code)) return true;
      return in_row(game.human_cards, i, code);
    });
  }
  poker_sort_human_cards(game);

  for (int s = 0; s < kComputerSeats; ++s) {
    for (int i = 0; i < 4; ++i) {
      game.pocket_cards[s][i] = game.seat_cards[s][i];
      game.card_slots[10 + 5 * s + i] = game.seat_cards[s][i];
    }
  }
  for (int i = 0; i < 4; ++i) game.human_cards[11 + i] = game.human_cards[i];

  for (int i = 0; i < 5; ++i) {
    deal_card_until_new(game.board_cards[i], [&](int code) {
      for (int t = 0; t < kComputerSeats; ++t)
        if (in_row(game.seat_cards[t], 4, code)) return true;
      return in_row(game.human_cards, 4, code) || in_row(game.board_cards, i, code);
    });
  }

  holdem_build_combos(game);
  for (int i = 0; i < 5; ++i) game.card_slots[i] = game.board_cards[i];

  for (int k = 0; k < 3; ++k) {
    ++game.aux_code;
    poker_sort_cards(game, 0, 0, SORT_CARD_SLOTS, 0, 60 + k);
    game.pairs_pool[60 + k].find_pairs(game, game.card_slots, 0);
    game.board_pair_scores[k] = game.pairs_pool[60 + k].score[0];
  }

  // Board patterns from the five board cards, sorted by rank above.
  auto w = [](int d) { return d == 1 ? 4 : (d == 2 ? 1 : 0); };
  int links[4];
  for (int i = 0; i < 4; ++i) links[i] = w(game.card_slots[i].rank - game.card_slots[i + 1].rank);
  game.board_straight_code = (links[0] + links[1] + links[2] + links[3]) +
                             100 * (links[0] + links[1] + links[2]) + 10000 * (links[0] + links[1]);
  game.board_suit_code = 0;
  for (int suit = 0; suit < 4; ++suit) {
    int c[6] = {};
    for (int i = 0; i < 5; ++i) c[i + 1] = c[i] + (game.board_cards[i].suit == suit ? 1 : 0);
    if (c[5] < 3) continue;
    auto at_least3 = [](int v) { return v < 3 ? 0 : v; };
    game.board_suit_code =
        suit + 10 * at_least3(c[5]) + 100 * at_least3(c[4]) + 1000 * at_least3(c[3]);
    break;
  }

  game.aux_code = 1;
  poker_sort_human_cards(game);
  game.pairs.find_pairs(game, game.human_cards, 5);
  game.flushes.find_flush(game, game.human_cards, 5);
  game.straights.find_straight(game, game.human_cards, 5);

  game.bar_redraw_mark = 77;
  game.action_sound = -10;
  for (int s = 0; s < kComputerSeats; ++s) game.trn_transfer_marks[s] = 0;
  holdem_draw_table(game);
  game.action_sound = 0;
  // The tactic slider's labels and the stake selector stand with the table before the
  // computers bet: the pauses of their moves show them as a repaint does.
  if (game.form && game.form->TrackBar2) {
    game.form->TrackBar2->set_left(450 + game.layout_dx);
    game.form->TrackBar2->set_top(183 + game.layout_dy);
  }
  draw_text(game, 450, 168, "Tactic", 7, -5, 2);
  draw_text(game, 450, 195, "Tide        Agressive", 7, -5, 2);
  if (game.tournament_on == 0) holdem_draw_stake_selector(game, 13);

  if (game.cash[kHumanSeat] <= game.round_bets[kHumanSeat]) {
    if (game.last_action[kHumanSeat] < 5) ++game.raises;
    game.last_action[kHumanSeat] = 0;
    game.round_bets[kHumanSeat] = game.cash[kHumanSeat];
    holdem_set_all_in(game, kHumanSeat);
    game.allin_flag = 1;
    ++game.allin_count;
    poker_draw_nameplate(game, kHumanSeat);
  }
  if (game.folded[kHumanSeat] != 0) holdem_finish_without_human(game, 1);

  poker_betting_round(game, game.table_phase);
  if (game.folded[kHumanSeat] != 0) {
    game.turn_seat = holdem_last_raiser(game);
    poker_betting_round(game, 3);
    game.turn_seat = holdem_last_raiser(game);
  }

  game.bet_widgets_off = 0;
  if (game.hand_over == 0) {
    if (game.bet_structure == 2) game.aux_code = 38;
    draw_picture(game, 770, 151, 176, 0);
    game.aux_code = 1;
  }

  bool computer_in = false;
  for (int s = 0; s < kComputerSeats; ++s)
    if (holdem_in(game, s)) computer_in = true;
  if (!computer_in &&
      (game.to_act[kHumanSeat] == 0 || holdem_top_bet(game) - game.round_bets[kHumanSeat] < 1)) {
    holdem_close_betting(game);
    poker_end_round(game);
  }

  game.bar_redraw_mark = 77;
}

void holdem_next_hand(GameState& game) {
  game.page_code = 0;
  game.bet_slider_saved = 0; // a restored slider position belongs to the hand it was saved in
  bool reseat = false;
  // The broke notice waits over the hand just played: the seats change only after it.
  if (game.cash[kHumanSeat] < 1) {
    // In a tournament it is the end.
    show_broke_notice(game);
    if (holdem_hooks().human_broke && holdem_hooks().human_broke(game)) return;
    reseat = true;
  }
  holdem_apply_roster(game);
  if (!reseat) {
    // A table the human has cleared of every opponent starts afresh as well.
    int able = 0;
    for (int s = 0; s < kComputerSeats; ++s)
      if (game.seat_out[s] == 0 && game.cash[s] >= game.big_blind) ++able;
    reseat = able == 0 && game.tournament_on == 0;
  }
  if (reseat) {
    game.turn_seat = game.last_raiser = 0;
    game.dealer = 7;
    // The players chosen sit down again, each with the starting cash.
    holdem_seat_chosen(game);
  }
  poker_reset_hand(game);
  if (holdem_hooks().hand_starting) holdem_hooks().hand_starting(game);
  holdem_advance_dealer(game);
  game.last_raiser = game.dealer > 9 ? 0 : game.dealer;
  game.turn_seat = game.last_raiser;
  holdem_post_blinds(game);
  game.table_phase = 0;
  erase_rect(game, 0, 568, 0, 796);
  poker_new_deal(game);
}
