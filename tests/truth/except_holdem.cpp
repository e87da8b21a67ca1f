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
       "known: on a 900 to 999 pixel screen the small table draws the large table's tall chip "
       "pictures, whose seat rows reach under the slider"},
  };
  return e;
}
