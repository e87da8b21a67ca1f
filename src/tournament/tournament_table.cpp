#include "tournament/tournament_table.h"

#include "platform/controls.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_hooks.h"
#include "poker/holdem/holdem_seat.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/start_screen.h"
#include "tournament/tournament.h"
#include "tournament/tournament_lobby.h"
#include "tournament/trn_internal.h"

namespace {

// The widest entrant name (fourteen letters) at the nameplates' size.
constexpr int kNameWidth = 96;
// The rows below a text's top that its letters take, descenders included.
constexpr int kNameHeight = 14;

// On felt of its own, or the letters written again thicken.
void write_info_line(GameState& game) {
  erase_rect(game, 534, 546, 30, 262);
  draw_text(game, 31, 533, "Click INS to take a look at tournament info", 14, -5, 2);
}

} // namespace

void trn_draw_over_notes(GameState& game) {
  holdem_draw_winnings(game);
  write_info_line(game);
}

void trn_redraw_table(GameState& game) {
  // The small table ends at the window's right edge; the erase is cut to what the canvas holds.
  constexpr int kWholeCanvas = 4000, kSmallTableRight = 808;
  erase_rect(game, 0, kWholeCanvas, 0, game.layout_dx == 0 ? kSmallTableRight : kWholeCanvas);
  const int pass = game.driver_pass_mark;
  holdem_repaint(game);
  game.driver_pass_mark = pass;
}

// A narrow screen's window has four columns of seats, eight in all: a tournament whose tables
// seat nine or ten would put a player outside it.
bool trn_seats_fit(int kind) {
  return kind >= 0 && kind < kTrnKinds && (trn_kinds[kind].seats <= 8 || holdem_wide_screen());
}

void trn_add_menu(plat::MenuBar& bar) {
  plat::MenuItem* tournaments = bar.add("Tournaments", "Tournaments");
  plat::MenuItem* start = tournaments->add("TournamentStart1", "TournamentStart", "Ctrl+T");
  for (const TrnKindRow& k : trn_kinds) start->add(k.item, k.caption);
  tournaments->add("ShowTournamentLobby1", "Show Tournament Lobby", "Ins");
}

void trn_offer_kinds(GameState& game) {
  plat::MenuBar* bar = game.form ? game.form->MainMenu1 : nullptr;
  if (!bar) return;
  for (int k = 0; k < kTrnKinds; ++k)
    if (plat::MenuItem* item = bar->find(trn_kinds[k].item)) item->enabled = trn_seats_fit(k);
  game.form->changed();
}

void trn_wire_menu(TForm1& form) {
  GameState& game = form.game;
  plat::MenuBar* bar = form.MainMenu1;
  if (!bar) return;
  for (int k = 0; k < kTrnKinds; ++k) {
    plat::MenuItem* item = bar->find(trn_kinds[k].item);
    if (!item) continue;
    item->on_click = [&game, k] {
      if (!trn_seats_fit(k)) return;
      TForm1* f = game.form;
      // The items sit in a submenu the player cannot open while it is disabled.
      if (!f || !f->TournamentStart1 || !f->TournamentStart1->enabled) return;
      if (game.start_screen_on == 1 || f->panel_open()) return;
      // A lobby not yet built is not on view either.
      if (f->TournamentsPanel) f->TournamentsPanel->hide();
      trn_choose_kind(game, k);
    };
  }
  if (plat::MenuItem* lobby = bar->find("ShowTournamentLobby1"))
    lobby->on_click = [&game] {
      if (game.tournament_on == 1) trn_show_lobby(game);
    };
}

void trn_hand_paid(GameState& game, int able, bool first_call) {
  if (game.tournament_on != 1) return;
  // Written again by every repaint of the finished hand, and before the other tables play: a
  // repaint while a player moves to or from this table shows it already.
  write_info_line(game);
  // The moves and messages that follow pause over the table: it shows the hand's end whole
  // first, its winnings with the rest, as a repaint in those pauses draws it.
  if (first_call) {
    holdem_draw_winnings(game);
    trn_play_other_tables(game, able);
  }
  if (game.form && game.form->ShowTournamentLobby1) {
    game.form->ShowTournamentLobby1->enabled = true;
    game.form->changed();
  }
}

bool trn_showdown_won(GameState& game) {
  if (game.tournament_on != 1) return false;
  int qualifiers = 1;
  if (game.trn_kind == TRN_SHOOTOUT && trn_table_won(game)) qualifiers = trn_shootout_regroup(game);
  return trn_is_win(game, qualifiers);
}

bool trn_draw_seat_name(GameState& game, int seat, int x, int y) {
  if (game.tournament_on != 1) return false;
  const int e = trn_entrant_of_seat(game, seat);
  if (e < 0 || e >= kTrnMaxEntrants) return true;
  // The plate is redrawn at every bet: the name's letters, written again on themselves, would
  // thicken. The felt under them goes first, over the rows the letters take and no further.
  erase_rect(game, y + 1, y + kNameHeight, x, trn_erase_right(game, x + kNameWidth));
  draw_text(game, x, y, game.trn_name_buf[e], 15, -6, 2);
  return true;
}

void trn_draw_transfer_notes(GameState& game) {
  if (game.tournament_on != 1) return;
  // A player who left is out of the seat, but the note stays until the next deal.
  bool noted = false;
  for (int s = 0; s < 9; ++s)
    if (game.trn_transfer_marks[s] != 0) {
      trn_draw_transfer_note(game, s);
      noted = true;
    }
  if (noted) trn_draw_over_notes(game);
}

void trn_after_click(GameState& game) {
  // The table's steps after the end go on drawing the table that was left.
  if (game.start_screen_on == 1 && game.tournament_on == 0) show_start_screen(game);
}

void tournament_register() {
  HoldemHooks hooks;
  hooks.build_menu = trn_add_menu;
  hooks.wire_menu = trn_wire_menu;
  hooks.table_opened = trn_offer_kinds;
  hooks.after_click = trn_after_click;
  hooks.new_game = trn_setup;
  hooks.seat_stake = trn_stake;
  hooks.hand_starting = trn_set_blind_level;
  hooks.human_broke = trn_check_bust;
  hooks.hand_paid = trn_hand_paid;
  hooks.showdown_won = trn_showdown_won;
  hooks.win_shown = trn_end;
  hooks.draw_seat_name = trn_draw_seat_name;
  hooks.draw_over_seats = trn_draw_transfer_notes;
  holdem_set_hooks(hooks);
}
