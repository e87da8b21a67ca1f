// The one check of Thousand's whole state between two clicks: values in range first (so that
// nothing after them indexes out of range), then the cards, the hands and the table for the
// point the deal has reached, then the bids, contracts and totals. The reader refuses a file
// that fails it; the play-throughs run it after every click, so every state play leaves
// behind passes.
#include <string>

#include "thousand/thousand_internal.h"

namespace {

bool thou_within(int v, int lo, int hi) {
  return lo <= v && v <= hi;
}

bool thou_suit_or_none(int v) {
  return thou_within(v, 0, 3) || v == 5;
}

bool thou_is_barrel_point(int v) {
  return v == 850 || v == 870 || v == 880 || v == 900;
}

std::string thou_check_ranges(const GameState& g) {
  if (!thou_suit_or_none(g.led_suit) || !thou_suit_or_none(g.trump_suit) ||
      !thou_suit_or_none(g.thou_prev_trump))
    return "a suit is out of range";
  if (!thou_within(g.deal_no, 0, kThouSheetRows - 1)) return "the deal number is out of range";
  for (int v : g.thou_score_sheet)
    if (!thou_within(v, -1000000, 1000000)) return "a score is out of range";
  for (int p = 0; p < 3; ++p) {
    if (!thou_within(g.trick_values[p], -6, 12)) return "a card on the table is out of range";
    // Three empty deals running are punished as the third is scored, and the count starts
    // again; the fourth deal on the barrel is the one that ends it.
    if (!thou_within(g.thou_empty_deals[p], 0, 2) || !thou_within(g.thou_barrel_deals[p], 0, 4))
      return "a count of deals is out of range";
    if (!thou_within(g.thou_bids[p], -1000, 100000) ||
        !thou_within(g.thou_declared[p], -1000, 100000) ||
        !thou_within(g.bid_limits[p], -1000, 100000) || !thou_within(g.contracts[p], 0, 100000))
      return "a bid or contract is out of range";
    if (!thou_within(g.thou_concessions[p], 0, 3))
      return "a count of conceded deals is out of range";
    if (!thou_within(g.thou_passed[p], 0, 1)) return "the passes are out of range";
  }
  for (int i = 0; i < 3; ++i) {
    if (!thou_within(g.thou_talon_list[i], 0, 23)) return "a talon card is not a card";
    for (int k = 0; k < i; ++k)
      if (g.thou_talon_list[k] == g.thou_talon_list[i]) return "a talon card is there twice";
  }
  if (!thou_within(g.deal_phase, 1, 8) || !thou_within(g.advance_flag, 0, 1))
    return "the phase is out of range";
  if (!thou_within(g.play_mode, MODE_TRUE, MODE_SHARPER)) return "the play mode is out of range";
  if (!thou_within(g.leader, 0, 2) || !thou_within(g.thou_dealer, 0, 2) ||
      !thou_within(g.thou_trick_leader, 0, 2))
    return "a player number is out of range";
  if (!thou_within(g.thou_win_without_barrel, 0, 1) || !thou_within(g.thou_max_concessions, 2, 3) ||
      !thou_is_barrel_point(g.thou_barrel_point))
    return "a setting is out of range";
  if (!thou_within(g.thou_lead_kind, -1, 5)) return "the lead is out of range";
  if (!thou_within(g.thou_passes, 0, 2)) return "the passes are out of range";
  if (g.thou_passed[0] + g.thou_passed[1] + g.thou_passed[2] != g.thou_passes)
    return "the passes do not match who has passed";
  if (!thou_within(g.thou_human_acted, 0, 3) || !thou_within(g.sound_on, 0, 1) ||
      !thou_within(g.thou_deal_settled, 0, 1))
    return "a flag is out of range";
  // Speeding up passes 500: every speed the controls reach reads back.
  if (!thou_within(g.game_speed, 1, kHighestSpeed)) return "the speed is out of range";
  if (!thou_within(g.thou_winner, 0, 3)) return "the winner is out of range";
  return {};
}

// Every bid, limit, contract and total moves in steps of 5, and the barrel is reached only at
// a barrel point.
std::string thou_check_amounts(const GameState& g) {
  const int* totals = thou_totals(g);
  // From the contract on the first limit counts the tricks, and it keeps the count of the last
  // deal until the next deal.
  const bool counting =
      g.deal_phase >= 6 || thou_hand_size(g, 0) + thou_hand_size(g, 1) + thou_hand_size(g, 2) == 0;
  for (int p = 0; p < 3; ++p) {
    if (totals[p] % 5 != 0) return "a total is not a multiple of 5";
    if (g.thou_bids[p] % 5 != 0 || g.thou_declared[p] % 5 != 0)
      return "a bid is not a multiple of 5";
    if (g.contracts[p] % 5 != 0) return "a contract is not a multiple of 5";
    if (g.bid_limits[p] % 5 != 0 && !(p == 0 && counting)) return "a limit is not a multiple of 5";
    // A player jumps on the barrel when the total reaches the barrel point and stays there
    // until the barrel ends. The setting may have been changed since, so any of its points
    // will do.
    if (g.thou_barrel_deals[p] > 0 && !thou_is_barrel_point(totals[p]))
      return "a player is on the barrel away from the barrel point";
  }
  return {};
}

// Who declares, and what: nobody before the talon is taken and while the declarer passes cards
// or names the contract; from then on one player with a contract of at least 100 who did not
// pass.
std::string thou_check_contracts(const GameState& g) {
  int size = 0;
  for (int p = 0; p < 3; ++p) size += thou_hand_size(g, p);
  const int declarers = (g.contracts[0] > 0) + (g.contracts[1] > 0) + (g.contracts[2] > 0);
  if (size == 0) return {};
  const int phase = g.deal_phase, adv = g.advance_flag;
  const bool before_play = !thou_talon_taken(g) || phase <= 5 || (phase == 6 && adv == 0);
  if (before_play) {
    if (declarers != 0) return "a contract is set before the declarer has named it";
    // The declarer passing cards is the human, who took the talon and will lead.
    if (thou_talon_taken(g) && (g.thou_trick_leader != 2 || g.thou_passed[2] != 0))
      return "the cards are passed by a player out of turn";
    return {};
  }
  if (declarers != 1) return "no single player has a contract";
  for (int p = 0; p < 3; ++p)
    if (g.contracts[p] > 0 && (g.contracts[p] < 100 || g.thou_passed[p] != 0))
      return "the contract is not the declarer's";
  // Phase 7 waits for no click: the trick goes on with the card the next click plays.
  if (phase == 7 && adv != 0) return "trick play waits with cards in hand";
  return {};
}

} // namespace

// The phases and waiting flags below are those play leaves between clicks, read off the
// play-throughs in every mode (the table's handlers meet no other pair with cards in play):
// - between deals, no card anywhere: phase 1 waiting, or phase 2 after a click off the deal
//   button;
// - the auction: phase 2 waiting (just dealt) or phase 3;
// - the human declarer passing cards in True game and Sharper: phase 3 waiting, then 4 and 5
//   with or without the flag, with 10, 9 and 8 cards;
// - the contract and trick play: phase 6, then 7 without the flag.
std::string thou_check_deal(const GameState& g) {
  const std::string cards = thou_check_cards(g);
  if (!cards.empty()) return cards;
  int size[3];
  bool any = false;
  for (int p = 0; p < 3; ++p) {
    size[p] = thou_hand_size(g, p);
    any = any || size[p] > 0;
  }
  const int* tv = g.trick_values;
  const int played = (tv[0] != 0) + (tv[1] != 0) + (tv[2] != 0);
  const int phase = g.deal_phase, adv = g.advance_flag;
  if (!any) {
    if (phase > 2 || played > 0) return "the deal is over but the game goes on with it";
    return {};
  }
  auto sizes_are = [&](int a, int b, int c) {
    return size[0] == a && size[1] == b && size[2] == c;
  };
  if (!thou_talon_taken(g)) {
    if (!((phase == 2 && adv == 1) || (phase == 3 && adv == 0)))
      return "the auction is out of step";
    if (!sizes_are(7, 7, 7) || played > 0 || g.trump_suit != 5)
      return "the hands do not fit the auction";
    return {};
  }
  if (phase >= 3 && phase <= 5) {
    if (g.leader != 2 || g.play_mode == MODE_DEMO || g.play_mode == MODE_TEST || played > 0)
      return "cards are passed by a player who did not take the talon";
    const int stage = phase * 2 + adv;
    const bool ok = stage == 7 || stage == 8    ? sizes_are(7, 7, 10)
                    : stage == 9 || stage == 10 ? sizes_are(7, 8, 9)
                    : stage == 11               ? sizes_are(8, 8, 8)
                                                : false;
    if (!ok) return "the hands do not fit the cards passed";
    return {};
  }
  if (phase != 6 && phase != 7) return "the phase does not fit the cards in play";
  const int t = g.bid_limits[0];
  if (!thou_within(t, 0, 7)) return "the trick count is out of range";
  for (int p = 0; p < 3; ++p)
    if (size[p] != 8 - t - (tv[p] != 0)) return "the hands do not fit the tricks played";
  if (g.leader != g.thou_trick_leader) return "the leader of the trick is out of step";
  for (int k = 0; k < 3; ++k) {
    const int p = (g.thou_trick_leader + k) % 3;
    if ((tv[p] != 0) != (k < played)) return "the cards on the table are out of turn";
  }
  if ((g.thou_trick_leader + played) % 3 != 2) return "the cards on the table are out of turn";
  if (played > 0 && (g.led_suit == 5 || tv[g.thou_trick_leader] < 0))
    return "the card led is out of range";
  for (int p = 0; p < 3; ++p)
    if (tv[p] > 6 && g.trump_suit == 5) return "a trump was played before there was one";
  int declarers = 0;
  for (int p = 0; p < 3; ++p) declarers += g.contracts[p] > 0;
  if (declarers > 1) return "more than one player has a contract";
  return {};
}

std::string thou_check_state(const GameState& g) {
  std::string why = thou_check_ranges(g);
  if (why.empty()) why = thou_check_deal(g);
  if (why.empty()) why = thou_check_amounts(g);
  if (why.empty()) why = thou_check_contracts(g);
  // A won game waits on its sheet for the next deal.
  if (why.empty() && g.thou_winner != 0 && g.deal_phase != 1)
    why = "a won game goes on with its deal";
  return why;
}
