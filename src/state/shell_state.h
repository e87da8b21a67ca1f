// The table shell's fields of `game`: what the shell owns and the games read or write.
#pragma once
#include <cstdint>
#include <string>

#include "state/codes.h"

class TForm1;

struct ShellState {
  // The main form the game draws on; set when the form is created.
  TForm1* form = nullptr;

  int game_id = GAME_NONE;
  int play_mode = MODE_TRUE;
  int start_screen_on = 1;
  int table_closed = 1;
  int session_on = 0;
  int overlay_page = 0;
  int aux_code = 1;
  int game_speed = 0;
  int sound_on = 0;
  int sound_result = 0;
  int tournament_on = 0;
  int bet_slider_on = 0;
  int save_pad = 0;

  // Per-deal flow of the trick games.
  int deal_phase = 0;
  int advance_flag = 0;
  int deal_no = 0;
  int leader = 0;
  int trump_suit = 0;
  int led_suit = 0;
  int trick_no = 0;
  int trick_values[3] = {};

  // The player's name holds at most 7 characters and the seat name 16; the buffers leave room
  // for any character in UTF-8 (up to 4 bytes each).
  char player_name[32] = "Guest";
  char opponent_name[13] = "";
  char opponent_name2[13] = "";
  char seat_name[72] = "";
  char text_buf[132] = "";

  // Table layout (800 x 592, or 1000 x 750 for poker on a wide screen).
  int table_seats = 9;
  int seat_step = 185;
  int table_request = 2;
  int layout_dx = 0;
  int layout_dy = 0;
  int layout_dy_low = 0;
  int laid_width = 0;
  int laid_height = 0;
  int prev_laid_width = 0;
  int prev_laid_height = 0;
  // The pot amount drawn as chips on the Hold'em/Omaha table.
  int pot_chips_shown = 0;
  // 16 while the poker options screen is drawn.
  int page_code = 0;
  // 1 while a launch goes on after the player turned the restore offer down.
  int launch_declined = 0;
  // 1 while a click on the table or "New game" runs, pauses included: a click that comes
  // meanwhile is dropped (table/game_table.h, table_click).
  int table_step_running = 0;

  // The last message written on the prompt line (0: none yet), which a repaint writes again.
  int prompt_code = 0;

  // Drawing-layer markers.
  int shown_button = 999;
  int bet_widgets_off = 0;
  int bar_redraw_mark = 0;
  int pic766_upper_on_screen = 0;
  int skip_delays = 0;
  int allin_flag = 0;

  // Packed suit holdings of the trick games, one row per player.
  int suit_codes[3][8] = {};

  // Trick-game fields that the prompt texts read. Each moves to its game's state header when
  // the game is built: `meld_rows` and `seven_exchange` to Bezique's (as
  // `bez_meld_menu_open` and `bez_seven_offer`), Bela's and Terts' own declaration flags;
  // `seven_state` to Bezique's; `bela_bela_pending` to Bela's; `contracts` to Thousand's;
  // `piq_exchange_count` to Piquet's.
  int meld_rows = 0;
  int seven_exchange = 0;
  int seven_state = 0;
};

// Card-slot arrays shared by poker and Gin Rummy (accessors in table/services.h).
struct CardSlotState {
  SuitRank human_cards[15];
  SuitRank seat_cards[10][27];
  SuitRank board_cards[32];
  SuitRank card_slots[62];
};
