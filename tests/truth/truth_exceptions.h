// What each game's table may show that the table checks would otherwise call a fault: the
// game's own intent (a picture shown while it waits), with why, and faults found and not yet
// fixed, each marked `known`. Every game keeps its list in its own file, except_<game>.cpp,
// so that its engineer narrows it as the causes are fixed.
#pragma once
#include <vector>

#include "repaint_truth.h"

// A window-fit finding that is accepted in one drive (see truth_drives.h).
struct KnownFit {
  const char* drive; // the drive it shows in
  const char* what;  // the start of the finding's description
  const char* why;
};

struct TruthExceptions {
  std::vector<RepaintException> repaint;
  std::vector<KnownFit> fit;
};

TruthExceptions holdem_truth_exceptions(); // Hold'em at both layouts, and Omaha
TruthExceptions draw_poker_truth_exceptions();
TruthExceptions gin_truth_exceptions();
TruthExceptions bezique_truth_exceptions();
TruthExceptions piquet_truth_exceptions();
TruthExceptions bela_truth_exceptions();
TruthExceptions terts_truth_exceptions();
TruthExceptions thousand_truth_exceptions();
TruthExceptions tournament_truth_exceptions();

// Every game's lists together.
TruthExceptions all_truth_exceptions();

// A picture a game shows while it waits and takes away (or settles) after the wait, inside a
// rectangle (x2, y2 exclusive; all zero: anywhere).
RepaintException pause_exception(int game_id, const char* why, int x1 = 0, int y1 = 0, int x2 = 0,
                                 int y2 = 0);
// A fault found and not yet fixed: a picture (empty: any) in a rectangle, after steps and at
// pauses alike.
RepaintException known_exception(int game_id, const char* why, int x1, int y1, int x2, int y2,
                                 const char* picture = "");
