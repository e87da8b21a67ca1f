// What the computer's lead and follow in Terts read of a position: the side's and the
// opponent's holdings, the played and unseen cards, and the suit analysis of the side.
#pragma once
#include <initializer_list>

#include "bela_terts/terts.h"
#include "state/game_state.h"

struct TertsView {
  GameState& game;
  int side, opp, tr;

  TertsView(GameState& g, int s)
      : game(g), side(s == 0 ? 0 : 1), opp(s == 0 ? 1 : 0), tr(g.trump_suit & 3) {}

  int low(int s) const { return game.suit_codes[side][s]; }
  int cc(int s) const { return game.suit_codes[side][4 + s]; }
  int olow(int s) const { return game.suit_codes[opp][s]; }
  int occ(int s) const { return game.suit_codes[opp][4 + s]; }
  int plow(int s) const { return game.bt_played_weights[s]; }
  int pcc(int s) const { return game.bt_played_counts[s]; }
  // Unseen: neither in the side's hand nor played (the opponent's hand and the stock).
  int ulow(int s) const { return 333 - low(s) - plow(s); }
  int ucc(int s) const { return 27 - cc(s) - pcc(s); }

  bool has(int s, int p) const { return terts_pos_held(low(s), cc(s), p); }
  bool opp_has(int s, int p) const { return terts_pos_held(olow(s), occ(s), p); }
  bool unseen_has(int s, int p) const { return terts_pos_held(ulow(s), ucc(s), p); }
  bool played(int s, int p) const { return terts_pos_held(plow(s), pcc(s), p); }

  int n(int s) const { return game.bt_suit_analysis[s]; }
  int u(int s) const { return game.bt_suit_analysis[4 + s]; }
  int ctl(int s) const { return game.bt_suit_analysis[8 + s]; }
  int held(int s) const { return terts_suit_cards(cc(s)); }
  int opp_held(int s) const { return terts_suit_cards(occ(s)); }

  // Lowest held position from `from` up to `to`, or -1.
  int lowest(int s, int from = 0, int to = 7) const {
    for (int p = from; p <= to; ++p)
      if (has(s, p)) return p;
    return -1;
  }
  // Highest held position from `from` down to 0, or -1.
  int highest(int s, int from = 7) const {
    for (int p = from; p >= 0; --p)
      if (has(s, p)) return p;
    return -1;
  }
  int opp_lowest(int s, int from = 0) const {
    for (int p = from; p <= 7; ++p)
      if (opp_has(s, p)) return p;
    return -1;
  }
  int opp_highest(int s) const {
    for (int p = 7; p >= 0; --p)
      if (opp_has(s, p)) return p;
    return -1;
  }
  // The side's running total with this deal's points.
  int total_deal() const {
    return game.terts_sheet[kTertsTotals + side] + game.terts_sheet[(game.deal_no % 9) * 2 + side];
  }
  int marker() const { return game.terts_comp_meld_marker; }
  // The side's own digit of a run cell: the computer's in the units, the human's in the hundreds.
  int own_digit(int cell) const {
    const int v = game.terts_meld_cells[cell];
    return side == 0 ? v % 10 : v / 100;
  }
  int opp_digit(int cell) const {
    const int v = game.terts_meld_cells[cell];
    return side == 0 ? v / 100 : v % 10;
  }
  int declared(int s) const { return game.terts_declared[side * 4 + s]; }
  bool allowed(int s, int p) const { return terts_card_allowed(game, side, s, p); }
};

inline bool terts_one_of(int c, std::initializer_list<int> list) {
  for (int x : list)
    if (c == x) return true;
  return false;
}

// A chosen card: suit and packed position. A rule may name a card the side lacks (pos -1 when
// it names none); no suit at all means the rule led nothing.
struct TertsPick {
  int suit = -1, pos = -1;
  bool some() const { return suit >= 0; }
};

// The computer's choice after the stock, as suit x 8 + packed position (-1: none found).
int terts_lead_after_stock(TertsView& v);
int terts_follow_after_stock(TertsView& v);
