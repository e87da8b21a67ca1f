// Thousand's deal scoring: contracts, the barrel, the penalties, conceded deals and the end of
// a game.
#include <algorithm>

#include "table/step_guard.h"
#include "thousand/thousand_internal.h"

namespace {

// The barrel picture a player gets on the sheet, noted for the repaint.
void note_barrel(GameState& game, int p, int mark) {
  const int shift = kThouNoteBarrelShift + 2 * p;
  game.thou_sheet_notes = (game.thou_sheet_notes & ~(3 << shift)) | mark << shift;
}

// A barrel picture given after the sheet is written: the sheet is laid again over the
// pictures, as a repaint lays it, so that its figures stay readable.
void show_barrel(GameState& game, int rows) {
  thou_erase_table(game);
  thou_draw_sheet_notes(game);
  thou_draw_sheet(game, rows, false);
}

void score_conceded(GameState& game, int* row) {
  const int d = game.leader;
  const int half = game.thou_declared[d] / 2 / 5 * 5;
  int* totals = thou_totals(game);
  for (int q = 0; q < 3; ++q) {
    if (q == d) continue;
    row[q] = half;
    totals[q] =
        totals[q] + half > game.thou_barrel_point ? game.thou_barrel_point : totals[q] + half;
  }
}

void score_played(GameState& game, int* row) {
  if (row[0] + row[1] + row[2] <= 100) return;
  int* totals = thou_totals(game);
  for (int p = 0; p < 3; ++p) {
    const int c = game.contracts[p];
    const bool barrel = thou_on_barrel(game, p);
    if (!barrel && c == 0) {
      game.thou_empty_deals[p] = row[p] == 0 ? game.thou_empty_deals[p] + 1 : 0;
      if (game.thou_empty_deals[p] == kThouEmptyDealsRun) {
        play_sound(game, "rise.wav", true);
        pause_long(game);
      }
    }
    const int s = row[p];
    if (c > 0 && s < c) {
      play_sound(game, "rise.wav", true);
      totals[p] -= c;
      row[p] = -c;
      game.thou_sheet_notes |= kThouNoteFailed;
    } else {
      if (c > 0)
        totals[p] += c;
      else if (!barrel)
        totals[p] += s / 5 * 5;
      if (c > 0 && !barrel) row[p] = c;
      if (!barrel && totals[p] > game.thou_barrel_point &&
          !(totals[p] >= 1001 && game.thou_win_without_barrel))
        totals[p] = game.thou_barrel_point;
    }
    if (c == 0 && game.thou_barrel_deals[p] == kThouBarrelDeals) {
      note_barrel(game, p, kThouBarrelOff);
      row[p] = game.thou_barrel_point - kThouGameTarget;
      totals[p] = 2 * game.thou_barrel_point - kThouGameTarget;
      game.thou_barrel_deals[p] = 0;
    }
    if (game.thou_win_without_barrel && !thou_on_barrel(game, p) && totals[p] > 999)
      game.thou_winner = p + 1;
    if (thou_on_barrel(game, p)) {
      game.thou_barrel_deals[p] += 1;
      note_barrel(game, p, kThouBarrelOn);
      if (c > 0 && s >= c) game.thou_winner = p + 1;
    }
  }
}

// The sheet holds 59 deals; an older deal gives way to a new one.
void next_row(GameState& game) {
  if (game.deal_no < kThouSheetRows - 1) {
    game.deal_no += 1;
    return;
  }
  int* sheet = game.thou_score_sheet;
  for (int i = 0; i < 3 * (kThouSheetRows - 1); ++i) sheet[i] = sheet[i + 3];
  for (int i = 0; i < 3; ++i) sheet[3 * (kThouSheetRows - 1) + i] = 0;
}

} // namespace

void thou_end_deal(GameState& game) {
  game.sound_result = 0;
  thou_clear_codes(game);
  thou_count_human_suits(game);
  thou_erase_table(game);
  // The notices and barrel pictures are noted as the deal is scored and drawn over the sheet,
  // as a repaint of the sheet draws them.
  game.thou_sheet_notes = kThouNotesKnown;
  int* row = game.thou_score_sheet + 3 * game.deal_no;
  int* totals = thou_totals(game);
  // A conceded deal is scored as such and never again as a played one.
  if (game.thou_concede_scoring) {
    game.thou_concede_scoring = 0;
    score_conceded(game, row);
  } else {
    score_played(game, row);
  }
  if (game.thou_winner > 0) {
    play_sound(game, "bmbm2.wav", true);
    // The count is kept in the save file below 1000.
    int& won = game.thou_games_won[game.thou_winner - 1];
    won = std::min(won + 1, 999);
    for (int p = 0; p < 3; ++p) game.thou_empty_deals[p] = game.thou_barrel_deals[p] = 0;
  } else {
    for (int p = 0; p < 3; ++p)
      if (game.thou_empty_deals[p] == kThouEmptyDealsRun && !thou_on_barrel(game, p)) {
        game.thou_empty_deals[p] = 0;
        totals[p] -= kThouEmptyDealsPenalty;
        row[p] -= kThouEmptyDealsPenalty;
        game.thou_sheet_notes |= kThouNoteEmpty;
      }
  }
  const bool any = row[0] != 0 || row[1] != 0 || row[2] != 0;
  const int rows = any ? game.deal_no + 1 : game.deal_no;
  thou_draw_sheet_notes(game);
  thou_draw_sheet(game, rows, true);
  if (game.thou_winner == 0)
    for (int p = 0; p < 3; ++p) {
      const int c = game.contracts[p];
      if (thou_on_barrel(game, p) && c > 0 && row[p] < c) {
        play_sound(game, "rise.wav", true);
        row[p] = -c;
        totals[p] = game.thou_barrel_point - c;
        note_barrel(game, p, kThouBarrelOff);
        show_barrel(game, rows);
        pause_long(game);
        game.thou_barrel_deals[p] = 0;
      } else if (!thou_on_barrel(game, p) && totals[p] >= game.thou_barrel_point) {
        play_sound(game, "open.wav", true);
        game.thou_barrel_deals[p] = 1;
        note_barrel(game, p, kThouBarrelOn);
        show_barrel(game, rows);
        pause_long(game);
      }
    }
  draw_game_picture(game, 734, 8, 410);
  if (any) next_row(game);
  game.thou_dealer = (game.thou_dealer + 1) % 3;
  for (int p = 0; p < 3; ++p) game.contracts[p] = 0;
  // A won game's sheet stays on the table, and in a repaint, until the next deal clears it.
}

void thou_clear_won_game(GameState& game) {
  for (int& v : game.thou_score_sheet) v = 0;
  for (int p = 0; p < 3; ++p)
    game.thou_barrel_deals[p] = game.thou_empty_deals[p] = game.thou_concessions[p] = 0;
  game.deal_no = 0;
  game.thou_winner = 0;
}

void thou_concede(GameState& game, int d, bool by_menu) {
  play_sound(game, "pas.wav", true);
  game.thou_concessions[d] += 1;
  if (!by_menu) thou_prompt(game, d == 2 ? 93 : d == 1 ? 92 : 91);
  static const int kX[3] = {125, 336, 96}, kY[3] = {140, 94, 220};
  draw_game_picture(game, 749, kX[d], kY[d]);
  pause(game, 28, 0);
  if (!by_menu) pause(game, 28, 0);
  if (d == 2)
    erase_rect(game, 219, 307, 95, 351);
  else if (d == 1)
    erase_rect(game, 79, 189, 415, 738);
  else
    erase_rect(game, 124, 209, 139, 391);
  game.aux_code = -9;
  game.thou_concede_scoring = 1;
  thou_end_deal(game);
  game.aux_code = 1;
  game.advance_flag = 1;
  game.deal_phase = 1;
  game.thou_deal_settled = 1;
}

void thou_distribute(GameState& game) {
  if (game.game_id != GAME_THOUSAND || game.start_screen_on || game.thou_step_running) return;
  const StepGuard step(game.thou_step_running);
  if (thou_demo_or_test(game) || game.thou_passes != 2 || game.leader != 2) return;
  if (game.deal_phase < 3 || game.deal_phase > 6 || game.thou_deal_settled) return;
  if (game.trick_values[0] || game.trick_values[1] || game.trick_values[2]) return;
  for (int p = 0; p < 3; ++p)
    if (thou_on_barrel(game, p)) return;
  if (game.thou_concessions[2] >= game.thou_max_concessions) return;
  thou_concede(game, 2, true);
}

namespace {

// A True game left for good counts as won by a computer well ahead of the human.
void credit_abandoned_game(GameState& game) {
  const int* t = thou_totals(game);
  if ((t[0] > 300 || t[1] > 300) && (t[1] - t[2] > 100 || t[0] - t[2] > 100)) {
    int& won = game.thou_games_won[t[1] > t[0] ? 1 : 0];
    won = std::min(won + 1, 999);
    draw_game_picture(game, 734, 8, 410);
  }
}

void new_match(GameState& game, bool credit) {
  const StepGuard step(game.thou_step_running);
  // A game already won is counted; its sheet is only waiting for the next deal.
  if (credit && game.thou_winner == 0) credit_abandoned_game(game);
  game.aux_code = 1;
  thou_clear_codes(game);
  for (int& v : game.thou_score_sheet) v = 0;
  for (int p = 0; p < 3; ++p) {
    game.thou_barrel_deals[p] = game.thou_empty_deals[p] = game.thou_concessions[p] = 0;
    game.contracts[p] = 0;
    game.trick_values[p] = 0;
  }
  // The last game's winner has been counted once already.
  game.thou_winner = 0;
  game.thou_concede_scoring = 0;
  game.thou_dealer = 0;
  game.deal_no = 0;
  thou_end_deal(game);
  game.advance_flag = 1;
  game.deal_phase = 1;
  game.thou_deal_settled = 1;
}

} // namespace

void thou_restart_match(GameState& game) {
  new_match(game, game.play_mode == MODE_TRUE);
}

void thou_set_mode(GameState& game, int mode) {
  if (game.start_screen_on) return;
  const bool leaving_true_game = game.play_mode == MODE_TRUE && mode != MODE_TRUE;
  game.play_mode = mode;
  draw_game_picture(game, thou_mode_marker(mode), 604, 342);
  new_match(game, leaving_true_game);
}
