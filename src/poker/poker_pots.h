// Main pot and side pots at the end of a hand, and the settlement of every seat's cash.
#pragma once

struct GameState;

// Ten seats (Hold'em, Omaha) and six seats (Draw Poker). Each level of the contributions of
// the seats still in goes to the best hand among the seats that reached it; an uneven
// share's odd chips go one each to its winners from `dealer` on (the button's left), and
// chips nobody still in could win go back to the seats that put them in, so the table keeps
// its chips.
void holdem_settle_pots(GameState& game);
void dpoker_settle_pots(GameState& game);
