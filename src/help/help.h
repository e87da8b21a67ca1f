// The help pages: every game's rules, scoring, one special topic and how to learn with the
// program, shown on the help panel over the table or the start screen.
#pragma once
#include <string>
#include <vector>

struct GameState;
class TForm1;

// One page: its title, where its lines start and how far apart they are, its lines (at most
// as many as the page places) and its three see-also captions.
struct HelpPage {
  const char* title;
  int first_top;
  int line_step;
  int places;
  std::vector<std::string> lines;
  const char* links[3];
};

// The page of a game (1 to 4), or nullptr when the game has no such page.
const HelpPage* help_page(int game_id, int page);

// Shows page 1 to 4 of the current game on the help panel; a page the game does not have
// changes nothing.
void help_show_page(GameState& game, int page);
// A see-also link (2, 3 or 4, as the labels are numbered) of the page shown.
void help_follow_link(GameState& game, int link);
// The close picture: back to the table or the start screen.
void help_close(GameState& game);
// Wires every Help menu item of every bar, the links and the close picture.
void help_wire(TForm1& form);
