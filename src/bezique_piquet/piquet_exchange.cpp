// The exchange with the talon: the human's count and discards, the computer's exchange as
// elder and as younger, and the automatic exchange of Demo and Test.
#include <cstring>

#include "bezique_piquet/bp_estimate.h"
#include "bezique_piquet/piquet_internal.h"

namespace {

// Clears a side's codes and tallies, rebuilds and draws its hand afresh.
void retally(GameState& game, int side) {
  piq_clear_slot_marks(game, side);
  for (int k = 0; k < 8; ++k) game.suit_codes[side][k] = 0;
  piq_tally_hand(game, side == 0 ? 1 : 2, 12);
  piq_build_hand_list(game, side, 12);
}

void clear_combinations(GameState& game) {
  std::memset(game.piq_combinations, 0, sizeof game.piq_combinations);
  std::memset(game.piq_set_codes, 0, 12 * sizeof(int));
}

// Both hands tallied afresh once both exchanges are done.
void retally_both(GameState& game, int card_pause) {
  clear_combinations(game);
  // Each row takes its new cards in the state as it is drawn again, after its wait.
  for (int side = 0; side < 2; ++side) {
    piq_sound_pause(game, "zvcart1.wav", card_pause);
    retally(game, side);
    piq_draw_hand(game, side, 12, 0);
  }
}

// The computer's exchange as elder, for the elder's side (the human's in Demo and Test).
void elder_values(GameState& game) {
  const int elder = game.leader;
  estimate_unseen_cards(game, elder);
  const int s = game.piq_exchange_counters[elder][0] + game.piq_exchange_counters[elder][1];
  const int threshold = s < 9 ? 4 : s < 11 ? 5 : s < 13 ? 6 : s < 18 ? 7 : 9;
  game.piq_exchange_count[1] = 0;
  const int c1 = game.piq_exchange_counters[elder][1];
  const int minimum = c1 < 6 ? 0 : c1 < 9 ? 1 : c1 < 11 ? 2 : 3;
  std::memset(game.unseen_estimate, 0, sizeof game.unseen_estimate);
  std::memset(game.piq_discard_codes, 0, sizeof game.piq_discard_codes);
  game.piq_opened_capot = 0;
  if (elder == 0)
    piq_erase_middle(game, 119, 370, 390, 654);
  else
    piq_erase(game, 119, 370, 0, 190);
  piq_computer_exchange(game, 0, 0, 4, threshold, minimum, 0);
  game.piq_exchange_count[0] = game.piq_cards_exchanged;
  piq_prompt(game, (elder == 0 ? kPiqMsgComputerExchanges : 200) + game.piq_exchange_count[0]);
  piq_animate_talon(game);
  if (elder == 0) pause(game, 12, 0);
  piq_sound_pause(game, "zvcart1.wav", 3);
  clear_combinations(game);
  retally(game, elder);
  piq_draw_hand(game, elder, 12, 0);
}

int digit_sum(int v) {
  int d = 0;
  for (v = v < 0 ? -v : v; v > 0; v /= 10) d += v % 10;
  return d;
}

// The computer's exchange as younger, for the younger's side.
void younger_values(GameState& game) {
  const int younger = 1 - game.leader;
  estimate_unseen_cards(game, younger);
  const int* know = game.piq_card_knowledge[younger];
  auto k_of = [&](int s) {
    int k = 0;
    for (int r = 0; r < 8; ++r) k += know[s * 8 + r];
    return k;
  };
  int chosen = 0;
  for (int s = 1; s < 4; ++s) {
    const int c = game.bp_suit_analysis[s], cc = game.bp_suit_analysis[chosen];
    const int k = k_of(s), kc = k_of(chosen);
    if (c > cc || (c == cc && (k > kc + 6 ||
                               (game.bp_suit_analysis[8 + s] > game.bp_suit_analysis[8 + chosen] &&
                                k + 7 > kc))))
      chosen = s;
  }
  int adj = 10;
  for (int s = 0; s < 4; ++s) {
    const int d = game.bp_suit_analysis[4 + s] - game.bp_suit_analysis[chosen];
    if (d == 1) {
      adj -= 1;
    } else if (d == 2) {
      adj -= 4;
      const int p = game.piq_exchange_pattern;
      game.piq_exchange_pattern = p < 200 ? p % 100 + 200 : 200;
    } else if (d >= 3) {
      adj -= 6;
      game.piq_exchange_pattern = game.piq_exchange_pattern % 100 + 300;
    }
  }
  if (adj < 0) adj = 0;
  for (int r = 0; r < 8; ++r)
    if (game.piq_card_knowledge[younger][chosen * 8 + r] > 0)
      game.piq_card_knowledge[younger][chosen * 8 + r] += adj;

  const int d = digit_sum(game.piq_exchange_pattern), e = game.piq_exchange_count[0];
  int minimum, threshold;
  if (d < 5) {
    minimum = 0;
    threshold = 3;
  } else if (d == 5 || game.piq_exchange_pattern % 10 == 1) {
    minimum = e;
    threshold = 4;
  } else if (d == 6) {
    minimum = e < 5 ? e + 2 : e + 1;
    threshold = 5;
  } else if (d == 7) {
    minimum = e + 2;
    threshold = 7;
  } else {
    minimum = e < 5 ? e + 3 : e + 2;
    threshold = 12;
  }
  piq_computer_exchange(game, 0, game.piq_cards_exchanged, 7, threshold, minimum, 1);
  game.piq_exchange_count[1] = game.piq_cards_exchanged - e;
}

void show_talon_left(GameState& game, int units) {
  piq_draw_talon_left(game);
  pause(game, units, 0);
  pause(game, units, 0);
}

} // namespace

void piq_begin_game(GameState& game) {
  // The panels change at once and with the phase: a repaint at the wait shows the same panels.
  pause(game, 1, 0);
  game.deal_phase = 3;
  game.advance_flag = 1;
  piq_show_panel(game, PiqPanel::BeginGame, false);
  piq_show_panel(game, PiqPanel::OpenCapot, false);
  erase_rect(game, 197, 281, 218, 413);
  piq_show_panel(game, PiqPanel::Question, true, piq_count_buttons(game));
  piq_sound(game, "bum.wav");
  piq_prompt(game, 1);
}

void piq_open_capot(GameState& game) {
  game.piq_opened_capot = 1;
  piq_show_panel(game, PiqPanel::OpenCapot, false);
  piq_show_panel(game, PiqPanel::OpenCapot, true);
}

void piq_answer_exchange_count(GameState& game, int n) {
  const int most = piq_count_buttons(game);
  n = n < 1 ? 1 : n > most ? most : n;
  game.piq_card_played = 1;
  pause(game, 4, 0);
  std::memset(game.piq_discard_marks, 0, sizeof game.piq_discard_marks);
  if (game.leader == 1) {
    game.piq_exchange_count[0] = n;
    game.piq_marks_made[1] = 0;
  } else {
    game.piq_exchange_count[1] = n;
    game.piq_marks_made[0] = 0;
  }
  // The question is answered before it goes: a repaint while it goes does not bring it back.
  game.advance_flag = 1;
  game.deal_phase = 5;
  piq_show_panel(game, PiqPanel::Question, false);
  pause(game, 1, 0);
  erase_rect(game, 210, 268, 211, 423);
  piq_prompt(game, 1);
}

void piq_animate_talon(GameState& game) {
  const int e = game.piq_exchange_count[0];
  const bool computer_elder = game.leader == 0;
  const int elder_x = computer_elder ? 480 : 0;
  if (computer_elder)
    piq_erase_middle(game, 119, 370, 400, 654);
  else
    piq_erase(game, 119, 343, 0, 190);
  for (int i = 0; i < 5 - e; ++i) draw_card(game, 10 + 10 * i + elder_x, 146 - 3 * i, 0);
  for (int i = 0; i < e; ++i) draw_card(game, 150 - 22 * i + 180 * computer_elder, 146 - 3 * i, 0);
  pause(game, 28, 0);
  // The cards the elder left may be looked at; the computer's stay hidden in True game and Demo.
  const bool hidden =
      computer_elder && (game.play_mode == MODE_TRUE || game.play_mode == MODE_DEMO);
  for (int i = e; i < 5; ++i) {
    const int x = 200 + 22 * (i - e), y = 134 + 28 * (computer_elder ? 0 : 1);
    draw_card(game, x, y, hidden ? 0 : game.piq_stock_list[i]);
    if (computer_elder) draw_picture(game, 53, 235, 121, 0);
    pause(game, 14, 0);
  }
  piq_erase(game, 119, 370, 189, 385 - 22 * e);
  // The taken cards have reached the hand: what is left of the talon lies on its piles, whole,
  // as a repaint draws it (the erase above stops short of the backs on their way).
  piq_erase_middle(game, 134, 355, 0, 654);
  piq_draw_talon_left(game);
}

void piq_exchange_computer_elder(GameState& game) {
  elder_values(game);
  if (piq_true_or_sharper(game)) {
    piq_score_carte_blanche(game, 1);
    game.deal_phase = 3;
    piq_show_panel(game, PiqPanel::OpenCapot, false);
    piq_show_panel(game, PiqPanel::BeginGame, false);
    piq_show_panel(game, PiqPanel::Question, true, piq_count_buttons(game));
    piq_sound(game, "bum.wav");
    game.advance_flag = 1;
    piq_prompt(game, 1);
    return;
  }
  // The human's side is played by the computer: its carte blanche scores as in True game.
  piq_score_carte_blanche(game, 1);
  younger_values(game);
  piq_prompt(game, 100 + game.piq_exchange_count[1]);
  piq_erase(game, 139, 348, 0, 564);
  piq_draw_talon_left(game);
  pause(game, 9, 0);
  piq_erase(game, 119, 370, 0, 564);
  retally_both(game, 3);
  piq_declare_point(game);
  piq_declarations(game);
  game.deal_phase = 5;
  game.advance_flag = 1;
}

void piq_exchange_auto(GameState& game) {
  elder_values(game);
  younger_values(game);
  piq_prompt(game, kPiqMsgComputerExchanges + game.piq_exchange_count[1]);
  show_talon_left(game, 13);
  piq_erase_middle(game, 119, 370, 0, 654);
  retally_both(game, 7);
  game.deal_phase = 5;
  piq_declare_point(game);
  piq_declarations(game);
  game.advance_flag = 1;
}

void piq_exchange_click(GameState& game, int x, int y) {
  game.advance_flag = 0;
  const bool human_elder = game.leader == 1;
  if (!human_elder) {
    if (game.piq_marks_made[0] >= game.piq_exchange_count[1]) return;
    piq_human_card_click(game, (game.piq_exchange_count[0] + game.piq_marks_made[0]) * 10 + 4, x,
                         y);
    if (game.piq_marks_made[0] < game.piq_exchange_count[1]) return;
    piq_erase_middle(game, 129, 370, 0, 654);
    show_talon_left(game, 23);
    piq_erase_middle(game, 129, 370, 0, 654);
  } else {
    if (game.piq_marks_made[1] >= game.piq_exchange_count[0]) return;
    piq_human_card_click(game, game.piq_marks_made[1] * 10 + 3, x, y);
    if (game.piq_marks_made[1] < game.piq_exchange_count[0]) return;
    // The marks have done their work, as the younger's do: the talon cards' markers follow.
    piq_erase(game, 343, 370, 0, 600);
  }

  const int marks = human_elder ? game.piq_marks_made[1] : game.piq_marks_made[0];
  for (int i = 0; i < marks && i < 7; ++i) {
    const int id = game.piq_discard_marks[i], mode = game.piq_discard_marks[7 + i];
    piq_computer_exchange(game, id, mode / 10, 0, 0, 0, mode % 10 - 3);
  }
  game.advance_flag = 1;
  if (!human_elder) piq_erase_middle(game, 119, 343, 0, 654);
  piq_erase(game, 343, 370, 0, 600);

  if (human_elder) {
    piq_animate_talon(game);
    younger_values(game);
    piq_erase_middle(game, 139, 348, 0, 654);
    show_talon_left(game, 23);
    piq_erase_middle(game, 119, 348, 0, 654);
    clear_combinations(game);
    piq_sound_pause(game, "zvcart1.wav", 3);
    retally(game, 0);
    piq_draw_hand(game, 0, 12, 0);
  }
  game.piq_save_reserved[0] = 0;
  piq_sound_pause(game, "zvcart1.wav", 3);
  retally(game, 1);
  piq_draw_hand(game, 1, 12, 0);
  // The exchange is over: its guide leaves the line before the point's box shows.
  piq_prompt(game, 0);

  if (!human_elder) {
    game.deal_phase = 6;
    piq_declare_point(game);
    piq_declarations(game);
  } else {
    piq_declare_point(game);
    if (piq_true_or_sharper(game)) {
      piq_show_panel(game, PiqPanel::Question, false);
      pause(game, 1, 0);
      erase_rect(game, 210, 268, 211, 423);
    }
    // The labels come with their phase: a repaint at the wait above shows none.
    game.deal_phase = 10;
    if (piq_true_or_sharper(game)) {
      piq_show_panel(game, PiqPanel::Refusals, true);
      piq_prompt(game, 1);
    }
  }
}
