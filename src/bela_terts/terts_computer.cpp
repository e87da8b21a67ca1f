// The computer's lead and follow in Terts. While the stock lasts it gives away its cheapest
// card by the card costs; afterwards its rule chains choose (terts_lead.cpp, terts_follow.cpp).
// Whatever a rule names is checked against the follow rules before it reaches the table.
#include "bela_terts/terts_computer.h"

namespace {

// The cheapest card by the cost table; -1 when no suit yields one.
int cheapest(GameState& game, int side, bool lead) {
  const int row = side == 0 ? 0 : 1;
  int best = 9999, best_suit = -1;
  for (int s = 0; s < 4; ++s) {
    const int r = terts_find_melds(game, game.suit_codes[row][s], game.suit_codes[row][4 + s],
                                   s + 4, side + (lead ? 3 : 5));
    if (r < best) best = r, best_suit = s;
  }
  if (best_suit < 0) return -1;
  const int nat = best % 10 - 1;
  return best_suit * 8 + terts_nat_to_pos(game, best_suit, nat);
}

// A card the rules allow in place of an illegal choice: the next allowed card of the same suit
// upwards, else the lowest allowed card, the jack of trump last.
// A leader may play any card it holds.
int legal_card(const TertsView& v, int chosen, bool lead) {
  auto ok = [&](int s, int p) { return lead ? v.has(s, p) : v.allowed(s, p); };
  if (chosen >= 0 && ok(chosen / 8, chosen % 8)) return chosen;
  if (chosen >= 0)
    for (int p = chosen % 8 + 1; p < 8; ++p)
      if (ok(chosen / 8, p)) return (chosen / 8) * 8 + p;
  for (int pass = 0; pass < 2; ++pass)
    for (int s = 0; s < 4; ++s)
      for (int p = 0; p < 8; ++p)
        if ((pass == 1 || s != v.tr || p != 7) && ok(s, p)) return s * 8 + p;
  return -1;
}

// Puts a chosen card on the table for the side.
void play(GameState& game, int side, int chosen, bool lead) {
  const int suit = chosen / 8, pos = chosen % 8;
  if (lead) game.led_suit = suit;
  game.trick_values[side] = terts_trick_value(game, suit, pos);
  terts_remove_card(game, pos, side, suit);
  terts_play_card(game, side, suit, pos);
}

// The human's side is the computer's to play only in Demo and Test.
bool plays_side(const GameState& game, int side) {
  return side == 0 || game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}

} // namespace

int terts_pick_lead(GameState& game, int side) {
  game.led_suit = 5;
  terts_analyse_suits(game, side);
  TertsView v(game, side);
  const int chosen = game.trick_no < 7 ? cheapest(game, side, true) : terts_lead_after_stock(v);
  return legal_card(v, chosen, true);
}

int terts_pick_follow(GameState& game, int side) {
  terts_analyse_suits(game, side);
  TertsView v(game, side);
  const int chosen = game.trick_no < 7 ? cheapest(game, side, false) : terts_follow_after_stock(v);
  return legal_card(v, chosen, false);
}

void terts_choose_lead(GameState& game, int side) {
  if (!plays_side(game, side)) return;
  const int chosen = terts_pick_lead(game, side);
  if (chosen < 0) return;
  play(game, side, chosen, true);
}

void terts_choose_follow(GameState& game, int side) {
  if (!plays_side(game, side)) return;
  const int chosen = terts_pick_follow(game, side);
  if (chosen < 0) return;
  play(game, side, chosen, false);
}
