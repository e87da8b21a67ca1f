// The computer's turn: the first up-card, the draw, the discard and the knock.
#include "gin/gin_internal.h"

namespace {

constexpr int kKnockChance = 1000;

struct MarkSums {
  int total = 0; // every set and run mark
  int made = 0;  // the marks above 1
};

MarkSums mark_sums(const GameState& game, int n) {
  const int* set = gin_set_marks(game, kGinComputerRow);
  const int* run = gin_run_marks(game, kGinComputerRow);
  MarkSums s;
  for (int i = 0; i < n; ++i) {
    s.total += set[i] + run[i];
    if (set[i] > 1) s.made += set[i];
    if (run[i] > 1) s.made += run[i];
  }
  return s;
}

// The highest unmatched card (slot 0 when every card is matched).
int first_unmatched(const GameState& game, int n) {
  const int* set = gin_set_marks(game, kGinComputerRow);
  const int* run = gin_run_marks(game, kGinComputerRow);
  for (int i = 0; i < n; ++i)
    if (set[i] < 2 && run[i] < 2) return i;
  return 0;
}

// Deadwood of the 11 cards less the card in slot f.
int deadwood_after_discard(GameState& game, int f) {
  gin_count_deadwood(game, 44);
  return game.gin_history[0][gin_hand_slot(game)] -
         gin_card_value(gin_code_at(game, kGinComputerRow, f));
}

// While a high card is unmatched the low cards gain keep value.
void low_cards_rule(GameState& game) {
  const SuitRank* cards = game.seat_cards[0];
  int* set = gin_set_marks(game, kGinComputerRow);
  const int* run = gin_run_marks(game, kGinComputerRow);
  bool high_alone = false;
  for (int i = 0; i <= 10; ++i)
    high_alone = high_alone || (cards[i].rank > 3 && run[i] < 2 && set[i] < 2);
  if (!high_alone) return;
  for (int i = 0; i <= 10; ++i)
    if (cards[i].rank >= 0 && cards[i].rank < 4) set[i] += 1;
}

// The card least worth keeping: smallest keep value, then the larger run mark, then first slot.
int discard_choice(const GameState& game) {
  const int* set = gin_set_marks(game, kGinComputerRow);
  const int* run = gin_run_marks(game, kGinComputerRow);
  int best = 0;
  for (int i = 1; i <= 10; ++i) {
    const int keep = set[i] * set[i] + run[i] * run[i];
    const int best_keep = set[best] * set[best] + run[best] * run[best];
    if (keep < best_keep || (keep == best_keep && run[i] > run[best])) best = i;
  }
  return best;
}

void draw_computer_backs(GameState& game) {
  erase_rect(game, 0, 130, 0, 286);
  for (int slot = 0; slot < 10; ++slot) {
    pause(game, 1, 0);
    draw_picture(game, PIC_CARD_BACK, 10 + 20 * slot, 10, 0);
  }
}

// Tells the exchange, puts the discard (hand slot x) on the pile and shows the computer's hand
// and the stock again.
void show_exchange(GameState& game, int x, const char* text, int tx, int ty, int size) {
  SuitRank* hand = game.seat_cards[0];
  draw_text(game, tx, ty, text, kTextOnFelt, size, 2);
  pause(game, 30, 0);
  pause(game, 20, 0);
  erase_rect(game, 132, 162, 0, 301);
  draw_picture(game, gin_slot_code(hand[x]), 360, 200, 0);
  gin_remove_slot(hand, x);
  gin_play(game, kGinCardSound, 7);
  draw_computer_backs(game);
  gin_draw_stock(game);
}

void write_take_prompt(GameState& game) {
  // A stock turned over in this click repainted the table with the prompt of the moment (the
  // human's "Please discard one card."): the new prompt replaces it instead of lying over it.
  gin_erase_prompt(game);
  gin_write_prompt(game);
}

// The knock check after the computer's discard.
void knock_check(GameState& game) {
  gin_clear_meld_rows(game, 0);
  gin_reanalyse_hand(game, 0, 10);
  gin_evaluate_knock(game, 0, 10);
  gin_count_deadwood(game, 10);
  // The knock limit holds against the hand's best arrangement, whatever the marks found.
  const int deadwood = gin_best_arrangement(gin_hand_cards(game, kGinComputerRow, 10)).deadwood;
  game.gin_history[0][gin_hand_slot(game)] = deadwood;
  if (deadwood <= kGinKnockLimit) {
    gin_reanalyse_hand(game, kGinHumanRow, 10);
    gin_evaluate_knock(game, kGinHumanRow, 10);
    erase_rect(game, 170, 399, 202, 480);
    gin_settle_knock(game, 0);
    game.gin_result_shown = 0;
    gin_show_hand_result(game, gin_score_hand(game, 0));
    gin_check_game_end(game);
  } else {
    gin_low_card_bonus(game, kGinComputerRow, 10, +1);
  }
  for (auto& r : game.gin_best_lists) r[0] = -1;
  gin_clear_meld_rows(game, 0);
}

} // namespace

void gin_computer_turn(GameState& game) {
  SuitRank* hand = game.seat_cards[0];
  int* set = gin_set_marks(game, kGinComputerRow);
  int* run = gin_run_marks(game, kGinComputerRow);

  erase_rect(game, 130, 255, 9, 140);
  game.gin_result_shown = 1;
  if (game.gin_draw_count == 0 && game.gin_first_player == 1) {
    game.gin_upcard_offer = 1;
    gin_write_prompt(game);
    return;
  }

  gin_reanalyse_hand(game, 0, 10);
  gin_evaluate_knock(game, 0, 10);
  int isolated = 0;
  for (int i = 0; i < 10; ++i)
    if (hand[i].rank > 3 && run[i] == 0 && set[i] == 0) isolated = 1;
  const MarkSums before = mark_sums(game, 10);

  for (int i = 0; i < 10; ++i) {
    game.seat_cards[4][i] = hand[i];
    game.pairs.marks[4][i] = set[i];
    game.straights.marks[4][i] = run[i];
    set[i] = run[i] = 0;
  }

  const int pile_top = gin_pile_top(game);
  hand[10] = gin_slot_of(pile_top);
  if (gin_rank(pile_top) > 3) isolated = 0;
  gin_reanalyse_hand(game, 0, 11);
  gin_evaluate_knock(game, 0, 11);
  int f = first_unmatched(game, 11);
  MarkSums after;
  if (deadwood_after_discard(game, f) <= kGinKnockLimit) {
    after.total = after.made = kKnockChance;
  } else {
    after = mark_sums(game, 11);
  }
  if (isolated) {
    after.total += 1;
    after.made += 1;
  }
  low_cards_rule(game);
  const bool better = after.total > before.total || after.made > before.made;
  if (better && after.total != kKnockChance &&
      gin_code_at(game, kGinComputerRow, discard_choice(game)) == pile_top)
    after.total = after.made = 0;

  bool declined = false;
  const bool take = (after.total > before.total || after.made > before.made) &&
                    (game.gin_phase == 0 || game.gin_draw_count != 0);
  if (take) {
    const int x = after.total == kKnockChance ? f : discard_choice(game);
    gin_play(game, "open.wav", 7);
    game.aux_code = 33;
    const int pile_slot = game.gin_draw_count == 0 ? 0 : game.gin_draw_count - 1;
    erase_rect(game, 200, 397, game.gin_draw_count == 0 ? 362 : 360, 435);
    draw_picture(game, 727, 360, 200, 0);
    pause(game, game.gin_draw_count == 0 ? 30 : 10, 0);
    draw_picture(game, gin_slot_code(game.card_slots[pile_slot]), 360, 200, 0);
    game.card_slots[pile_slot] = hand[x];
    show_exchange(game, x, "I exchange my card with current upcard", 45, 142, -5);
    if (game.gin_draw_count == 0) {
      erase_rect(game, 255, 380, 5, 200);
      gin_count_draw(game);
    }
    game.gin_phase = 2;
    write_take_prompt(game);
  } else {
    const bool keep_marks = game.gin_draw_count == 0 && game.gin_upcard_offer == 0;
    for (int i = 0; i < 10; ++i) {
      hand[i] = game.seat_cards[4][i];
      set[i] = keep_marks ? game.pairs.marks[4][i] : 0;
      run[i] = keep_marks ? game.straights.marks[4][i] : 0;
      game.pairs.marks[4][i] = game.straights.marks[4][i] = 0;
    }
    hand[10] = SuitRank{};
    if (game.gin_draw_count == 0 && game.gin_upcard_offer == 0 && game.gin_phase != 2) {
      // The computer declines the first up-card: the human may take it now.
      game.gin_upcard_offer = 1;
      declined = true;
    } else {
      hand[10] = game.board_cards[game.gin_draw_count];
      gin_reanalyse_hand(game, 0, 11);
      gin_evaluate_knock(game, 0, 11);
      f = first_unmatched(game, 11);
      int x = f;
      if (deadwood_after_discard(game, f) > kGinKnockLimit) {
        low_cards_rule(game);
        x = discard_choice(game);
      }
      gin_play(game, "fold.wav", 7);
      game.aux_code = 33;
      draw_picture(game, 727, 217, 175, 0);
      pause(game, 25, 0);
      draw_picture(game, PIC_CARD_BACK, 217, 175, 0);
      game.card_slots[game.gin_draw_count] = hand[x];
      show_exchange(game, x, "I exchange my card with top card of the stock", 24, 141, -6);
      erase_rect(game, 255, 380, 5, 200);
      gin_count_draw(game);
      game.gin_phase = 2;
      write_take_prompt(game);
      game.gin_upcard_offer = 0;
    }
  }
  knock_check(game);
  if (declined && game.gin_phase != 5) gin_write_prompt(game);
}
