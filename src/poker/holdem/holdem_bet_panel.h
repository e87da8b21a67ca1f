// The Hold'em and Omaha table's betting widgets: the bet panel, the strips over its foot, the bet
// slider and the amount box beside it, and where the table's pictures stand on the large table.
#pragma once
#include <string>

struct GameState;

// The Hold'em and Omaha betting strip the state asks for over the bet panel's foot (728
// Call/Fold/Raise, 764 Check/Fold/Raise), or 0 when the panel's own buttons show.
int poker_bet_strip(GameState& game);
// The Hold'em and Omaha amount box beside the bet slider: the raise being entered, or where
// the slider stands.
void poker_draw_amount_box(GameState& game);
// The amount that box shows: the raise being entered, else the slider's amount.
int poker_amount_box_value(GameState& game);
// The amount box with `amount` in it, whatever the slider says.
void poker_draw_amount_figure(GameState& game, int amount);
// The Hold'em and Omaha betting panel laid again from the state where it stands (its scale,
// amount box and strip), without planning the human's bet as its first laying does; false
// when no panel stands.
bool poker_refresh_bet_panel(GameState& game);
// The amount the bet slider stands for between its ends: the position rounded to a step that
// grows with the slider's span, its end within a big blind of it.
int poker_slider_amount(int min, int max, int position, int big_blind);

// What the table's entry gives the drawing layer (see GameEntry): a picture's gates and place
// on the large table; the bet bar's first drawing in a round, which redraws the table instead;
// the rows of the bet panel and its strips that stop above the human's chips; the slider and
// the scale that follow the bar.
bool holdem_place_table_picture(GameState& game, int& id, int& x, int& y, int extra);
bool holdem_picture_drawing(GameState& game, int id);
int holdem_picture_rows(GameState& game, int id, int y, const std::string& file, int& width);
void holdem_picture_drawn(GameState& game, int id);
// Before the felt goes over a rectangle of the table: the bet slider's area kept while the
// human can still bet with it, else the slider put away; and the pauses that a hand's rest
// skips.
bool holdem_erasing(GameState& game, int y1, int& y2, int x1, int x2, int& last_row);
bool holdem_skips_pause(const GameState& game, int tag);
