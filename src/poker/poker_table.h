// What the poker tables give the shell through their entries: the large window a wide screen
// asks for, the layout and seat spacing that follow the window, and the Hold'em and Omaha
// table's own widgets (the tactic slider, the stake buttons and the bet slider).
#pragma once

struct GameEntry;

// The hooks the Hold'em and Omaha table and the Draw Poker table share.
void poker_table_entry(GameEntry& e);
// The Hold'em and Omaha table's launch, widgets and painting extras.
void holdem_table_entry(GameEntry& e);
