// The simulated hands at every table but the human's, and moving players between tables.
#include <algorithm>
#include <cstring>
#include <string>

#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"
#include "tournament/tournament.h"
#include "tournament/trn_internal.h"

namespace {

int entrant(const GameState& game, int t, int s) {
  return t * game.trn_seats + s;
}

int human(const GameState& game) {
  return game.trn_seats - 1;
}

bool holds_place(const GameState& game, int e) {
  return game.trn_chips[e] > 0;
}

// A player who can be sent to another table: chips, a name, and never the human.
bool movable(const GameState& game, int e) {
  return game.trn_chips[e] > 0 && game.trn_names[e] != kTrnNoName && e != human(game);
}

// A place that can take an arriving player. The human's place never does, even in the moment
// between his last chip going and the bust.
bool free_place(const GameState& game, int e) {
  return game.trn_chips[e] < 1 && e != human(game);
}

int count_at(const GameState& game, int t, bool (*test)(const GameState&, int)) {
  int n = 0;
  for (int s = 0; s < game.trn_seats; ++s)
    if (test(game, entrant(game, t, s))) ++n;
  return n;
}

// The k-th place (from 0, in seat order) of table t that passes the test; -1 when none.
int nth_at(const GameState& game, int t, int k, bool (*test)(const GameState&, int)) {
  for (int s = 0; s < game.trn_seats; ++s) {
    const int e = entrant(game, t, s);
    if (test(game, e) && k-- == 0) return e;
  }
  return -1;
}

bool shootout(const GameState& game) {
  return game.trn_kind == TRN_SHOOTOUT;
}

// A table plays a simulated hand unless nobody could lose at it.
bool takes_part(const GameState& game, int t) {
  const int players = game.trn_table_players[t];
  return shootout(game) ? players > 1 : players > 0;
}

void post_blinds(GameState& game, int t) {
  const int bb = game.big_blind;
  const int sb = entrant(game, t, game.trn_sb_seat[t]);
  const int big = entrant(game, t, game.trn_bb_seat[t]);
  game.trn_bets[sb] = std::min(bb / 2, game.trn_chips[sb]);
  game.trn_bets[big] = std::min(bb, game.trn_chips[big]);
}

// One entrant's stake against the winner's stack.
int draw_stake(GameState& game, int e, int players, int top, int winner_chips, int cap, int p) {
  const int bb = game.big_blind;
  const int chips = game.trn_chips[e];
  int k;
  if (chips < 12 * bb || (top != 0 && top - chips < 8 * bb))
    k = pick_random(6 - p / 3);
  else
    k = pick_random(players > 7 ? 12 - p / 2 : players > 3 ? 9 - p / 2 : 6 - p / 2);
  if (game.bet_structure == 2 && k == 1) k += pick_random(2);

  int stake;
  if (k == 1 || chips < top) {
    stake = std::min(chips, winner_chips);
  } else {
    const int e8 = pick_random(chips * 8 / 10);
    if (winner_chips < e8 || winner_chips < 5 * bb / 4) {
      stake = winner_chips;
    } else {
      if (e8 < 70 || e8 % 7 == 0)
        stake = 5 * bb / 4;
      else if (e8 < 130 || e8 % 6 == 0)
        stake = 5 * bb / 2;
      else if (e8 < 180 || e8 % 5 == 0)
        stake = 15 * bb / 4;
      else
        stake = e8 / 100 * 100;
      stake = std::min(stake, winner_chips);
    }
  }
  if (game.bet_structure == 1 && stake > cap) stake = cap;
  // Nobody loses more than he has: a stake beyond the stack would take chips from nowhere.
  return std::min(stake, chips);
}

// One simulated hand at table t: blinds, one winner, random callers.
void play_table(GameState& game, int t, int p) {
  const int seats = game.trn_seats;
  const int players = game.trn_table_players[t];
  post_blinds(game, t);
  const int winner = nth_at(game, t, pick_random(players), holds_place);
  if (winner < 0) return;
  game.trn_bets[winner] = 0;
  const int winner_chips = game.trn_chips[winner];
  const int cap = pick_random(4) + 20 * game.big_blind;
  int top = 0, pot = 0;
  for (int s = 0; s < seats; ++s) {
    const int e = entrant(game, t, s);
    if (!holds_place(game, e) || e == winner) continue;
    const int j = pick_random(players > 7 ? 7 - p / 3 : players > 4 ? 6 - p / 3 : 5 - p / 3);
    if (j == 1) game.trn_bets[e] = draw_stake(game, e, players, top, winner_chips, cap, p);
    top = std::max(top, game.trn_bets[e]);
    pot += game.trn_bets[e];
  }
  if (t == 0) return; // the real table's outcome replaces it
  for (int s = 0; s < seats; ++s) {
    const int e = entrant(game, t, s);
    if (e == winner) {
      game.trn_chips[e] += pot;
      // A shootout table never holds more than its players brought; the cap is reckoned from
      // the stake, as the tables were filled, not from the cash-game setting.
      if (shootout(game)) game.trn_chips[e] = std::min(game.trn_chips[e], seats * trn_stake(game));
      continue;
    }
    game.trn_chips[e] -= game.trn_bets[e];
    if (game.trn_chips[e] < 1 && game.trn_bets[e] > 0) {
      --game.trn_table_players[t];
      trn_vacate(game, e);
    }
    game.trn_chips[e] = std::max(game.trn_chips[e], 0);
  }
}

// The human's table as the real poker table left it.
void copy_human_table(GameState& game) {
  for (int i = 0; i < game.trn_seats; ++i) {
    const int r = trn_poker_seat(game, i);
    game.trn_chips[i] = game.seat_out[r] != 0 ? 0 : std::max(game.cash[r], 0);
  }
  // Places held, short stacks included: they still sit there until the next deal.
  game.trn_table_players[0] = count_at(game, 0, holds_place);
}

void rotate_blinds(GameState& game, int t) {
  const int seats = game.trn_seats;
  int sb = game.trn_sb_seat[t];
  for (int i = 1; i <= seats; ++i) {
    const int s = (game.trn_sb_seat[t] + i) % seats;
    if (holds_place(game, entrant(game, t, s))) {
      sb = s;
      break;
    }
  }
  game.trn_sb_seat[t] = sb;
  for (int i = 1; i <= seats; ++i) {
    const int s = (sb + i) % seats;
    if (holds_place(game, entrant(game, t, s))) {
      game.trn_bb_seat[t] = s;
      break;
    }
  }
}

struct Counts {
  int total = 0, largest = -1, smallest = -1;
};

// Counts the tables from the last down: on ties the highest-numbered table wins.
Counts count_tables(const GameState& game, int& breakable, int& breakable_players) {
  Counts c;
  int fewest = -1;
  for (int t = game.trn_tables - 1; t >= 0; --t) {
    const int n = game.trn_table_players[t];
    c.total += n;
    if (c.largest < 0 || n > game.trn_table_players[c.largest]) c.largest = t;
    if (n > 0 && (c.smallest < 0 || n < game.trn_table_players[c.smallest])) c.smallest = t;
    if (t != 0 && (fewest < 0 || n < game.trn_table_players[fewest])) fewest = t;
  }
  if (fewest >= 0 && (breakable < 0 || game.trn_table_players[fewest] < breakable_players)) {
    breakable = fewest;
    breakable_players = game.trn_table_players[fewest];
  }
  return c;
}

bool move_counted(GameState& game, int from, int to) {
  if (!trn_move_player(game, from, to)) return false;
  --game.trn_table_players[from];
  ++game.trn_table_players[to];
  return true;
}

void break_up(GameState& game, int breakable) {
  const int tables = game.trn_tables;
  const int seats = game.trn_seats;
  // Round the tables from the human's upward until the table is empty; a round that seats
  // nobody ends it, and a table that keeps a player is not taken away.
  int t = 0, idle = 0;
  while (game.trn_table_players[breakable] > 0 && idle < tables) {
    if (t != breakable && count_at(game, t, free_place) > 0 && move_counted(game, breakable, t))
      idle = 0;
    else
      ++idle;
    t = (t + 1) % tables;
  }
  if (count_at(game, breakable, holds_place) > 0) return;
  for (int u = breakable; u + 1 < tables; ++u) {
    for (int s = 0; s < seats; ++s) {
      const int to = entrant(game, u, s), from = entrant(game, u + 1, s);
      game.trn_chips[to] = game.trn_chips[from];
      trn_set_name(game, to, game.trn_name_buf[from]);
      trn_vacate(game, from);
    }
    game.trn_table_players[u] = game.trn_table_players[u + 1];
  }
  game.trn_table_players[tables - 1] = 0;
  --game.trn_tables;
}

// Evens the tables out; returns the counts after it and the table to break up.
Counts even_out(GameState& game, int& breakable) {
  int breakable_players = 0;
  Counts c = count_tables(game, breakable, breakable_players);
  while (c.smallest >= 0 &&
         game.trn_table_players[c.largest] - game.trn_table_players[c.smallest] >= 2) {
    if (!move_counted(game, c.largest, c.smallest)) break;
    c = count_tables(game, breakable, breakable_players);
  }
  return c;
}

// Places the other tables could offer a broken-up table's players. A broke human still sits at
// table 0 until the next click ends his tournament, and his place is no one else's: counted as
// room, it promised a seat that the moves refuse, and the broken table kept a lone player.
int room_for_break_up(const GameState& game) {
  const int places = (game.trn_tables - 1) * game.trn_seats;
  return holds_place(game, human(game)) ? places : places - 1;
}

} // namespace

int trn_erase_right(const GameState& game, int x2) {
  constexpr int kSmallTableRight = 808;
  return game.layout_dx == 0 ? std::min(x2, kSmallTableRight) : x2;
}

void trn_restore_button(GameState& game) {
  // The messages are written over the next-hand button and taken away with the felt.
  if (game.shown_button == 762) draw_picture(game, 762, 151, 176, 0);
}

void trn_balance(GameState& game) {
  int breakable = -1;
  const Counts c = even_out(game, breakable);
  if (breakable > 0 && room_for_break_up(game) >= c.total) {
    const int tables = game.trn_tables;
    break_up(game, breakable);
    // Spreading a table's players in turn can leave the first tables two ahead.
    if (game.trn_tables < tables) {
      int unused = -1;
      even_out(game, unused);
    }
  }
}

namespace {

void statistics(GameState& game) {
  game.trn_largest = 0;
  game.trn_smallest = 1000000;
  game.trn_total_chips = 0;
  for (int e = 0; e < game.trn_tables * game.trn_seats; ++e) {
    const int v = game.trn_chips[e];
    game.trn_largest = std::max(game.trn_largest, v);
    if (v > 0) game.trn_smallest = std::min(game.trn_smallest, v);
    game.trn_total_chips += v;
  }
}

// The nameplate place of poker seat r, where its transfer note goes.
void note_place(const GameState& game, int r, int& x, int& y) {
  const int column = holdem_seat_column(r);
  x = column == 0 ? 10 : column * game.seat_step;
  y = holdem_top_row(r) ? 66 : 450;
}

void wait_for_move(GameState& game) {
  draw_text(game, 270, 190, "WAIT COUPLE SECONDS !", 14, -5, 2);
  for (int i = 0; i < 3; ++i) {
    pause(game, 30, 29333);
    erase_rect(game, 539, 548, 380, 480);
  }
  // The message's own width: the tactic slider's "Tide" label starts at x 450.
  erase_rect(game, 189, 213, 269, kTideLeft);
  trn_restore_button(game);
}

void seat_arrival(GameState& game, int r, int chips) {
  game.opp_selected[r] = 1;
  game.opener_mark[r] = 0;
  game.hand_key_full[r] = 0;
  game.hand_key_comb[r] = 0;
  game.bets_this_round[r] = 0;
  std::strcpy(game.bet_texts[r], "_");
  game.play_interest[r] = 0;
  for (int& v : game.best_scores[r]) v = 0;
  game.chips_level[r] = 0;
  for (int& v : game.allin_info[r]) v = 0;
  game.prev_bets[r] = 0;
  game.raise_marks[r] = 0;
  game.seat_out[r] = 0;
  game.to_act[r] = 1;
  game.folded[r] = 0;
  game.last_action[r] = -1;
  game.round_bets[r] = 0;
  game.reopen_count[r] = 0;
  game.cash[r] = chips;
  game.trn_transfer_marks[r] = 1;
}

void seat_departure(GameState& game, int r) {
  // The player takes his hand with him: the finished hand holds no score for an empty chair.
  holdem_forget_hand_scores(game, r);
  game.seat_out[r] = 1;
  game.opp_selected[r] = 0;
  game.to_act[r] = 0;
  game.round_bets[r] = 0;
  game.folded[r] = 1;
  game.last_action[r] = 0;
  game.reopen_count[r] = 0;
  game.cash[r] = 0;
  game.trn_transfer_marks[r] = 2;
}

// The right edge of a seat's plate, from its column's left.
constexpr int kPlateRight = 186;

// The showdown names each hand on a label beside its seat, outside the nameplate the note
// covers: a player who leaves takes his label with him. The rectangle is where the showdown
// put the label on the canvas, so the felt goes there unplaced.
void erase_hand_label(GameState& game, int r) {
  constexpr int kLabelWidth = 100, kLabelHeight = 15;
  const int column = holdem_seat_column(r);
  const bool large = game.layout_dy != 0;
  const int x = (column == 3 && large ? 55 : 54) + column * game.seat_step + (large ? 43 : 29);
  const bool top = holdem_top_row(r);
  const int y = !large ? (top ? 154 : 374) : top ? 179 : 342 + game.layout_dy_low;
  game.aux_code = y + kLabelHeight;
  draw_picture(game, 779, x, y, x + kLabelWidth);
  game.aux_code = 1;
}

} // namespace

void trn_draw_transfer_note(GameState& game, int r) {
  if (r < 0 || r > 9) return;
  const int mark = game.trn_transfer_marks[r];
  if (mark != 1 && mark != 2) return;
  int x, y;
  note_place(game, r, x, y);
  const bool top = holdem_top_row(r);
  // The note stands in place of the whole seat, as a repaint draws it: the hand's label, the
  // chip stack, the cards, the name and the plate (to its right edge, 184 pixels on) of the
  // player who left, or of the one whose place the arriving player takes, go.
  erase_hand_label(game, r);
  const int left = r == 1 || r == 2 ? 0 : x;
  const int column = holdem_seat_column(r) * game.seat_step;
  if (game.layout_dy != 0)
    erase_rect(game, top ? 120 : 355, top ? 181 : 417, column + 2, column + 182);
  erase_rect(game, top ? 0 : 391, top ? 145 : 538, left,
             trn_erase_right(game, column + kPlateRight));
  draw_picture(game, 757, x - 4, y - 16, 0);
  const std::string first = std::string("                    Player ") + game.trn_note_names[r];
  draw_text(game, x, y - 12, first.c_str(), 1, -5, 1);
  draw_text(game, x, y - 3,
            mark == 1 ? "      is transferring from other table"
                      : "        is transferring to other table",
            1, -5, 1);
}

bool trn_move_player(GameState& game, int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= game.trn_tables || to >= game.trn_tables)
    return false;
  const int candidates = count_at(game, from, movable);
  const int free = count_at(game, to, free_place);
  if (candidates == 0 || free == 0) return false;
  const int src = nth_at(game, from, pick_random(candidates), movable);
  const int dst = nth_at(game, to, pick_random(free), free_place);
  // The human's table shows the player where he sat while the message waits: the record
  // changes after it, or a repaint in the wait would show him gone before the move.
  const bool here = from == 0 || to == 0;
  if (here) wait_for_move(game);
  // The dealer's button stands by the first seat still in before the dealer: a seat emptied
  // or filled there moves it.
  const int button = holdem_dealer_button_seat(game);

  game.trn_chips[dst] = game.trn_chips[src];
  trn_set_name(game, dst, game.trn_name_buf[src]);
  char name[15];
  std::memcpy(name, game.trn_name_buf[src], sizeof name);
  trn_vacate(game, src);

  if (here) {
    const int r = trn_poker_seat(game, to == 0 ? dst : src);
    std::memcpy(game.trn_note_names[r], name, sizeof name);
    if (to == 0)
      seat_arrival(game, r, game.trn_chips[dst]);
    else
      seat_departure(game, r);
    // The button's erase would take the cards and chips under it along: the table is drawn
    // again whole, with the notes as a repaint lays them.
    if (holdem_dealer_button_seat(game) != button) {
      trn_redraw_table(game);
      return true;
    }
    trn_draw_transfer_note(game, r);
    // The note runs into its neighbours' places: what a repaint lays over the notes goes back
    // on, so that the table waits for the next move, or the next hand, as a repaint shows it.
    trn_draw_over_notes(game);
  }
  return true;
}

void trn_play_other_tables(GameState& game, int n) {
  (void)n; // the human's table is counted by the places its players hold
  for (int t = 0; t < kTrnMaxTables; ++t) game.trn_table_players[t] = 0;
  for (int& b : game.trn_bets) b = 0;
  int players = 0;
  for (int t = 0; t < game.trn_tables; ++t) {
    game.trn_table_players[t] = count_at(game, t, holds_place);
    players += game.trn_table_players[t];
  }
  // A table down to one player is evened out with the others like any short table; only a
  // tournament down to its last player has nothing left to play.
  if (!shootout(game) && players == 1) {
    draw_text(game, 20, 150, "Game over!", 7, 3, 2);
    return;
  }

  const int p = holdem_tactic(game);
  for (int t = 0; t < game.trn_tables; ++t)
    if (takes_part(game, t)) play_table(game, t, p);
  if (takes_part(game, 0)) copy_human_table(game);
  for (int t = 0; t < game.trn_tables; ++t)
    if (takes_part(game, t)) rotate_blinds(game, t);

  game.trn_remaining = 0;
  for (int t = 0; t < game.trn_tables; ++t) game.trn_remaining += game.trn_table_players[t];
  if (!shootout(game)) trn_balance(game);
  statistics(game);
}
