// Texas Hold'em and Omaha's fields of `game`: the table's raise entry, the options screen's
// choices and what the table painters remember between paints.
#pragma once

struct HoldemState {
  // The raise the human is composing (0 once booked or cleared) and the phase the entry was
  // started from.
  int entry_amount = 0;
  int phase_before_raise = 0;
  // What the options screen offers for the big blind and the raise cap.
  int min_bet_choices[4] = {};
  int max_bet_choices[4] = {};
  // The pot when the seats' chips were last drawn: chips are laid out slowly only when the
  // pot has moved since.
  int chips_pot_mark = 0;
  // The action-strip cell each seat's action cell shows for its move this street, as the move
  // was played (a call that cost nothing shows as a check, a seat that put in its last chips
  // as all-in); -1: none recorded, the painters derive it from the seat's last action.
  int cell_words[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The amount the raise entry's OK goes by: the big blind whenever the betting panel is
  // drawn, then what the human composes or books. His cell's figure is his `bet_texts` entry,
  // which only his own bets (and the deal's resets) write.
  int entry_figure = 0;
  // The big blind chosen (stake buttons, options page) while a hand runs: the hand keeps the
  // blinds it was dealt with, the next one posts these. 0 when nothing is pending.
  int chosen_big_blind = 0;
};
