// A game's save of this moment read back in memory, as its reader would read the file.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "bela_terts/bt_cards.h"
#include "state/game_state.h"

// `save` gives the file's text of a game, `apply` puts a file's values into a game as the
// reader does and says why it refuses them. The reader must accept the save, which must save
// back to the same text; the hand lists, the stock's first `stock` cards and, when
// `table_card` is set, the computer's card on the table come back as they are. "" when all
// holds.
template <class Save, class Apply>
std::string bt_read_back(const GameState& g, GameState& scratch, Save save, Apply apply, int stock,
                         bool table_card) {
  const std::string text = save(g);
  std::vector<int> values;
  std::istringstream in(text);
  for (int v; in >> v;) values.push_back(v);
  const std::string why = apply(scratch, values);
  if (!why.empty()) return "the reader refuses the game's own save: " + why + "\n" + text;
  if (save(scratch) != text) return "the save reads back to other values";
  for (int side = 0; side < 2; ++side) {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += bt_cards_in(g.suit_codes[side][4 + s]);
    for (int k = 0; k < n && k < 9; ++k)
      if (bt_hand_list(scratch, side)[k] != bt_hand_list(g, side)[k])
        return "side " + std::to_string(side) + " reads back in another order";
  }
  if (table_card && scratch.bt_hand_list0[9] != g.bt_hand_list0[9])
    return "the computer's card on the table reads back as another";
  for (int k = 0; k < stock; ++k)
    if (scratch.bt_stock_list[k] != g.bt_stock_list[k]) return "the stock reads back changed";
  return {};
}
