#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions holdem_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {
      whole_game_fault(GAME_HOLDEM, "Hold'em: stale chips, nameplates, amounts, Total: texts, "
                                    "TrackBar1 shown by a repaint; see truth_holdem_*.txt"),
      whole_game_fault(GAME_OMAHA, "Omaha: as Hold'em; see truth_omaha.txt"),
  };
  e.fit = {
      {"holdem_large", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"omaha", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"holdem_small", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"holdem_small", "control over picture: control TrackBar1 / chips4_.bmp",
       "Hold'em 800 x 592 on a 960-pixel screen: the slider over a seat's chips"},
      {"holdem_small", "outside: ",
       "Hold'em 800 x 592 on a 960-pixel screen: the large table's seats, amounts and "
       "nameplates drawn past the right edge (x 742 to 924)"},
      {"holdem_large", "outside: matiukof.bmp", "Hold'em: the sound mark cut at the right edge"},
      {"omaha", "outside: matiukof.bmp", "Omaha: the sound mark cut at the right edge"},
  };
  return e;
}
