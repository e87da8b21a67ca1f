// The Draw Poker table: its painters and the human's clicks.
#pragma once

struct GameState;

// Screen column of a seat (0 left, 1 middle, 2 right); seats 0 to 2 sit in the top row.
int dpoker_seat_column(int seat);

// Painters. Each draws from the state of the hand and changes nothing in it.
void dpoker_draw_label(GameState& game, int seat);
void dpoker_draw_seat(GameState& game, int seat);
void dpoker_draw_status(GameState& game);
void dpoker_draw_hint(GameState& game);
void dpoker_draw_seat_cards(GameState& game, int seat, bool face_up);
void dpoker_draw_human_cards(GameState& game);
// The stake panel's amount box, empty, under its "Amount" caption inside the panel's frame.
void dpoker_draw_amount_box(GameState& game);
// "Draw 2 cards" under a computer seat that has just drawn.
void dpoker_draw_cards_taken(GameState& game, int seat);
// What a seat's turn changed, as play shows it: its label, name plate and the status panel.
void dpoker_show_action(GameState& game, int seat);
// The whole table over a fresh felt.
void dpoker_repaint(GameState& game);
void dpoker_redraw(GameState& game);

// The table's mouse handler (the click's y already moved down by 10) and the stake panel's.
void dpoker_mouse_down(GameState& game, int x, int y);
int dpoker_human_bet(GameState& game, int phase, int x, int y);
