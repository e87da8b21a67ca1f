// The card state of a deal: packed suit codes, hand lists, the talon, and the deal itself.
#include <cstring>

#include "bezique_piquet/piquet_internal.h"
#include "platform/platform.h"
#include "table/prompt.h"

// Each weight exceeds the sum of the smaller ones, so a remainder and a quotient single out one
// card: low 231 is 200 + 20 + 10 + 1, the queen, ten, nine and seven. In the count code the six
// lower ranks add at most 6, which keeps them clear of the king's 7.
bool piq_holds(int low, int count, int r) {
  switch (r) {
  case 0:
    return low % 2 != 0;
  case 1:
    return (low % 10) / 2 > 0;
  case 2:
    return (low % 20) / 10 > 0;
  case 3:
    return (low % 100) / 20 > 0;
  case 4:
    return (low % 200) / 100 > 0;
  case 5:
    return low / 200 > 0;
  case 6:
    return (count % 14) / 7 > 0;
  case 7:
    return count / 14 > 0;
  default:
    return false;
  }
}

// 25 is 14 + 7 + 4: ace, king and four lower cards, six in all.
int piq_count_cards(int count) {
  return count / 14 + (count % 14) / 7 + (count % 14) % 7;
}

int& piq_low(GameState& game, int side, int suit) {
  return game.suit_codes[side][suit];
}
int& piq_count(GameState& game, int side, int suit) {
  return game.suit_codes[side][4 + suit];
}

// Gives a reference, so callers can add straight into the sheet. Deal index 2, side 1 is entry 5.
int& piq_deal_points(GameState& game, int side) {
  if (game.deal_no >= 9) return game.piq_tenth_deal[side];
  return game.piq_score_sheet[game.deal_no * 2 + side];
}

std::string piq_side_name(const GameState& game, int side) {
  if (side == 1) return "You";
  const std::string name = stored_name(game.opponent_name, sizeof game.opponent_name);
  return name.empty() ? "Your opponent" : name;
}

void piq_box(GameState&, const char* text, const char* caption) {
  plat::platform().message_box(text, caption, plat::MsgButtons::OkCancel);
}

// `who` 1 is the computer, any other value the human. The codes are added to, not replaced, so
// they must be zero beforehand or cards count twice.
void piq_tally_hand(GameState& game, int who, int count) {
  const int side = who == 1 ? 0 : 1;
  const int* list = piq_list(game, side);
  for (int i = 0; i < count && i < 12; ++i) {
    const int index = list[i] - 1;
    if (index < 0 || index > 31) continue;
    const int suit = index / 8, r = index % 8;
    piq_low(game, side, suit) += kPiqLowWeight[r];
    piq_count(game, side, suit) += kPiqCountValue[r];
  }
  for (int s = 0; s < 4; ++s)
    piq_evaluate_suit(game, piq_low(game, side, s), s, who, piq_count(game, side, s));
}

void piq_build_hand_list(GameState& game, int side, int count) {
  int found[14];
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    const int low = piq_low(game, side, s), cnt = piq_count(game, side, s);
    // Each suit runs from the ace down. An id is suit x 8 + rank + 1, so the ace of suit 2 is 24.
    for (int r = 7; r >= 0; --r)
      if (piq_holds(low, cnt, r) && n < 14) found[n++] = s * 8 + r + 1;
  }
  int* list = piq_list(game, side);
  for (int i = 0; i < count && i < 12; ++i) list[i] = i < n ? found[i] : 1;
}

// Moves the card from the side's codes to the played tallies. The card must be held, since
// subtracting an absent one would garble the rest of the packed code. The hand list is left to
// piq_drop_from_hand_list.
int piq_remove_card(GameState& game, int r, int side, int suit) {
  piq_count(game, side, suit) -= kPiqCountValue[r];
  game.bp_played_counts[suit] += kPiqCountValue[r];
  piq_low(game, side, suit) -= kPiqLowWeight[r];
  game.bp_played_weights[suit] += kPiqLowWeight[r];
  return r;
}

void piq_drop_from_hand_list(GameState& game, int side, int suit, int r) {
  int* list = piq_list(game, side);
  const int id = suit * 8 + r + 1;
  // Entry 12 lies beyond the twelve hand places and remembers the card just taken out.
  list[12] = id;
  for (int i = 0; i < 12; ++i)
    if (list[i] == id) {
      // Later cards close up in order. Entry 11 keeps its old value, so only as many entries as
      // there are cards left have meaning.
      for (int j = i; j < 11; ++j) list[j] = list[j + 1];
      break;
    }
  // A negative trick_no empties the side's codes, as piq_tally_hand needs before it adds a new
  // hand.
  if (game.trick_no < 0)
    for (int k = 0; k < 8; ++k) game.suit_codes[side][k] = 0;
}

void piq_clear_deal_tables(GameState& game) {
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 8; ++k) game.suit_codes[side][k] = 0;
  std::memset(game.piq_combinations, 0, sizeof game.piq_combinations);
  std::memset(game.bp_played_weights, 0, sizeof game.bp_played_weights);
  std::memset(game.bp_played_counts, 0, sizeof game.bp_played_counts);
  std::memset(game.piq_exchange_counters, 0, sizeof game.piq_exchange_counters);
  std::memset(game.piq_card_knowledge, 0, sizeof game.piq_card_knowledge);
  std::memset(game.unseen_estimate, 0, sizeof game.unseen_estimate);
  std::memset(game.piq_discard_codes, 0, sizeof game.piq_discard_codes);
  std::memset(game.piq_set_codes, 0, sizeof game.piq_set_codes);
}

namespace {

// Shows a side's carte blanche and scores it.
void show_carte_blanche(GameState& game, int side) {
  if (side == 0) {
    // The mode is changed for this one draw and must be back before the final redraw of the hand
    // below.
    const int mode = game.play_mode;
    game.play_mode = MODE_SHARPER;
    piq_draw_hand(game, 0, 12, 0);
    game.play_mode = mode;
    draw_text(game, 100, 60, "carte blanche", 11, -3, 1);
  } else {
    piq_draw_hand(game, 1, 24, 0);
    draw_text(game, 100, 380, "carte blanche", 11, -3, 1);
  }
  for (int i = 0; i < 3; ++i) pause(game, 28, 0);
  if (side == 1) erase_rect(game, 334, 496, 0, 354);
  piq_add_points(game, side, kPiqCarteBlanchePoints);
  piq_draw_score_panel(game);
  piq_draw_hand(game, side, 12, 0);
}

} // namespace

void piq_score_carte_blanche(GameState& game, int side) {
  if (!game.piq_carte_blanche[side]) return;
  // Cleared before the display, so a repeated call finds nothing to score.
  game.piq_carte_blanche[side] = 0;
  show_carte_blanche(game, side);
}

// The suit codes must be zero on entry: many deal fields are reset here, but those codes are left
// to piq_clear_deal_tables.
void piq_deal(GameState& game) {
  game.piq_exchange_pattern = 111;
  game.piq_sequence_winner = -1;
  game.piq_set_winner = -1;
  game.trick_no = -1;
  game.piq_refuse_set = game.piq_refuse_sequence = game.piq_opened_capot = 0;
  game.piq_declare_step = 0;
  game.piq_tricks_won[0] = game.piq_tricks_won[1] = 0;
  game.piq_carte_blanche[0] = game.piq_carte_blanche[1] = 0;
  game.piq_all_combined = 0;
  game.piq_marks_made[0] = game.piq_marks_made[1] = 0;
  std::memset(game.piq_discard_marks, 0, sizeof game.piq_discard_marks);
  game.piq_slot_marks[0] = game.piq_slot_marks[1] = 0;
  game.piq_exchange_count[0] = game.piq_exchange_count[1] = 0;
  game.piq_cards_exchanged = 0;
  game.piq_card_played = 0;
  // Deal index 0 makes the human the elder, index 1 the computer, and so on in turn.
  game.leader = (game.deal_no + 1) % 2;
  game.piq_lead_memory = 0;
  game.piq_point_winner = kPiqNoPoint;
  game.trick_values[0] = game.trick_values[1] = 0;
  for (int* list : {piq_list(game, 0), piq_list(game, 1)}) list[12] = 0;

  erase_rect(game, 0, 595, 0, 796);
  game.table_closed = 0;
  std::memset(game.piq_shown_cards, 0, sizeof game.piq_shown_cards);
  piq_draw_talon(game);

  // A deck that is not the 32 ids (a fresh state) is made whole first.
  for (int i = 0; i < 32; ++i) game.piq_shuffle_deck[i] = i + 1;
  for (int i = 0; i < 32; ++i) {
    // Draws without replacement: the undrawn cards fill the first 32 - i entries, and the index
    // must fall among them. Eight cards go to the talon, the next twelve to the human, the last
    // twelve to the computer.
    const int j = pick_random(32 - i);
    const int card = game.piq_shuffle_deck[j];
    if (i < 8) {
      // The same eight cards are kept twice: ids 1..32 in draw order, and 0..31 reversed. The
      // first card drawn is stock entry 0 and talon entry 7.
      game.piq_stock_list[i] = card;
      game.piq_talon_list[7 - i] = card - 1;
    } else if (i < 20) {
      piq_list(game, 1)[i - 8] = card;
    } else {
      piq_list(game, 0)[i - 20] = card;
    }
    for (int k = j; k < 31 - i; ++k) game.piq_shuffle_deck[k] = game.piq_shuffle_deck[k + 1];
  }
  piq_tally_hand(game, 1, 12);
  piq_tally_hand(game, 2, 12);

  erase_rect(game, 0, 125, 0, 400);
  erase_rect(game, 365, 498, 0, 400);
  piq_draw_lead_marker(game);
  // The sorted lists replace the draw order. They are read back from the codes, so both tallies
  // must come first.
  piq_build_hand_list(game, 0, 12);
  piq_build_hand_list(game, 1, 12);
  for (int side = 0; side < 2; ++side) {
    if (game.sound_on) piq_sound_pause(game, "zvcart1.wav", 3);
    piq_draw_hand(game, side, 12, 0);
  }
  for (int i = 0; i < 32; ++i) game.piq_shuffle_deck[i] = i + 1;

  piq_redraw(game, 1);
  draw_game_picture(game, game.sound_on ? 10 : 11, 606, 486);
  if (piq_demo_or_test(game)) piq_prompt(game, 1);

  for (int side = 0; side < 2; ++side) {
    bool blank = true;
    for (int s = 0; s < 4; ++s) {
      const int low = piq_low(game, side, s), cnt = piq_count(game, side, s);
      // Ranks 6, 5 and 4 are king, queen and jack; aces do not spoil a carte blanche.
      if (piq_holds(low, cnt, 6) || piq_holds(low, cnt, 5) || piq_holds(low, cnt, 4)) blank = false;
    }
    game.piq_carte_blanche[side] = blank ? 1 : 0;
  }
  // The elder's carte blanche scores at once; the younger's during its exchange.
  piq_score_carte_blanche(game, game.leader);

  piq_draw_score_panel(game);
}
