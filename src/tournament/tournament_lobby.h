// The tournament lobby: the statistics, the list of tables, the ranking and the grid of every
// table, filled from the tournament record between two hands. The lobby only reads the record.
#pragma once
#include <string>
#include <vector>

struct GameState;
class TForm1;

// Blanks before a stack figure, so that the figures of a list end in one column.
std::string trn_stack_pad(long long chips);
// One line per table in play: number, players with chips, largest and smallest stack (none
// for a table without players).
std::vector<std::string> trn_lobby_table_lines(const GameState& game);
// Every player with chips, most chips first: rank, name and chips. The human is listed under
// the player's name.
std::vector<std::string> trn_lobby_ranking_lines(const GameState& game);
// The players still in: the count of the last simulated hands, or, before any was played, the
// entrants holding chips.
int trn_lobby_remaining(const GameState& game);
// The average stack of the players still in.
long long trn_lobby_average(const GameState& game);

// The form with the lobby's controls built, or nullptr. The lobby is built the first time it
// opens, by the builder the shell hands over at start-up (which also fills the lobby's control
// tables); tournament code reaches the lobby's controls only through here, from the opening.
TForm1* trn_lobby_form(GameState& game);
void trn_set_lobby_builder(void (*build)(TForm1& form));
// Lays out, fills and shows the lobby panel ("Show Tournament Lobby").
void trn_show_lobby(GameState& game);
