// The twelve tricks of a deal, their scoring, and the click on the next-deal picture.
#include "bezique_piquet/piquet_internal.h"

namespace {

// The human's held cards in list order, with their left edges on the hand row.
struct RowCard {
  // id runs from 1 to 32 as suit * 8 + rank + 1, with ranks 0 to 7.
  int id, suit, left;
};
// Fills out from the left, suit by suit and from the highest rank down, and returns the number of
// cards. The caller's array must have room for a full hand.
int human_row(GameState& game, RowCard* out) {
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    const int low = piq_low(game, 1, s), cnt = piq_count(game, 1, s);
    for (int r = 7; r >= 0; --r)
      if (piq_holds(low, cnt, r)) {
        // Cards step by 22 and each suit adds a gap of 12, even when a suit before it is empty.
        // The third card, of suit 1 and rank 5, gets id 14 and left edge 1 + 44 + 12 = 57.
        out[n] = {s * 8 + r + 1, s, 1 + 22 * n + 12 * s};
        ++n;
      }
  }
  return n;
}

// Marks a card for the exchange, or takes the mark off if it has one. Entries 0 to 6 of
// piq_discard_marks hold card ids and entries 7 to 13 the mode of each mark, so both halves must
// move together.
void toggle_mark(GameState& game, int mode, int id, int slot) {
  const bool elder = mode % 10 == 3;
  int& made = game.piq_marks_made[elder ? 1 : 0];
  const int suit = (id - 1) / 8;
  for (int m = 0; m < made && m < 7; ++m) {
    if (game.piq_discard_marks[m] != id) continue;
    for (int k = m; k < 6; ++k) {
      game.piq_discard_marks[k] = game.piq_discard_marks[k + 1];
      const int next = game.piq_discard_marks[8 + k];
      // A mark that moves down one place loses 10 from its mode, so 33 becomes 23. The last digit,
      // which selects the counter above, stays the same.
      game.piq_discard_marks[7 + k] = next > 0 ? next - 10 : 0;
    }
    game.piq_discard_marks[6] = game.piq_discard_marks[13] = 0;
    --made;
    // Clean felt, as a repaint leaves an unmarked card.
    erase_rect(game, 355, 366, 22 * slot + 12 * suit, 22 * slot + 12 * suit + 14);
    return;
  }
  // Both halves have room for seven marks, so a further card is ignored.
  if (made >= 7) return;
  game.piq_discard_marks[made] = id;
  game.piq_discard_marks[7 + made] = mode;
  ++made;
  draw_picture(game, 53, 22 * slot + 12 * suit + 2, 355, 0);
}

void wrong_lead(GameState& game) {
  piq_box(game, "Wrong lead. Follow rules.", "Error");
}

// The computer leads the next trick and its card goes on the table.
void computer_leads(GameState& game) {
  pause(game, 1, 0);
  piq_computer_lead(game, 0);
  game.piq_trick_leader = 0;
  piq_draw_hand(game, 0, 11 - game.trick_no, 0);
  // Entry 12 of a hand list is the card lying on the table. piq_play_trick clears it when the
  // trick is taken up.
  draw_card(game, 25, 141, piq_list(game, 0)[12]);
}

// Six tricks each give no bonus for cards. Twelve tricks earn the capot points in place of the
// cards points. A lost opened capot is settled separately: with 7 tricks the human still gets the
// cards points, and the computer gets the penalty.
void score_last_trick_bonuses(GameState& game) {
  const int h = game.piq_tricks_won[1], c = game.piq_tricks_won[0];
  if (h != c) {
    const int winner = h > c ? 1 : 0;
    int bonus = kPiqCardsPoints;
    if ((winner == 1 ? h : c) == 12)
      bonus = winner == 1 && game.piq_opened_capot ? kPiqOpenedCapotPoints : kPiqCapotPoints;
    piq_add_points(game, winner, bonus);
  }
  if (game.piq_opened_capot && h < 12) {
    piq_add_points(game, 0, kPiqLostCapotPoints);
    piq_sound_pause(game, "open.wav", 11);
    const std::string text =
        "          OPENED KAPOT IS LOST\n          " + piq_side_name(game, 0) + " scores 80 POINTS";
    piq_box(game, text.c_str(), "Penalty");
  }
  if (h == 12 || c == 12) {
    piq_sound_pause(game, "open.wav", 11);
    const std::string wins = h == 12 ? "You win" : piq_side_name(game, 0) + " wins";
    const std::string text =
        h == 12 && game.piq_opened_capot
            ? " OPENED KAPOT \n" + wins + " ALL 12 tricks\n     BONUS is 80 points."
            : "                       KAPOT \n          " + wins +
                  " ALL 12 tricks\n               BONUS is 40 points.";
    piq_box(game, text.c_str(), "Bonus");
  }
}

void score_pique(GameState& game) {
  for (int side = 0; side < 2; ++side) {
    const int mine = piq_deal_points(game, side), other = piq_deal_points(game, 1 - side);
    // The upper bound stops a second award. Once the bonus is added the score lies beyond the
    // range, though this check runs again after later tricks.
    if (mine >= kPiqPiqueFrom && mine < kPiqPiqueFrom + kPiqPiquePoints && other == 0) {
      piq_add_points(game, side, kPiqPiquePoints);
      piq_sound_pause(game, "drop.wav", 11);
      piq_box(game,
              "Player scores 30 point FOR COMBINATIONS\n AND TRICKS. His opponent hasn't "
              "points.\nIt is the pic. Scores of player now = 60 points.",
              "Bonus");
      return;
    }
  }
}

// Moves the deal points into the partie totals, entries 18 (computer) and 19 (human) of the score
// sheet, before testing whether the partie is over.
void end_of_deal(GameState& game) {
  for (int side = 0; side < 2; ++side) {
    game.piq_score_sheet[18 + side] += piq_deal_points(game, side);
    game.piq_partie_totals[side] = game.piq_score_sheet[18 + side];
  }
  game.piq_tricks_won[0] = game.piq_tricks_won[1] = 0;
  erase_rect(game, 369, 499, 0, 300);
  draw_game_picture(game, 734, 8, 370);
  const int t0 = game.piq_score_sheet[18], t1 = game.piq_score_sheet[19];
  // The deal is over before the sheet shows it: a repaint while the sheet waits draws it too.
  game.deal_phase = 7;
  // The next table click raises phase 7 to 8, which piq_mouse_down sends to piq_next_deal_click.
  game.advance_flag = 1;
  if (t0 > 0 || t1 > 0) {
    if (piq_partie_over(game.deal_no, t0, t1)) ++game.piq_games_won[t1 > t0 ? 1 : 0];
    piq_show_score_sheet(game);
  }
}

} // namespace

// Deals count from 0. Unequal totals end the partie after deal 5 or 7, and deal 9 ends it whatever
// the totals. Level after deal 5, the sides play deals 6 and 7 before the next test, so a lead
// after deal 6 decides nothing.
bool piq_partie_over(int deal, int total0, int total1) {
  return ((deal == 5 || deal == 7) && total0 != total1) || deal >= 9;
}

// Mode 0 leads a card, mode 1 follows, and higher modes mark cards for the exchange. False means
// the click chose nothing and the turn is still open. y is the table coordinate plus 30, as
// piq_mouse_down passes it.
bool piq_human_card_click(GameState& game, int mode, int x, int y) {
  const bool marking = mode > 1;
  if (marking) pause(game, 1, 0);
  RowCard row[14];
  const int n = human_row(game, row);
  for (int s = 0; s < 4; ++s)
    game.piq_human_suit_counts[s] = piq_count_cards(piq_count(game, 1, s));
  if (n == 0) return false;

  // Empty suits at either end leave a gap in the row where no card lies. With suit 0 empty the
  // first card starts at 13, and so does the clickable range.
  int lead_gap = 0, trail_gap = 0;
  for (int s = 0; s < 3 && game.piq_human_suit_counts[s] == 0; ++s) lead_gap += 12;
  for (int s = 3; s > 0 && game.piq_human_suit_counts[s] == 0; --s) trail_gap += 12;
  const int row_end = (11 - game.trick_no) * 22 + 110 - trail_gap;
  const int left = lead_gap + 1, right = mode == 0 ? row_end : 366;
  const bool must_follow = mode == 1 && game.led_suit >= 0 && game.led_suit < 4 &&
                           game.piq_human_suit_counts[game.led_suit] > 0;
  if (mode == 0 && game.trick_no >= 0) erase_rect(game, 135, 370, 0, 180);
  if (!(y >= 400 && y <= 526 && x > left && x < right)) {
    if (y >= 400 && y <= 508 && x < row_end) wrong_lead(game);
    return false;
  }
  // Cards overlap, so the click belongs to the last card that starts at or before x. With left
  // edges 1, 23 and 57, x = 40 picks the second.
  int pick = 0;
  for (int i = 0; i < n; ++i)
    if (row[i].left <= x) pick = i;
  // Holding the led suit, a card of another suit is refused: the player chooses again.
  if (must_follow && row[pick].suit != game.led_suit) {
    wrong_lead(game);
    return false;
  }
  const int id = row[pick].id, suit = row[pick].suit, r = (id - 1) % 8;
  game.piq_card_played = 1;
  if (marking) {
    toggle_mark(game, mode, id, pick);
    // A marked card stays in the hand, so this returns before the removal below.
    return true;
  }
  if (mode == 0) game.led_suit = suit;
  // A card off the led suit counts as negative, so it loses to one that follows: rank 2 of the led
  // suit is worth 3, rank 7 of another suit -8. When leading, led_suit has to be set first.
  game.trick_values[1] = suit == game.led_suit ? r + 1 : -(r + 1);
  piq_remove_card(game, r, 1, suit);
  piq_drop_from_hand_list(game, 1, suit, r);
  piq_draw_hand(game, 1, 11 - game.trick_no, 0);
  return true;
}

void piq_play_trick(GameState& game, int x, int y) {
  game.advance_flag = 0;
  game.piq_card_played = 0;
  if (game.trick_no < 0 || game.trick_no > 11) return;
  const int first_leader = game.leader;
  game.piq_trick_leader = first_leader;
  // The computer's card must already lie on the table when the human is to follow.
  if (first_leader == 0 && game.trick_values[0] == 0) computer_leads(game);
  if (piq_demo_or_test(game)) {
    if (game.leader == 1)
      piq_computer_lead(game, 1);
    else
      piq_computer_follow(game, 1);
    piq_draw_hand(game, 1, 11 - game.trick_no, 0);
  } else {
    if (x < 3 || x > 421 || y < 411 || y > 514) return;
    if (!piq_human_card_click(game, game.leader == 1 ? 0 : 1, x, y)) return;
  }
  draw_card(game, 57, 170, piq_list(game, 1)[12]);
  pause(game, 1, 0);

  if (game.trick_no == 0 && first_leader == 1) {
    // The computer younger declares after the human elder's lead.
    for (int i = 0; i < 32; ++i) {
      if (game.piq_shown_cards[i] == 2) game.piq_card_knowledge[0][i] = 90;
      if (game.piq_shown_cards[i] == 1) game.piq_card_knowledge[1][i] = 90;
    }
    piq_declare_combinations(game, 0);
    piq_draw_score_panel(game);
    piq_update_knowledge(game, game.piq_point_winner, game.piq_point_suit, game.piq_declare_step);
  }

  if (first_leader == 1) {
    pause(game, 1, 0);
    piq_computer_follow(game, 0);
    piq_draw_hand(game, 0, 11 - game.trick_no, 0);
    draw_card(game, 25, 141, piq_list(game, 0)[12]);
    pause(game, 3, 0);
  }

  // The trick is decided.
  if (game.trick_values[0] < game.trick_values[1]) pause(game, 4, 0);
  const int winner = game.trick_values[0] > game.trick_values[1] ? 0 : 1;
  if (winner == 0) {
    erase_rect(game, 199, 370, 230, 390);
    // Taking a trick the other side led scores this in addition to the award below.
    if (first_leader == 1) piq_add_points(game, 0, kPiqTrickPoints);
  } else {
    if (first_leader == 0) piq_add_points(game, 1, kPiqTrickPoints);
    piq_sound(game, "ping.wav");
  }
  const bool last = game.trick_no == 11;
  piq_add_points(game, winner, last ? kPiqLastTrickPoints : kPiqTrickPoints);
  game.leader = winner;
  ++game.piq_tricks_won[winner];
  piq_prompt(game, 1);
  piq_draw_lead_marker(game);
  piq_draw_trick_markers(game);
  if (piq_demo_or_test(game) && game.trick_no < 11) piq_prompt(game, 1);

  if (last && game.piq_all_combined > 0) {
    piq_sound_pause(game, "bmbm2.wav", 21);
    piq_box(game,
            "     All the 12 cards consist of\n         winning combinations\n        BONUS is 30 "
            "POINTS.",
            "Bonus");
    pause(game, 26, 0);
    pause(game, 26, 0);
    // piq_all_combined holds the side plus one, so that 0 can mean nobody.
    piq_add_points(game, game.piq_all_combined - 1, kPiqAllCombinedPoints);
    piq_draw_score_panel(game);
  }
  pause(game, 9, 0);
  erase_rect(game, 119, 370, 0, 170);
  // Must come before the computer's next lead, which fills these in again.
  game.trick_values[0] = game.trick_values[1] = 0;
  piq_list(game, 0)[12] = piq_list(game, 1)[12] = 0;
  if (last)
    score_last_trick_bonuses(game);
  else
    score_pique(game);
  piq_draw_score_panel(game);
  // Counted before computer_leads, which works out the cards left from it: after the first trick,
  // 11 - 1 = 10.
  ++game.trick_no;

  if (game.trick_no == 12) {
    end_of_deal(game);
    return;
  }
  if (game.leader != first_leader) pause(game, 3, 0);
  if (game.leader == 0) computer_leads(game);
}

void piq_next_deal_click(GameState& game, int x, int y) {
  // A click beside the picture leaves the phase at 8, so the next click comes here again.
  game.advance_flag = 0;
  if (x < 19 || x > 183 || y < 401 || y > 519) return;
  game.advance_flag = 1;
  game.deal_phase = 1;
  ++game.deal_no;
  const int t0 = game.piq_score_sheet[18], t1 = game.piq_score_sheet[19];
  // deal_no has already moved on, so the test takes the deal just finished. When the partie is
  // over, totals and deal number start afresh, but piq_games_won carries on.
  if (piq_partie_over(game.deal_no - 1, t0, t1)) {
    game.piq_tricks_won[0] = game.piq_tricks_won[1] = 0;
    game.piq_partie_totals[0] = game.piq_partie_totals[1] = 0;
    for (int& v : game.piq_score_sheet) v = 0;
    game.piq_tenth_deal[0] = game.piq_tenth_deal[1] = 0;
    game.deal_no = 0;
  }
  piq_clear_deal_tables(game);
  piq_deal(game);
  piq_write_names(game);
  piq_set_deal_phase(game);
}
