/*
 * Deals and prepares a hand of Draw Poker: seats the players, clears the last hand, deals cards no
 * other hand holds, and sorts and scores them. dpoker_next_hand runs dpoker_reset_hand, moves the
 * dealer on and calls dpoker_deal, which hands over to the betting round. The reset must come
 * before the deal, because it empties the cards and decides from the cash who sits out. Seats 0 to
 * 4 keep their cards in seat_cards, while the human, DPOKER_HUMAN, has human_cards.
 */
#include <cctype>
#include <cstring>
#include <utility>

#include "poker/draw/dpoker_options.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

// An empty card gives -14 and so never equals a real code from 0 to 51.
int code_of(const SuitRank& c) {
  return c.suit * 13 + c.rank;
}

// Descending order, highest first: each pass moves the lowest of the unsorted head to its end.
void sort_row(SuitRank* row, bool by_code) {
  // Ranks 4 9 2 11 7 become 4 9 7 11 2 after the first pass. Empty cards, with rank -1, end up
  // last.
  for (int p = 0; p < 5; ++p) {
    int low = 0;
    for (int i = 1; i <= 4 - p; ++i) {
      const int a = by_code ? code_of(row[i]) : row[i].rank;
      const int b = by_code ? code_of(row[low]) : row[low].rank;
      if (a < b) low = i;
    }
    std::swap(row[low], row[4 - p]);
  }
}

void clear_analysers(GameState& game, int s) {
  AnalisBasic* all[3] = {&game.pairs, &game.straights, &game.flushes};
  for (AnalisBasic* an : all) {
    an->cat[s] = 0;
    an->score[s] = 0;
    for (int i = 0; i < 5; ++i) an->marks[s][i] = 0;
  }
  game.hand_key_comb[s] = game.hand_key_full[s] = 0;
}

// Looks through the whole hands of the seats below seat and the first j cards of seat itself.
// Called with 5 and 0 it covers all computer hands without touching a sixth row.
bool dealt_before(const GameState& game, int code, int seat, int j) {
  for (int s = 0; s < seat; ++s)
    for (int i = 0; i < 5; ++i)
      if (code_of(game.seat_cards[s][i]) == code) return true;
  for (int i = 0; i < j; ++i)
    if (code_of(game.seat_cards[seat][i]) == code) return true;
  return false;
}

} // namespace

void dpoker_sort_hands(GameState& game, int from, int to) {
  for (int s = from; s < to && s < 5; ++s)
    if (game.seat_out[s] == 0) sort_row(game.seat_cards[s], false);
}

void dpoker_sort_human_hand(GameState& game) {
  sort_row(game.human_cards, false);
}

// By code the suits stay together, as the flush scoring needs. Callers that want rank order must
// sort again.
void dpoker_sort_all_hands(GameState& game) {
  for (int s = 0; s < 5; ++s) sort_row(game.seat_cards[s], true);
}

int dpoker_last_raiser(const GameState& game) {
  return game.last_raiser == DPOKER_HUMAN ? 0 : game.last_raiser;
}

void dpoker_seat_players(GameState& game) {
  int pushed = 0;
  for (int i = 0; i < 10; ++i) game.free_seats[i] = -1;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    // players includes the human: with 4, seats 0 to 2 and the human play and seats 3 and 4 go on
    // the free list.
    if (s + 1 < game.players || s == DPOKER_HUMAN) {
      if (s < 5 && game.seat_out[s] != 0) {
        // A seat coming back into play takes over the profile of a higher seat that is still in,
        // so opponents in play move down to the low seats.
        for (int t = s + 1; t < 5; ++t) {
          if (game.seat_out[t] != 0) continue;
          std::swap(game.profiles[s], game.profiles[t]);
          game.seat_out[s] = 0;
          game.seat_out[t] = 1;
        }
      }
      game.seat_out[s] = 0;
      game.cash[s] = game.initial_cash;
      game.round_bets[s] = game.big_blind;
    } else {
      game.free_seats[pushed++] = s;
      game.seat_out[s] = 1;
      game.cash[s] = 0;
      game.round_bets[s] = 0;
    }
  }
}

void dpoker_reset_hand(GameState& game) {
  char* name = game.player_name;
  for (int i = 0; name[i] != '\0'; ++i) {
    // toupper and tolower are undefined for negative values, which a plain char can hold for
    // accented letters.
    const unsigned char c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  for (auto& c : game.human_cards) c = {};
  for (int s = 0; s < 5; ++s)
    for (auto& c : game.seat_cards[s]) c = {};
  for (auto& c : game.card_slots) c = {};
  int out = 0;
  for (int s = 0; s < 5; ++s) {
    game.discard_list[s] = -1;
    game.cards_taken[s] = -1;
    // Less than a tenth of the starting cash puts a seat out: at 2000, 199 is out and 200 stays.
    // The human is never put out here.
    game.seat_out[s] = game.cash[s] < game.initial_cash / 10 ? 1 : 0;
    out += game.seat_out[s];
  }
  game.seat_out[DPOKER_HUMAN] = 0;
  game.players_in = 6 - out;
  std::memset(game.draw_done, 0, sizeof game.draw_done);
  std::memset(game.pot_levels, 0, sizeof game.pot_levels);
  std::memset(game.pot_eligible, 0, sizeof game.pot_eligible);
  std::memset(game.pot_winnings, 0, sizeof game.pot_winnings);
  for (auto& rec : game.pot_table) rec = {};
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    game.opener_mark[s] = 0;
    // -1 means not drawn yet. It must differ from 0, which the betting takes as a hand that needed
    // no cards.
    game.cards_drawn[s] = -1;
    game.planned_bet[s] = game.planned_bet_late[s] = 0;
    clear_analysers(game, s);
    if (game.seat_out[s] == 0) {
      game.to_act[s] = 1;
      game.round_bets[s] = game.big_blind;
      game.folded[s] = 0;
      game.last_action[s] = -1;
    } else {
      game.to_act[s] = 0;
      game.round_bets[s] = 0;
      // An empty seat counts as folded with its draw done, so loops that skip folded seats skip it
      // too.
      game.folded[s] = 1;
      game.last_action[s] = 0;
      if (s < 5) game.draw_done[s] = 1;
    }
  }
  game.active_seat_tally = game.discard_count = game.table_phase = 0;
  game.bet_step = game.hand_over = 0;
  game.chosen_raise = 0;
}

// Runs all three analysers without the early exits of evaluate_seat. The human's cards come from
// their own array, as seat_cards has no row for them.
void dpoker_score_hand(GameState& game, int hand, int phase) {
  clear_analysers(game, hand);
  const SuitRank* row = hand == DPOKER_HUMAN ? game.human_cards : game.seat_cards[hand];
  game.pairs.score_pairs(game, row, hand);
  game.flushes.score_flush(game, row, hand, phase);
  game.straights.score_straight(game, row, hand, phase);
}

void dpoker_deal(GameState& game) {
  if (game.game_speed < 1) return;
  game.bet_made = 0;
  game.table_closed = 0;
  for (int s = 0; s < 5; ++s) {
    if (game.seat_out[s] != 0) continue;
    game.round_bets[s] = game.big_blind;
    for (int j = 0; j < 5; ++j) {
      int code;
      // Draws again until the code is new, so no card is dealt twice.
      do code = pick_random(52);
      while (dealt_before(game, code, s, j));
      set_seat_card(game, s, code, j);
    }
  }
  // The ante too is bounded by what the seat holds.
  for (int s = 0; s < DPOKER_SEATS; ++s)
    if (game.round_bets[s] > game.cash[s]) game.round_bets[s] = game.cash[s] > 0 ? game.cash[s] : 0;
  dpoker_sort_hands(game, 0, 5);
  if (game.cash[2] == game.cash[3] && game.cash[3] == game.cash[4] && game.cash[4] == game.cash[5])
    play_sound(game, "st2.wav", false);
  game.turn_seat = game.dealer;
  // An empty last card means the human has no hand yet; a full hand is kept. The computer seats
  // are dealt first, and the new cards are checked against theirs.
  if (game.human_cards[4].rank == -1) {
    for (int i = 0; i < 5; ++i) {
      int code;
      do code = pick_random(52);
      while (dealt_before(game, code, 5, 0) || [&] {
        for (int k = 0; k < i; ++k)
          if (code_of(game.human_cards[k]) == code) return true;
        return false;
      }());
      set_hand_card(game, code, i);
    }
  }
  dpoker_sort_human_hand(game);
  // Scored before the betting, because the computer seats weigh the human's score in their
  // decisions.
  dpoker_score_hand(game, DPOKER_HUMAN, 1);
  // The deal is shown with its sounds before anybody acts.
  const int kept = game.page_code;
  game.page_code = 16;
  dpoker_redraw(game);
  game.page_code = kept;
  dpoker_draw_status(game);
  dpoker_betting_round(game, game.table_phase);
  dpoker_draw_status(game);
}

void dpoker_new_game(GameState& game) {
  game.aux_code = 1;
  // dpoker_deal returns at once when game_speed is below 1, so it has to be set first.
  game.game_speed = 24;
  game.session_on = 1;
  game.initial_cash = 2000;
  for (int s = 0; s < DPOKER_SEATS; ++s) game.cash[s] = 2000;
  dpoker_deal(game);
}

void dpoker_next_hand(GameState& game) {
  dpoker_apply_roster(game);
  dpoker_apply_chosen_stakes(game);
  if (game.cash[DPOKER_HUMAN] < 1) {
    game.turn_seat = game.last_raiser = 0;
    game.dealer = DPOKER_HUMAN;
    dpoker_seat_chosen(game);
  }
  dpoker_reset_hand(game);
  // Runs after the reset, which has just refreshed seat_out. The loop ends at the latest at the
  // human, who is never out.
  do game.dealer = (game.dealer + 1) % DPOKER_SEATS;
  while (game.seat_out[game.dealer] != 0);
  game.turn_seat = game.dealer < 4 ? game.dealer : 0;
  // With the dealer at seat 4 or 5 this becomes 0. dpoker_deal later sets turn_seat to the dealer
  // again but leaves last_raiser as it is.
  game.last_raiser = game.turn_seat;
  game.table_phase = 0;
  dpoker_deal(game);
}
