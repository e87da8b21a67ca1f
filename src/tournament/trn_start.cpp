// The twelve tournament kinds, the start of a tournament, the lobby grid's geometry and the
// seat map of the human's table.
#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/game_table.h"
#include "table/name_pool.h"
#include "table/services.h"
#include "table/start_screen.h"
#include "tournament/tournament.h"
#include "tournament/trn_internal.h"

// Some captions promise other counts than the tables actually start with; the players go by
// the tables.
const TrnKindRow trn_kinds[kTrnKinds] = {
    {"T30_3", "Turbo No Limit 30 Players / 3 Tables", GAME_HOLDEM, TRN_TURBO, 3, 10, 30, 3, 999,
     "Tournament Turbo no Limit"},
    {"S36_6", "Shootout No Limit 36 Players / 6 Tables", GAME_HOLDEM, TRN_SHOOTOUT, 6, 6, 36, 3,
     999, "Tournament Shootout no Limit"},
    {"O102_6", "Omaha Pot Limit 96 players / 16 Tables", GAME_OMAHA, TRN_NORMAL, 15, 6, 90, 2, 999,
     "Tournament Omaha Pot Limit"},
    {"N81_9", "No Limit 81 Players / 9 Tables", GAME_HOLDEM, TRN_NORMAL, 9, 9, 81, 3, 999,
     "Tournament no Limit"},
    {"P72_6", "Pot Limit 72 Players / 12 Tables", GAME_HOLDEM, TRN_NORMAL, 12, 6, 72, 2, 999,
     "Tournament Pot Limit"},
    {"L108_12", "Limit 108 Players / 12 Tables", GAME_HOLDEM, TRN_NORMAL, 12, 9, 108, 1, 4,
     "Tournament Limit"},
    {"S64_2", "Shootout No Limit 64 Players / 32 Tables", GAME_HOLDEM, TRN_SHOOTOUT, 32, 2, 64, 3,
     999, "Tournament Shootout no Limit"},
    {"D96_8", "Double Stake No Limit 96 Players / 12 Tables", GAME_HOLDEM, TRN_NORMAL, 12, 8, 96, 3,
     999, "Tournament Double Stake"},
    {"P100_10", "No Limit 100 Players / 10 Tables", GAME_HOLDEM, TRN_NORMAL, 10, 10, 100, 3, 999,
     "Tournament no Limit"},
    {"T45_9", "Turbo Limit 45 Players / 5 Tables", GAME_HOLDEM, TRN_TURBO, 6, 9, 54, 1, 4,
     "Tournament Turbo Limit"},
    {"S108_6", "Turbo Pot Limit 96 Players / 16 Tables", GAME_HOLDEM, TRN_TURBO, 16, 6, 96, 2, 999,
     "Tournament Turbo Pot Limit"},
    {"O81_9", "Omaha No Limit Shootout 81 Players / 9 Tables", GAME_OMAHA, TRN_SHOOTOUT, 9, 9, 81,
     3, 999, "Tournament Omaha no Limit Shootout"},
};

namespace {

// With no form the width counts as 800, which also keeps trn_place_grid below the 900 pixels where
// it shifts the grid right.
int form_width(const GameState& game) {
  return game.form ? game.form->width() : 800;
}

// A control that has not been built is passed over, so the grid can be placed with some of its
// labels missing.
void set_control_place(plat::Control* c, int left, int top) {
  if (!c) return;
  c->set_left(left);
  c->set_top(top);
}

void set_shown(plat::Control* c, bool shown) {
  if (c) c->set_visible(shown);
}

// Draws names from the pool until one is new among the entrants before e.
void draw_unique_name(GameState& game, int e) {
  // The loop ends only on a name that none of the entrants 0 to e - 1 holds, so the pool must
  // offer more different names than a tournament has entrants. Names at e and after are not looked
  // at: entrants have to be named in rising order.
  for (;;) {
    const int j = pick_random(kNamePoolSize - 1);
    bool taken = false;
    for (int k = 0; k < e && !taken; ++k) taken = game.trn_names[k] == name_pool[j];
    if (taken) continue;
    trn_set_name(game, e, name_pool[j]);
    return;
  }
}

} // namespace

void trn_set_name(GameState& game, int e, const char* name) {
  std::strncpy(game.trn_name_buf[e], name, sizeof game.trn_name_buf[e] - 1);
  // strncpy writes no terminator when the name fills the space. The string is then taken from the
  // buffer, so a long name is cut alike in both forms.
  game.trn_name_buf[e][sizeof game.trn_name_buf[e] - 1] = '\0';
  game.trn_names[e] = game.trn_name_buf[e];
}

// Zero chips is what marks the place as free for an arriving player. The table's count in
// trn_table_players is left alone; callers that empty a place must correct it themselves.
void trn_vacate(GameState& game, int e) {
  game.trn_chips[e] = 0;
  trn_set_name(game, e, kTrnNoName);
}

// The title decides the stake, so trn_apply_kind has to run first, and a changed caption in
// trn_kinds can change the chips. The shootout cap rests on it too: six seats at 4000 hold at most
// 24000.
int trn_stake(const GameState& game) {
  return std::strcmp(game.trn_title, "Tournament Double Stake") == 0 ? 8000 : 4000;
}

void trn_choose_kind(GameState& game, int k) {
  // Checked here as well as in trn_apply_kind, which would return without a word and let trn_start
  // run with the kind chosen before.
  if (k < 0 || k >= kTrnKinds) return;
  trn_apply_kind(game, k);
  trn_start(game);
}

void trn_apply_kind(GameState& game, int k) {
  if (k < 0 || k >= kTrnKinds) return;
  const TrnKindRow& row = trn_kinds[k];
  std::strncpy(game.trn_title, row.title, sizeof game.trn_title - 1);
  game.game_id = row.game_id;
  game.trn_kind = row.kind;
  game.trn_tables = row.tables;
  // trn_tables falls as tables are broken up; this copy keeps the count the lobby grid is laid out
  // for.
  game.trn_tables_start = row.tables;
  game.trn_seats = row.seats;
  game.table_seats = row.seats;
  game.trn_entrants = row.entrants;
  game.bet_structure = row.structure;
  game.raise_cap = row.raise_cap;
}

// --- the lobby grid ------------------------------------------------------------------------

TrnGrid trn_grid_columns(int tables, int form_width) {
  // Five is tried before four, so 20 tables would stand in five columns. On a form 1024 wide, 10
  // tables give a pitch of 164 / 5 + 102 = 134, 12 tables 163 in four columns, and 9 tables 207 in
  // three.
  if (tables % 5 == 0) return {5, (form_width - 860) / 5 + 102};
  if (tables % 4 != 0) return {3, (form_width - 860) / 3 + 153};
  return {4, (form_width - 860) / 4 + 122};
}

// The full height belongs to ten seats and shorter tables take a share of it: with a height of
// 200, nine seats get 175, eight 160 and six 128.
int trn_grid_frame(const GameState& game, int seats) {
  const int h = game.trn_frame_height;
  switch (seats) {
  case 10:
    return h;
  case 9:
    return h * 9 / 10 - 5;
  case 8:
    return h * 4 / 5;
  case 6:
    return h * 3 / 5 + 8;
  default:
    return 28;
  }
}

// The height left over by a column's frames is split into equal gaps above, between and below
// them; the pitch is one gap plus one frame. Nine tables in three columns, frames of 175 and a
// span of 700 leave 171, so gaps of 42 and a pitch of 217.
int trn_grid_row_pitch(const GameState& game, int tables, int seats, int columns) {
  const int c = trn_grid_frame(game, seats);
  return (game.trn_grid_bottom - game.trn_grid_top - 4 - (c * tables) / columns) /
             (tables / columns + 1) +
         c;
}

void trn_place_grid(GameState& game, int tables) {
  const int w = form_width(game);
  const int offset = w > 899 ? 50 : 0;
  const TrnGrid g = trn_grid_columns(tables, w);
  const int seats = game.trn_seats;
  const int c = trn_grid_frame(game, seats);
  const int r = trn_grid_row_pitch(game, tables, seats, g.columns);
  // Two-seat tables get no frames, only names and chips. Elsewhere the frames stop at 18, the same
  // bound trn_lay_out_grid keeps for these controls.
  const int frames = seats > 2 ? std::min(tables, 18) : 0;
  for (int t = 0; t < frames; ++t) {
    const int left = (t % g.columns + 1) * g.pitch + offset;
    // Row 0 starts one gap down, since the pitch less the frame is the gap.
    const int top = (t / g.columns + 1) * r - c;
    set_control_place(game.trn_number_labels[t], left + 162, top + 21);
    set_control_place(game.trn_table_shapes[t], left + 178, top + 20);
    set_control_place(game.trn_header_labels[t], left + 183, top + 32);
  }
  // Entrants are numbered table by table: with nine seats, entrant 20 is seat 2 of table 2, and
  // his line lies 15 * 2 + 46 = 76 pixels below the frame's top.
  for (int e = 0; e < tables * seats && e < kTrnMaxEntrants; ++e) {
    const int t = e / seats, s = e % seats;
    const int left = (t % g.columns + 1) * g.pitch + offset;
    const int top = (t / g.columns + 1) * r - c + 15 * s + 46;
    set_control_place(game.trn_name_labels[e], left + 183, top);
    set_control_place(game.trn_chip_labels[e], left + 239, top);
  }
}

void trn_lay_out_grid(GameState& game) {
  const int tables = game.trn_tables_start;
  const int entrants = std::clamp(tables * game.trn_seats, 0, kTrnMaxEntrants);
  trn_place_grid(game, tables);
  const int c = trn_grid_frame(game, game.trn_seats);
  // Runs over every place, not just this tournament's, so that labels left from a larger one are
  // hidden.
  for (int k = 0; k < kTrnMaxEntrants; ++k) {
    if (k < 18) {
      const bool shown = k < tables && game.trn_seats > 2;
      set_shown(game.trn_number_labels[k], shown);
      set_shown(game.trn_header_labels[k], shown);
      set_shown(game.trn_table_shapes[k], shown);
      if (shown && game.trn_table_shapes[k]) game.trn_table_shapes[k]->set_height(c);
    }
    set_shown(game.trn_name_labels[k], k < entrants);
    set_shown(game.trn_chip_labels[k], k < entrants);
  }
}

// --- the start ------------------------------------------------------------------------------

void trn_setup(GameState& game) {
  if (game.game_id > GAME_OMAHA) return;
  const int entrants = game.trn_seats * game.trn_tables;
  // A restart after tables were broken up starts with the tables left: the lobby counts and
  // lays out what this start seats.
  game.trn_entrants = entrants;
  game.trn_tables_start = game.trn_tables;
  game.tournament_on = 1;
  if (game.form) {
    // The menu's click handlers refuse to start a tournament while this item is disabled. The
    // lobby item comes back with the first paid hand, in trn_hand_paid.
    if (game.form->TournamentStart1) game.form->TournamentStart1->enabled = false;
    if (game.form->ShowTournamentLobby1) game.form->ShowTournamentLobby1->enabled = false;
    // An Omaha tournament chosen at the Hold'em table (or the other way round) names its game.
    game.form->set_caption(game_caption(game.game_id));
    game.form->changed();
  }
  holdem_seat_opponents(game);
  for (int t = 0; t < kTrnMaxTables; ++t) {
    // The first simulated hand takes its blinds from seats 0 and 1; rotate_blinds moves them on
    // from there.
    game.trn_sb_seat[t] = 0;
    game.trn_bb_seat[t] = 1;
  }
  // All places are emptied, so none past this start's entrants keeps chips or a name from an
  // earlier tournament.
  for (int e = 0; e < kTrnMaxEntrants; ++e) {
    game.trn_chips[e] = 0;
    game.trn_names[e].clear();
    game.trn_name_buf[e][0] = '\0';
  }
  const int stake = trn_stake(game);
  for (int e = 0; e < entrants; ++e) {
    game.trn_chips[e] = stake;
    draw_unique_name(game, e);
  }
  for (int t = 0; t < kTrnMaxTables; ++t) game.trn_table_players[t] = 0;
  for (int t = 0; t < game.trn_tables; ++t) game.trn_table_players[t] = game.trn_seats;
  game.trn_remaining = entrants;
  game.trn_largest = stake;
  game.trn_smallest = stake;
  game.trn_total_chips = stake * entrants;
  for (int s = 0; s < 10; ++s) {
    game.trn_transfer_marks[s] = 0;
    game.trn_note_names[s][0] = '\0';
  }
  // Set here directly, the first level raises no "New Level" message. trn_level counts from 1,
  // while the blind table is indexed from 0.
  game.big_blind = trn_blind_levels[0];
  game.trn_level = 1;
  trn_hide_stake_buttons(game);
  game.trn_clock_start = plat::platform().now_seconds();
}

void trn_start(GameState& game) {
  if (game.game_id > GAME_OMAHA) return;
  // The record must be complete before the game's own new_game deals from it. trn_setup is also
  // the table's new_game hook; a second run seats everybody afresh from trn_seats and trn_tables.
  trn_setup(game);
  if (const GameEntry* e = game_entry(game.game_id); e && e->new_game) e->new_game(game);
  // The deal may have brought the stake buttons back; the big blind follows the levels.
  trn_hide_stake_buttons(game);
  // Restarted so that the time spent in new_game does not count toward the first blind level.
  game.trn_clock_start = plat::platform().now_seconds();
}

void trn_hide_stake_buttons(GameState& game) {
  if (!game.form) return;
  for (int k = 1; k <= 4; ++k)
    if (game.form->Stak[k]) game.form->Stak[k]->hide();
}

// --- the human's table ----------------------------------------------------------------------

int trn_poker_seat(const GameState& game, int i) {
  // Counts the poker seats this table size uses until the i-th is reached. At a table of nine,
  // entrant 4 sits in seat 4, entrant 5 in seat 6 and entrant 7 in seat 8.
  int seen = 0;
  for (int s = 0; s < 9; ++s) {
    // The deal seats a table of 9 without seat 5 on any screen.
    const bool seated = game.trn_seats == 9 ? s != 5 : holdem_session_pattern(game.trn_seats, s);
    if (!seated) continue;
    if (seen == i) return s;
    ++seen;
  }
  // The human is the last entrant of table 0, one past the opponents' seats, and so falls through
  // to seat 9.
  return 9;
}

// The inverse of trn_poker_seat, found by trying each entrant. A vacated place still gives its
// number; -1 means the table size does not use the seat, as with seat 5 at a table of nine.
int trn_entrant_of_seat(const GameState& game, int seat) {
  for (int i = 0; i < game.trn_seats && i < 10; ++i)
    if (trn_poker_seat(game, i) == seat) return i;
  return -1;
}

// A stack short of the big blind is left out, though its player still holds his place: with a big
// blind of 200, a seat with 150 does not count.
int trn_able_seats(const GameState& game) {
  int n = 0;
  for (int s = 0; s < 10; ++s)
    if (game.seat_out[s] == 0 && game.cash[s] >= game.big_blind) ++n;
  return n;
}
