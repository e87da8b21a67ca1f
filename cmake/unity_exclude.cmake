# Files compiled on their own rather than in a batch: each defines an internal name (in an
# anonymous namespace or static) that another file of its library or test program defines too.
# A batch that fails with "redefinition of" or "is ambiguous" names the file to add here.
set(KV_UNITY_EXCLUDE
  src/platform/qt/form_window.cpp
  src/table/draw_text.cpp
  src/poker/poker_eval.cpp
  src/poker/poker_limits.cpp
  src/poker/holdem/holdem_round.cpp
  src/poker/draw/dpoker_draw.cpp
  src/poker/draw/dpoker_human.cpp
  src/poker/draw/dpoker_table.cpp
  src/poker/holdem/holdem_bet_panel.cpp
  src/bela_terts/bela_deal.cpp
  src/bela_terts/bela_draw.cpp
  src/bela_terts/bela_melds.cpp
  src/bela_terts/bela_play.cpp
  src/bela_terts/bela_save.cpp
  src/bela_terts/terts_melds.cpp
  tests/support/window_fit.cpp
  tests/poker/holdem_table_save_test.cpp
  tests/poker/dpoker_table_playthrough_test.cpp
  tests/poker/holdem_table_playthrough_test.cpp
  tests/bezique_piquet/piquet_computer_test.cpp
  tests/bela_terts/terts_snapshot_test.cpp
  tests/bela_terts/terts_computer_test.cpp)
