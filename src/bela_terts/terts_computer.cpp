// The computer's lead and follow in Terts. While the stock lasts it gives away its cheapest card;
// afterwards it keeps its runs, draws trumps when it holds more, cashes its masters and wins
// tricks as cheaply as the follow rules let it. Every choice is checked against those rules.
#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

struct Hand {
  const GameState& game;
  int side, row, tr;
  int low(int s) const { return game.suit_codes[row][s]; }
  int count(int s) const { return game.suit_codes[row][4 + s]; }
  bool has(int s, int p) const { return terts_pos_held(low(s), count(s), p); }
  int cards(int s) const { return terts_suit_cards(count(s)); }
  int n(int s) const { return game.bt_suit_analysis[s]; }
  int u(int s) const { return game.bt_suit_analysis[4 + s]; }
  int ctl(int s) const { return game.bt_suit_analysis[8 + s]; }
  // Lowest (up) or highest held position of a suit, or -1.
  int lowest(int s) const {
    for (int p = 0; p < 8; ++p)
      if (has(s, p)) return p;
    return -1;
  }
  int highest(int s, int below = 8) const {
    for (int p = below - 1; p >= 0; --p)
      if (has(s, p)) return p;
    return -1;
  }
  bool allowed(int s, int p) const { return terts_card_allowed(game, side, s, p); }
};

int card(int suit, int pos) {
  return suit < 0 || pos < 0 ? -1 : suit * 8 + pos;
}

// The first card the follow rules allow, lowest first; -1 for an empty hand.
int first_allowed(const Hand& h) {
  for (int s = 0; s < 4; ++s)
    for (int p = 0; p < 8; ++p)
      if (h.allowed(s, p)) return card(s, p);
  return -1;
}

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
  return card(best_suit, terts_nat_to_pos(game, best_suit, nat));
}

// The suit the side keeps for a run it may still declare, or -1.
int run_marker(const GameState& game, int side) {
  int suit = -1;
  terts_best_run(game, side, &suit);
  return suit;
}

int total_and_deal(const GameState& game, int side) {
  return game.terts_sheet[kTertsTotals + side] + game.terts_sheet[(game.deal_no % 9) * 2 + side];
}

int lead_after_stock(GameState& game, const Hand& h) {
  const int tr = h.tr, marker = run_marker(game, h.side);
  game.terts_comp_meld_marker = h.side == 0 ? marker : game.terts_comp_meld_marker;
  const bool near_win = total_and_deal(game, h.side) > 440;
  // Draw trumps when holding more of them than are out, or the game is in reach.
  if (h.n(tr) > 0 && h.u(tr) > 0 && marker != tr) {
    if (h.ctl(tr) >= 8 && (h.n(tr) >= h.u(tr) || near_win)) return card(tr, h.highest(tr));
    if (h.n(tr) > h.u(tr) + 1) return card(tr, h.lowest(tr));
  }
  // Cash a master of a side suit the opponent can still follow.
  for (int s = 3; s >= 0; --s)
    if (s != tr && s != marker && h.cards(s) > 0 && h.ctl(s) >= 8 && h.u(s) > 0)
      return card(s, h.highest(s));
  // A suit the opponent has none of: it must trump or throw a card.
  int best = -1, best_pos = 9;
  for (int s = 3; s >= 0; --s)
    if (s != tr && s != marker && h.cards(s) > 0 && h.u(s) == 0 && h.lowest(s) < best_pos)
      best = s, best_pos = h.lowest(s);
  if (best >= 0) return card(best, best_pos);
  // The longest side suit against the opponent's.
  int pick = -1, margin = -99;
  for (int s = 3; s >= 0; --s)
    if (s != tr && s != marker && h.cards(s) > 0 && h.n(s) - h.u(s) > margin)
      pick = s, margin = h.n(s) - h.u(s);
  if (pick >= 0) return card(pick, h.ctl(pick) < 1 ? h.lowest(pick) : h.highest(pick));
  for (int s = 3; s >= 0; --s)
    if (s != marker && h.cards(s) > 0) return card(s, h.lowest(s));
  for (int s = 3; s >= 0; --s)
    if (h.cards(s) > 0) return card(s, h.lowest(s));
  return -1;
}

// Card points the trick holds with this card beside the led one.
int trick_points(int led_value, int value) {
  return terts_card_points(led_value) + terts_card_points(value);
}

int follow_after_stock(GameState& game, const Hand& h) {
  const int tr = h.tr, led = game.led_suit;
  const int ov = game.trick_values[1 - h.side];
  const int marker = run_marker(game, h.side);
  const bool last = game.trick_no == 15;
  // The cheapest winner of the led suit.
  if (led != tr)
    for (int p = 0; p < 8; ++p)
      if (h.allowed(led, p) && p + 1 > ov) return card(led, p);
  // A trump that wins: the lowest one, the jack only when the trick is worth it.
  int trump_win = -1;
  for (int p = 0; p < 8; ++p)
    if (h.allowed(tr, p) && p + 9 > ov) {
      trump_win = p;
      break;
    }
  if (trump_win >= 0) {
    const bool worth = trick_points(ov, trump_win + 9) >= 10 || last ||
                       total_and_deal(game, h.side) + trick_points(ov, trump_win + 9) > 500;
    if (trump_win != 7 || worth) {
      // Must trump anyway when the rules leave nothing else.
      bool other = false;
      for (int s = 0; s < 4 && !other; ++s)
        for (int p = 0; p < 8 && !other; ++p)
          if (h.allowed(s, p) && !(s == tr && p + 9 > ov)) other = true;
      if (worth || !other || led == tr) return card(tr, trump_win);
    }
  }
  // Give the trick away as cheaply as possible, sparing the jack of trump and the run kept.
  int best = -1, best_cost = 1 << 20;
  for (int s = 0; s < 4; ++s)
    for (int p = 0; p < 8; ++p) {
      if (!h.allowed(s, p)) continue;
      const int value = s == tr ? p + 9 : p + 1;
      int c = terts_card_points(value) * 10 + p;
      if (s == tr) c += 200;
      if (s == tr && p == 7) c += 1000;
      if (s == marker) c += 100;
      if (c < best_cost) best_cost = c, best = card(s, p);
    }
  return best;
}

// Puts a chosen card on the table for the side.
void play(GameState& game, int side, int chosen, bool lead) {
  const int suit = chosen / 8, pos = chosen % 8;
  if (lead) game.led_suit = suit;
  game.trick_values[side] = terts_trick_value(game, suit, pos);
  terts_remove_card(game, pos, side, suit);
  terts_play_card(game, side, suit, pos);
}

} // namespace

int terts_pick_lead(GameState& game, int side) {
  game.led_suit = 5;
  terts_analyse_suits(game, side);
  const Hand h{game, side, side == 0 ? 0 : 1, game.trump_suit & 3};
  int chosen = game.trick_no < 7 ? cheapest(game, side, true) : lead_after_stock(game, h);
  if (chosen < 0 || !h.has(chosen / 8, chosen % 8)) chosen = first_allowed(h);
  return chosen;
}

int terts_pick_follow(GameState& game, int side) {
  terts_analyse_suits(game, side);
  const Hand h{game, side, side == 0 ? 0 : 1, game.trump_suit & 3};
  int chosen = game.trick_no < 7 ? cheapest(game, side, false) : follow_after_stock(game, h);
  if (chosen < 0 || !h.allowed(chosen / 8, chosen % 8)) chosen = first_allowed(h);
  return chosen;
}

void terts_choose_lead(GameState& game, int side) {
  const int chosen = terts_pick_lead(game, side);
  if (chosen < 0) return;
  play(game, side, chosen, true);
}

void terts_choose_follow(GameState& game, int side) {
  const int chosen = terts_pick_follow(game, side);
  if (chosen < 0) return;
  play(game, side, chosen, false);
}
