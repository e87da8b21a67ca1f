// The Draw Poker "GAME OPTIONS" page: stakes, the raise cap, the number of players, the
// starting cash and the twelve named opponents.
#pragma once

struct GameState;

// Paints what `page_code` names (16 the whole page) after correcting the stakes against the
// choices offered.
void dpoker_options_screen(GameState& game);
// A click while the page is up, on the page's own 800 x 592 grid: the table's click handler
// has already taken the large layout's offsets off, once.
void dpoker_options_click(GameState& game, int x, int y);
// Seats the opponents the page has chosen: those no longer chosen leave with their stacks,
// those newly chosen sit down with the starting cash. Between hands only.
void dpoker_apply_roster(GameState& game);
// The stakes chosen on the page take effect: at the next hand or a new game.
void dpoker_apply_chosen_stakes(GameState& game);
// A new game after the human went broke: the chosen opponents sit (those sitting out come
// back), each seat and the human with the starting cash; nobody else sits.
void dpoker_seat_chosen(GameState& game);
