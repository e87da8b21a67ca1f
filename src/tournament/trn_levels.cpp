// Blind levels, shootout rounds and the end of a tournament.
#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "poker/holdem/holdem_engine.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/services.h"
#include "table/start_screen.h"
#include "tournament/tournament.h"
#include "tournament/trn_internal.h"

int trn_level_at(const GameState& game, int64_t now) {
  const int64_t elapsed = now - game.trn_clock_start;
  if (elapsed < 0) return 0;
  return static_cast<int>(std::min<int64_t>(elapsed / kTrnLevelSeconds, 15));
}

void trn_set_blind_level(GameState& game) {
  if (game.tournament_on != 1) return;
  const int level = trn_level_at(game, plat::platform().now_seconds());
  const int bb = trn_blind_levels[level];
  if (bb != game.big_blind && level > 0) {
    const std::string text =
        " \n                              New blinds:             " + std::to_string(bb / 2) + "/" +
        std::to_string(bb) + "                                  \n ";
    plat::platform().message_box(text, "New Level", plat::MsgButtons::Ok);
  }
  game.big_blind = bb;
  game.trn_level = level + 1;
}

namespace {

void accelerator_display(GameState& game) {
  // The box and its bar move with the table, under the text the drawing layer moves.
  const int dx = game.layout_dx, dy = game.layout_dy;
  set_pen(game, 6);
  for (int y = 194; y <= 227; ++y) draw_line(game, 240 + dx, y + dy, 399 + dx, y + dy);
  draw_text(game, 250, 195, "Time accelerator is running", 14, -5, 2);
  set_pen(game, 12);
  for (int i = 0; i < 12; ++i) {
    pause(game, 15, 29333);
    for (int y = 210; y <= 225; ++y)
      draw_line(game, 245 + 12 * i + dx, y + dy, 255 + 12 * i + dx, y + dy);
  }
  erase_rect(game, 192, 232, 240, 410);
  draw_text(game, 199, 202, "All tables are finished. New round starts.", 14, -5, 2);
  for (int i = 0; i < 4; ++i) pause(game, 30, 29333);
  // Shown for its pauses, not for the rest of the hand.
  erase_rect(game, 192, 232, 199, kTideLeft);
  trn_restore_button(game);
}

// Table t's chip leader (-1 when nobody there has chips), the first in seat order on equal
// stacks; `unfinished` grows whenever a new leader holds other than the whole table's chips.
int table_leader(const GameState& game, int t, int& unfinished) {
  const int seats = game.trn_seats;
  const int whole = trn_stake(game) * seats;
  int best = 0, leader = -1;
  for (int s = 0; s < seats; ++s) {
    const int e = t * seats + s;
    if (game.trn_chips[e] > best) {
      best = game.trn_chips[e];
      leader = e;
      if (best != whole) ++unfinished;
    }
  }
  return leader;
}

} // namespace

int trn_shootout_regroup(GameState& game) {
  const int seats = game.trn_seats;
  const int stake = trn_stake(game);
  const int h = seats - 1;
  // The accelerator runs over the table as it stands: a repaint in its pauses shows the
  // players still seated, so the record changes after it.
  int unfinished = 0, leaders = 1;
  for (int t = 1; t < game.trn_tables; ++t) leaders += table_leader(game, t, unfinished) >= 0;
  if (leaders > 1 && unfinished > 0) accelerator_display(game);
  const int won = game.cash[9];
  game.trn_table_players[0] = 1;
  game.trn_chips[h] = stake;
  game.cash[9] = stake;
  // The human's table is won: nobody else there goes on.
  for (int e = 0; e < h; ++e) {
    trn_vacate(game, e);
    const int r = trn_poker_seat(game, e);
    holdem_forget_hand_scores(game, r);
    game.seat_out[r] = 1;
    game.cash[r] = 0;
  }
  int q = 1;
  for (int t = 1; t < game.trn_tables; ++t) {
    const int leader = table_leader(game, t, unfinished);
    if (leader < 0) {
      game.trn_table_players[t] = 0;
      continue;
    }
    ++q;
    for (int s = 0; s < seats; ++s) {
      const int e = t * seats + s;
      if (e == leader)
        game.trn_chips[e] = stake;
      else
        trn_vacate(game, e);
    }
    game.trn_table_players[t] = 1;
  }
  const int found = q;
  if (found == 1) {
    // The final is won: nobody is left to seat, and the winner keeps what he won.
    game.trn_chips[h] = won;
    game.cash[9] = won;
    game.trn_remaining = 1;
    game.trn_smallest = game.trn_largest = game.trn_total_chips = won;
    return found;
  }

  // The human's table is left to him alone: the players who went out this hand leave it,
  // cards, labels and all, and his stack starts again, before the qualifiers arrive.
  trn_redraw_table(game);

  // The qualifiers fill the first tables, in order, from the tables after them; too few to
  // fill one all join the human's.
  const int full = std::max(q / seats, 1);
  if (q < seats)
    for (int t = 1; t < game.trn_tables; ++t)
      if (trn_move_player(game, t, 0)) {
        --game.trn_table_players[t];
        ++game.trn_table_players[0];
      }
  for (int d = 0; d < full; ++d)
    for (int t = full + (seats - 1) * d; t < full + (seats - 1) * (d + 1); ++t)
      if (trn_move_player(game, t, d)) {
        --game.trn_table_players[t];
        ++game.trn_table_players[d];
      }
  if (q > seats) q -= q % seats;
  for (int e = full * seats; e < game.trn_tables * seats; ++e) trn_vacate(game, e);
  for (int t = full; t < game.trn_tables; ++t) game.trn_table_players[t] = 0;
  game.trn_remaining = q;
  game.trn_smallest = stake;
  game.trn_largest = stake;
  game.trn_total_chips = stake * q;
  game.trn_clock_start = plat::platform().now_seconds();
  return found;
}

bool trn_table_won(const GameState& game) {
  if (game.cash[9] <= 0) return false;
  // An opponent short of the big blind still plays his chips all in: only an empty seat is
  // beaten.
  for (int s = 0; s < 9; ++s)
    if (game.seat_out[s] == 0 && game.cash[s] > 0) return false;
  return true;
}

bool trn_is_win(const GameState& game, int q) {
  if (!trn_table_won(game)) return false;
  if (game.tournament_on != 1) return true;
  if (game.trn_kind == TRN_SHOOTOUT) return q == 1;
  // Players who are about to be moved to the human's table are still in.
  const int places = std::clamp(game.trn_tables * game.trn_seats, 0, kTrnMaxEntrants);
  for (int e = game.trn_seats; e < places; ++e)
    if (game.trn_chips[e] > 0) return false;
  return true;
}

int trn_finishing_place(const GameState& game) {
  const int places = std::clamp(game.trn_tables * game.trn_seats, 0, kTrnMaxEntrants);
  const int human = game.trn_seats - 1;
  int ahead = 0;
  for (int e = 0; e < places; ++e)
    if (e != human && game.trn_chips[e] > 0) ++ahead;
  return ahead + 1;
}

std::string trn_place_text(int place, int entrants) {
  const int tens = place % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : place % 10 == 1        ? "st"
                       : place % 10 == 2        ? "nd"
                       : place % 10 == 3        ? "rd"
                                                : "th";
  return "You finished in " + std::to_string(place) + suffix + " place of " +
         std::to_string(entrants) + " players.";
}

bool trn_check_bust(GameState& game) {
  if (game.cash[9] >= 1 || game.tournament_on != 1) return false;
  plat::platform().message_box(trn_place_text(trn_finishing_place(game), game.trn_entrants),
                               "Tournament over", plat::MsgButtons::Ok);
  trn_end(game);
  return true;
}

void trn_end(GameState& game) {
  game.tournament_on = 0;
  game.table_seats = 9;
  TForm1* f = game.form;
  if (f) {
    if (f->TournamentStart1) f->TournamentStart1->enabled = false;
    if (f->ShowTournamentLobby1) f->ShowTournamentLobby1->enabled = false;
    if (f->TrackBar1) {
      f->TrackBar1->hide();
      f->TrackBar1->set_top(f->height() - 25);
    }
    if (f->TrackBar2) f->TrackBar2->hide();
    f->changed();
  }
  game.bet_slider_on = 0;
  erase_rect(game, 0, 595, 0, 796);
  game.table_closed = 1;
  if (game.session_on == 1) game.start_screen_on = 0;
  game.layout_dy_low = 0;
  game.layout_dy = 0;
  game.layout_dx = 0;
  if (f) {
    plat::Platform& p = plat::platform();
    f->set_caption("Kelvaro");
    f->set_bounds((p.screen_width() - 800) / 2, (p.screen_height() - 600) / 2, 800, 592);
  }
  game.table_request = 2;
  game.game_id = GAME_HOLDEM;
  game.session_on = 0;
  game.aux_code = 11;
  erase_rect(game, 0, 595, 0, 796);
  game.aux_code = 1;
  if (f) show_start_screen(game);
  game.game_speed = 0;
  for (int s = 0; s < 10; ++s) {
    game.last_action[s] = -1;
    game.to_act[s] = 0;
    game.opp_selected[s] = 1;
  }
}
