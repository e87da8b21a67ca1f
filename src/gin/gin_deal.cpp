// Gin Rummy state, deal, stock and the turning of the pile; the game's entry in the shell.
#include <algorithm>
#include <cstdio>

#include "gin/gin_internal.h"

namespace {

// Draws random cards until one is not taken yet.
template <typename Taken> int pick_unused(Taken taken) {
  // With every card taken the loop would never end, so each caller must leave at least one of the
  // 52 free.
  int code;
  do {
    code = pick_random(52);
  } while (taken(code));
  return code;
}

} // namespace

// A row outside 0 to 4 that is not the human's falls back to row 0, the computer's hand.
SuitRank* gin_cards(GameState& game, int row) {
  if (row == kGinHumanRow) return game.human_cards;
  if (row < 0 || row > 4) row = 0;
  return game.seat_cards[row];
}

int gin_hand_slot(const GameState& game) {
  return std::clamp(game.gin_hand_no, 0, kGinHandSlots - 1);
}

// The pile fills slots 0 to draw count - 1. The first up-card lies in slot 0 while the count is
// still 0, so counts 0 and 1 both read slot 0, and count 5 reads slot 4.
int gin_pile_top(const GameState& game) {
  int slot = game.gin_draw_count > 0 ? game.gin_draw_count - 1 : 0;
  return gin_slot_code(game.card_slots[std::clamp(slot, 0, 61)]);
}

void gin_draw_stock(GameState& game) {
  // Each back keeps its own place whatever the count: at count 30 the one card left is drawn at
  // 216, 175, the far end of the row.
  const int dc = game.gin_draw_count;
  // Cleared first, so that the stock shrinks on the table as it is drawn.
  erase_rect(game, 170, 310, 210, 355);
  // Every card still in the stock shows: slots draw count .. 30 (slots 1 .. 30 while the first
  // up-card is undecided).
  for (int i = 0; i <= 30 - (dc > 0 ? dc : 1); ++i)
    draw_picture(game, PIC_CARD_BACK, 276 - 2 * (dc + i), 205 - (dc + i), 0);
}

void gin_draw_human_hand(GameState& game, int n, bool with_pauses) {
  erase_rect(game, 407, 544, 0, 296);
  // The highest slot goes leftmost and slot 0 rightmost: with 11 cards slot 10 is at x 10 and slot
  // 0 at x 210. The discard click turns x back into a slot by the same 20-pixel step, so both must
  // change together.
  for (int slot = n - 1; slot >= 0; --slot) {
    if (with_pauses) pause(game, 1, 0);
    int code = get_hand_card(game, slot);
    if (code < 0) continue;
    draw_picture(game, code, 10 + 20 * (n - 1 - slot), 410 + 2 * gin_suit(code), 0);
  }
}

void gin_clear_meld_rows(GameState& game, int side) {
  // Side 0 owns rows 0 to 39 and side 1 rows 40 to 79.
  for (int r = 40 * side; r < 40 * side + 40; ++r)
    for (int& v : game.gin_meld_table[r]) v = -1;
}

// Clears what belongs to one hand. The first player, the hand number and the history are left
// alone, and the draw count is zeroed later by gin_deal.
void gin_reset_hand(GameState& game) {
  game.gin_hand_pending = game.gin_bonus_pending = 0;
  game.gin_game_result = game.gin_match_result = 0;
  game.gin_wins[0] = game.gin_wins[5] = 0;
  gin_clear_meld_rows(game, 0);
  gin_clear_meld_rows(game, 1);
  for (auto& row : game.gin_best_lists) row[0] = row[1] = -1;
  // Slot 10 of each hand is cleared as well, so that no stale 11th card survives a hand.
  for (int slot = 0; slot <= 10; ++slot) {
    game.human_cards[slot] = SuitRank{};
    game.seat_cards[0][slot] = SuitRank{};
  }
  for (int slot = 0; slot < 10; ++slot) game.card_slots[slot] = SuitRank{};
  for (int& v : game.straights.cat) v = 0;
  game.round_bets[0] = game.round_bets[1] = game.round_bets[5] = 0;
  if (game.round_bets[3] > 100 || game.round_bets[4] > 100)
    game.round_bets[3] = game.round_bets[4] = 0;
  for (int row = 0; row <= 5; ++row)
    for (int slot = 0; slot < 10; ++slot)
      game.pairs.marks[row][slot] = game.straights.marks[row][slot] = 0;
  game.gin_draw_source = game.gin_phase = game.gin_upcard_offer = game.gin_knock_flag = 0;
}

void gin_start(GameState& game) {
  std::snprintf(game.opponent_name, sizeof game.opponent_name, "%s", "Zod ");
  game.play_mode = MODE_TRUE;
  game.aux_code = 1;
  game.table_closed = 0;
  game.deal_phase = 2;
  gin_erase_table(game);
  game.game_speed = 14;
  game.session_on = 1;
  gin_deal(game);
}

void gin_next_hand(GameState& game) {
  game.gin_first_player = 1 - game.gin_first_player;
  // Must be zero before the deal, because gin_redraw returns at once while an overlay page is set.
  game.overlay_page = 0;
  game.gin_result_kind = 0;
  gin_reset_hand(game);
  game.gin_phase = 0;
  gin_erase_table(game);
  gin_deal(game);
}

void gin_enter(GameState& game) {
  game.dealer = game.bet_made = game.last_raiser = 0;
  game.gin_knock_flag = game.gin_game_no = game.gin_hand_no = 0;
  game.page_code = 0;
  for (auto& side : game.gin_history)
    for (int& v : side) v = 0;
  for (int i = 0; i < 6; ++i) game.round_bets[i] = game.planned_bet_late[i] = game.gin_wins[i] = 0;
  gin_reset_hand(game);
  gin_start(game);
}

// The order matters: each later step rejects the cards already dealt, and the computer's turn
// needs both hands, the stock and the up-card in place.
void gin_deal(GameState& game) {
  game.gin_draw_count = 0;
  gin_erase_table(game);
  gin_clear_meld_rows(game, 0);
  gin_clear_meld_rows(game, 1);
  for (auto& row : game.gin_best_lists) row[0] = row[1] = -1;

  for (int slot = 0; slot < 10; ++slot) {
    const int code = pick_unused([&](int c) {
      for (int k = 0; k < slot; ++k)
        if (get_seat_card(game, 0, k) == c) return true;
      return false;
    });
    set_seat_card(game, 0, code, slot);
  }
  gin_analyse_melds(game, 10, kGinComputerRow);

  erase_rect(game, 126, 410, 0, 585);
  for (int slot = 0; slot < 10; ++slot) {
    const int code = pick_unused([&](int c) {
      for (int k = 0; k < 10; ++k)
        if (get_seat_card(game, 0, k) == c) return true;
      for (int k = 0; k < slot; ++k)
        if (get_hand_card(game, k) == c) return true;
      return false;
    });
    set_hand_card(game, code, slot);
  }
  gin_analyse_melds(game, 10, kGinHumanRow);
  gin_draw_human_hand(game, 10, true);

  gin_build_stock(game, 0);
  // Page code 16 makes gin_redraw pause between cards and play the card sound when sound is on; it
  // is cleared right after, so later repaints are immediate.
  game.page_code = 16;
  gin_redraw(game);
  game.page_code = 0;

  draw_picture(game, get_deck_card(game, 0), 360, 200, 0);
  // The up-card is stock card 0 copied to the pile. Draws from the stock start at slot 1, so it is
  // not dealt twice.
  game.card_slots[0] = game.board_cards[0];

  // When the human goes first, this call only opens the up-card offer and returns.
  gin_computer_turn(game);

  draw_picture(game, 765, 720, 339, 0);
  draw_picture(game, 747, 0, 0, 0);
  draw_picture(game, game.sound_on ? 110 : 111, 686, 491, 0);
}

void gin_build_stock(GameState& game, int from) {
  // Only the sign of the argument counts; the stock is always filled from slot 0.
  if (from < 0) return;
  for (int k = 0; k < 32; ++k) {
    // Two hands of 10 and 32 stock cards use up all 52, so for the last card just one code is
    // free. The pile must be empty here, or the search could run forever.
    const int code = pick_unused([&](int c) {
      for (int i = 0; i < 10; ++i)
        if (get_seat_card(game, 0, i) == c || get_hand_card(game, i) == c) return true;
      for (int i = 0; i < 52; ++i) {
        const int pile = get_pile_card(game, i);
        // The pile has no gaps, so the first empty slot ends it.
        if (pile < 0) break;
        if (pile == c) return true;
      }
      for (int i = 0; i < k; ++i)
        if (get_deck_card(game, i) == c) return true;
      return false;
    });
    set_deck_card(game, code, k);
  }
}

// Call this after the discard is stored: the count is both the next stock slot to draw and the
// length of the pile. Taking a later pile card swaps one slot and does not advance it.
void gin_count_draw(GameState& game) {
  game.gin_draw_count += 1;
  if (game.gin_draw_count <= 30) {
    // The card taken leaves the stock on the table too, or a sliver of it stays under the rest.
    if (game.gin_phase != 5) gin_draw_stock(game);
    return;
  }
  // The stock is used up: the pile, oldest card first, becomes the stock again and only the
  // card discarded last stays on the pile.
  SuitRank top = game.card_slots[30];
  // At count 31 the pile fills slots 0 to 30. Slots 0 to 29 move to stock slots 1 to 30
  // unshuffled, since the count restarts at 1, and slot 30 is saved first because the clearing
  // below wipes it.
  for (int i = 0; i < 30; ++i) game.board_cards[i + 1] = game.card_slots[i];
  game.card_slots[0] = top;
  for (int i = 1; i <= 30; ++i) game.card_slots[i] = SuitRank{};
  game.gin_draw_count = 1;
  erase_rect(game, 170, 390, 280, 643);
  draw_text(game, 335, 190, "Last card of the stock has been ", 1, -4, 1);
  draw_text(game, 335, 220, "   drawn and no player has won.", 1, -4, 1);
  draw_text(game, 315, 250, "Program turns the pile to form a new stock.", 1, -4, 1);
  pause(game, 30, 0);
  pause(game, 30, 0);
  // Removes the message and shows the refilled stock with the single pile card.
  gin_redraw(game);
}

void gin_register() {
  GameEntry entry;
  // Runs before the assignments, so the handlers set below are the ones registered.
  gin_shell_entry(entry);
  entry.enter = gin_enter;
  entry.click = gin_click;
  entry.repaint = gin_redraw;
  entry.new_game = gin_next_hand;
  entry.save = gin_save_game;
  entry.load = gin_load_game;
  entry.check_state = gin_check_state;
  register_game(GAME_GIN, entry);
}
