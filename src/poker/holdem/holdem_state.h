// Texas Hold'em and Omaha's fields of `game`: the table's raise entry, the options screen's
// choices and what the table painters remember between paints.
#pragma once

// PENDING-ENGINE: stand-ins until the engine's fields land; removed at the merge.
struct OpponentProfile {
  int style1 = 10, style2 = 4, style3 = 10;
  char name[20] = "Nobody ";
};
struct PendingEngineFields {
  int raises = 0;
  int human_action_count = 0;
  int driver_pass_mark = 0;
  int human_turn_pending[4] = {};
  int reopen_count[10] = {};
  int opener_mark[10] = {};
  int allin_count = 0;
  int showdown_marks[10] = {};
  int raise_marks[10] = {};
  int raise_seen = 0;
  int action_sound = 0;
  int active_seat_tally = 0;
  int play_interest[10] = {};
  OpponentProfile profiles[9];
  char opp_names[12][10] = {};
  int opp_selected[12] = {};
  int free_seats[10] = {};
  int seating_changed = 0;
};

struct HoldemState : PendingEngineFields {
  // The raise the human is composing (0 once booked or cleared), the phase the entry was
  // started from, and the step chosen by the last click in the entry.
  int entry_amount = 0;
  int phase_before_raise = 0;
  int bet_step = 0;
  // What the options screen offers for the big blind and the raise cap.
  int min_bet_choices[4] = {};
  int max_bet_choices[4] = {};
  // The pot when the seats' chips were last drawn: chips are laid out slowly only when the
  // pot has moved since.
  int chips_pot_mark = 0;
};
