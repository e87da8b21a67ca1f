// Gin Rummy's fields of `game`.
#pragma once

// Side 0 is the computer, side 1 the human, wherever an array is kept per side.
inline constexpr int kGinHandSlots = 50; // per-hand entries of gin_history per game
inline constexpr int kGinGameSlots = 9;  // game totals of gin_history per match
inline constexpr int kGinHistory = 110;  // values per side in gin_history (and in the save)

struct GinState {
  // --- hand ------------------------------------------------------------------------------
  int gin_phase = 0;        // 0 first up-card undecided, 2 play, 5 result shown
  int gin_first_player = 0; // 1: the human decides first on the up-card
  int gin_draw_count = 0;   // stock top is board slot draw count; see gin_count_draw
  int gin_draw_source = 0;  // human's draw this turn: 0 none, 1 stock, 2 pile
  int gin_upcard_offer = 0; // 1 while the human may take or pass the first up-card
  int gin_knock_flag = 0;   // 1 once the human pressed the knock button this turn
  int gin_result_kind = 0;  // 1..6, the last hand result (for repainting the box)
  int gin_result_shown = 0; // 0 while a fresh result is being shown

  int gin_meld_table[80][10]; // candidate melds, computer rows 0..39, human 40..79
  int gin_best_lists[10][2];  // chosen meld codes, [k][side], -1 ends the list
  int gin_run_start[2] = {-1, -1};
  int gin_meld_rows[20][2];
  int gin_meld_row_count[2] = {};

  // --- game and match --------------------------------------------------------------------
  int gin_hand_no = 0;
  int gin_game_no = 0;
  // Per side: 0..49 deadwood per hand, 50..99 points per hand, 100..108 game totals,
  // 109 matches won.
  int gin_history[2][kGinHistory] = {};
  // 0 hands won by the computer this game, 5 by the human; 1 / 2 games won by computer / human.
  int gin_wins[6] = {};
  // 0 / 5 points laid off this hand by computer / human; 1 / 2 matches won by computer / human.
  int gin_tallies[6] = {};
  int gin_hand_pending = 0;  // the shown hand's points still to be added to the game totals
  int gin_bonus_pending = 0; // the shown hand ended a game; its game score is still to store
  int gin_game_result = 0;   // 0 game goes on, 1 computer won it, 2 human won it
  int gin_match_result = 0;  // 0 match goes on, 1 human won it, 2 computer won it

  GinState() {
    for (auto& row : gin_meld_table)
      for (int& v : row) v = -1;
    for (auto& row : gin_best_lists) row[0] = row[1] = -1;
    for (auto& row : gin_meld_rows) row[0] = row[1] = -1;
  }
};
