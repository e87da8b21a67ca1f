// The declarations: the point, sequences and sets, their refusals, repique and the first lead.
#include <string>

#include "bezique_piquet/piquet_internal.h"

namespace {

// Each entry of piq_combinations packs both hands: the units digit is side 0's code and the
// hundreds digit side 1's, with 0 for no run. An entry of 305 gives 5 for side 0 and 3 for side 1.
// e must lie between 16 and 31.
int code_of(const GameState& game, int side, int e) {
  const int v = game.piq_combinations[e - 16];
  return side == 0 ? v % 10 : (v / 100) % 10;
}

// Runs get shorter as e rises: 28 to 31 give group 0 (three cards), 24 to 27 group 1 (four), and
// lower values the longer runs. Within each group e % 4 is the suit.
int group_of(int e) {
  return (31 - e) / 4;
}

// Length class of a strength: tierce 0, quart 1, quint 2, sixieme or huitieme 3, septieme 4.
int length_class(int x) {
  // Integer division keeps the extra term at 0 below group 2: 15 stays 1, while 24 gives 2, 25
  // gives 2 + 1 = 3 and 28 gives 2 + 2 = 4.
  return x / 10 + ((x % 10) / 5 + (x % 10) / 8) * ((x / 10) / 2);
}

int pips(const GameState& game, int side, int s) {
  const int low = game.suit_codes[side][s], cnt = game.suit_codes[side][4 + s];
  // Indexed by rank, from the seven at 0 to the ace at 7; a whole suit comes to 75.
  static const int kPips[8] = {7, 8, 9, 10, 10, 10, 10, 11};
  int p = 0;
  for (int r = 0; r < 8; ++r)
    if (piq_holds(low, cnt, r)) p += kPips[r];
  return p;
}

bool demo_or_test(const GameState& game) {
  return piq_demo_or_test(game);
}

// Three of a kind has a code from 1 to 5 and four of a kind ten times that, so a plain numeric
// comparison puts any four above any three. Other codes give an empty name.
const char* set_name(int code) {
  switch (code) {
  case 1:
    return "3 Tens";
  case 2:
    return "3 Jacks";
  case 3:
    return "3 Queens";
  case 4:
    return "3 Kings";
  case 5:
    return "3 Aces";
  case 10:
    return "4 Tens";
  case 20:
    return "4 Jacks";
  case 30:
    return "4 Queens";
  case 40:
    return "4 Kings";
  case 50:
    return "4 Aces";
  default:
    return "";
  }
}

// Returns 0 when the side has no set. Two hands cannot both hold three cards of one rank, so two
// nonzero results never tie.
int highest_set(const GameState& game, int side) {
  int best = 0;
  for (int g = 0; g < 5; ++g) {
    const int c = game.piq_set_codes[side * 5 + g];
    if (c > best) best = c;
  }
  return best;
}

// Shows and scores every set of side u, drawing the cards of each set's rank that u holds.
void score_sets(GameState& game, int u) {
  for (int g = 0; g < 5; ++g) {
    const int c = game.piq_set_codes[u * 5 + g];
    if (c <= 0) continue;
    piq_prompt(game, 1000 + u * 100 + c);
    // Sets start at the tens, which are rank 3 in a suit.
    const int r = g + 3;
    for (int i = 0; i < 4; ++i) {
      // With three of a kind one suit is missing; its place in the row stays empty.
      if (!piq_holds(game.suit_codes[u][i], game.suit_codes[u][4 + i], r)) continue;
      draw_card(game, 155 + 30 * i, 125 + 40 * u, i * 8 + r + 1);
      game.piq_shown_cards[i * 8 + r] = u == 0 ? 1 : 2;
    }
    piq_add_points(game, u, c >= 10 ? kPiqQuatorzePoints : kPiqTrioPoints);
    pause_long(game);
    erase_rect(game, 120, 370, 144, 450);
  }
  // Any value but -1 closes the sets for this deal, so a later call of piq_declare_combinations
  // returns before scoring them again.
  game.piq_set_winner = u;
}

} // namespace

// Gives one number by which runs of both hands compare: the group in the tens, the height in the
// units. A quart with code 5 gives 15 and beats a tierce with code 6, which gives 6.
int piq_strength(const GameState& game, int side, int e) {
  const int c = code_of(game, side, e);
  if (c == 0) return 0;
  if (game.suit_codes[side][4 + e % 4] == 27) return 89;
  int n = c;
  // Codes 6 and 7 here stand for a quart and a tierce in the same suit; only the quart counts for
  // strength, so 6 ranks as 1 and 7 as 5.
  if (e >= 24 && e <= 27) {
    if (c == 6) n = 1;
    if (c == 7) n = 5;
  } else if (e >= 28) {
    // Codes 7 to 9 stand for two tierces in one suit, and the higher one sets the strength.
    if (c == 7) n = 5;
    if (c == 8 || c == 9) n = 6;
  }
  return group_of(e) * 10 + n;
}

void piq_declare_point(GameState& game) {
  const int elder = game.leader, younger = 1 - elder;
  int best_n = -1, best_pips = -1, winner = elder, suit = 0;
  // The elder goes first and a later suit must have strictly more pips, so an equal point stays
  // with the elder, and within a hand with the lower suit number.
  for (int side : {elder, younger})
    for (int s = 0; s < 4; ++s) {
      const int n = piq_count_cards(game.suit_codes[side][4 + s]);
      if (n < best_n) continue;
      // best_pips needs no reset when the length grows, because a longer suit always has more
      // pips: the best four cards make 41 and the poorest five 44.
      best_n = n;
      const int p = pips(game, side, s);
      if (p > best_pips) {
        best_pips = p;
        winner = side;
        suit = s;
      }
    }
  const std::string text = "The most cards in 1 suit is " + std::to_string(best_n).substr(0, 1) +
                           "  cards. It's " + std::to_string(best_pips).substr(0, 2) +
                           " points  The number of bonus points is " + std::to_string(best_n) +
                           "\n" + piq_side_name(game, winner) +
                           (winner == 1 ? " score them." : " scores them.");
  piq_box(game, text.c_str(), "Most Cards");
  piq_sound(game, "open.wav");
  piq_add_points(game, winner, best_n);
  // The added 5 keeps the argument nonzero for suit 0, as piq_draw_hand takes 0 for a plain hand
  // and otherwise shows only suit (b - 5) / 10.
  piq_draw_hand(game, winner, 12, suit * 10 + 5);
  pause(game, 27, 0);
  piq_erase_middle(game, 119, 370, 0, 654);
  piq_draw_score_panel(game);
  game.piq_point_winner = winner;
  game.piq_point_suit = suit;
}

// Stages 0 and 1 lay the run face down as an announcement; stage 2 shows its faces and records
// them as seen. A side of -2 means equal runs. x is group * 10 + code, from which the top rank is
// worked out: 15 gives 5 + 1 + 1 = 7, the ace.
void piq_show_sequence(GameState& game, int side, int e, int x, int stage) {
  const int y = side == 0 ? 122 : side == 1 ? 242 : 175;
  const int s = e % 4;
  int len;
  if (e >= 28) {
    len = 3;
  } else if (e >= 24) {
    len = 4;
  } else {
    const int c0 = code_of(game, 0, e), c1 = code_of(game, 1, e);
    len = (c0 > 7 || c1 > 7) ? 7 : (c0 > 4 || c1 > 4) ? 6 : 5;
  }
  int top;
  if (e >= 24 || (e < 20) || (x % 10) <= 4)
    top = (x % 10) + (x / 10) + 1;
  else if ((x % 10) <= 7)
    top = x % 10;
  else
    top = (x % 10) - 2;
  if ((side == 0 || side == 1) && game.suit_codes[side][4 + s] == 27) {
    len = 8;
    top = 7;
  }
  // A run never reaches past the ace or below the seven.
  if (top > 7) top = 7;
  // Keeps the last card drawn inside suit s: five cards need a top of at least 4.
  if (top < len - 1) top = len - 1;
  // For side 1, suit 2 and four cards the message is 100 + 20 + 4 + 30 = 154.
  piq_prompt(game, side == -2 ? 3 : side * 100 + s * 10 + len + 30);
  for (int i = 0; i < len; ++i) {
    const int index = s * 8 + top - i;
    if (stage < 2) {
      draw_card(game, 163 + 25 * i, y, 0);
      continue;
    }
    draw_card(game, 163 + 25 * i, y, index + 1);
    if (side == 0 || side == 1) {
      game.piq_shown_cards[index] = side == 0 ? 1 : 2;
    } else {
      const int row = code_of(game, 0, e) == 0 ? 1 : 0;
      // Marks of 90 and above outlive the clearing of the elder's row in piq_declarations, and a
      // 90 is not overwritten.
      if (game.piq_card_knowledge[row][index] != 90) game.piq_card_knowledge[row][index] = 91;
    }
  }
  piq_sound(game, "bmbm2.wav");
  // Equal runs are crossed out with two thick diagonals.
  if (side == -2) {
    piq_setcolor(game, 1);
    for (int i = 0; i < 10; ++i) {
      piq_line(game, 185, 202 + i, 255, 255 + i);
      piq_line(game, 185, 255 + i, 255, 202 + i);
    }
  }
  pause(game, 25, 0);
  // Recording the winner here is what stops a second scoring, so the face-up stage must run for a
  // scored run.
  if (stage == 2 && side >= 0) {
    piq_draw_score_panel(game);
    game.piq_sequence_winner = side;
  }
  erase_rect(game, y - 2, y + 120, 144, 404);
}

// Runs once before the lead and, when something is still open and side 0 is elder, again after it
// with a = 1. The first pass announces the elder's holdings and settles what it can; the second
// lets the younger score what the elder lacked or withheld.
void piq_declare_combinations(GameState& game, int a) {
  const int elder = game.leader, younger = 1 - elder;
  const bool played = game.trick_no >= 0;
  const bool dt = demo_or_test(game);
  int best_h = 0, best_c = 0;
  // Counting upwards finds the lowest e, hence the longest group, for each side.
  for (int e = 16; e < 32; ++e) {
    if (!best_h && code_of(game, 1, e)) best_h = e;
    if (!best_c && code_of(game, 0, e)) best_c = e;
  }
  // A best_c of -1 switches off the sequence search below, so this call neither shows nor scores a
  // run. With best_h 22 and best_c 29 the test is 5 < 7, and side 0 holds its tierce back from a
  // quint.
  if (elder == 0 && piq_deal_points(game, 0) == 0 && best_c > 0 && best_h / 4 < best_c / 4)
    best_c = -1;
  if (dt && elder == 1 && piq_deal_points(game, 1) == 0 && best_h > 0 && best_c / 4 < best_h / 4)
    best_c = -1;

  // A class that was not withheld is wiped as finished, unless the human elder withheld only the
  // other one and it has still to be declared.
  if (game.piq_declare_step == 3) {
    if (game.piq_refuse_sequence == 0) {
      if (!(game.piq_refuse_set == 1 && a == 1 && !dt))
        for (int& v : game.piq_combinations) v = 0;
    } else {
      // Drops the elder's digit and keeps the younger's: 305 becomes 300 when side 0 is elder and
      // 5 when side 1 is.
      for (int& v : game.piq_combinations) v = elder == 0 ? (v / 100) * 100 : v % 10;
    }
    if (game.piq_refuse_set == 0) {
      if (!(game.piq_refuse_sequence == 1 && a == 1 && !dt))
        for (int g = 0; g < 10; ++g) game.piq_set_codes[g] = 0;
    } else {
      for (int g = 0; g < 5; ++g) game.piq_set_codes[elder * 5 + g] = 0;
    }
  } else if (best_c == -1 && (dt || elder == 0) && piq_deal_points(game, elder) == 0) {
    game.piq_declare_step = 3;
    game.piq_refuse_sequence = 1;
  }

  // Sequences: the elder's best, then the younger's against it.
  int shown = 0, n_e = 0, winner = -1, win_e = 0;
  bool elder_shown = false;
  for (int j = 0; j < 2; ++j) {
    const int side = j == 0 ? elder : younger;
    int best = 0, best_e = 0;
    for (int e = 31; e >= 16 && best_c != -1; --e) {
      if (game.piq_combinations[e - 16] <= 0 || code_of(game, side, e) == 0) continue;
      if (j == 0)
        ++n_e;
      else if (n_e == 0)
        game.piq_refuse_sequence = 2;
      const int cand = piq_strength(game, side, e);
      // The younger's run must be at least of the elder's length class to be considered once the
      // elder has shown one.
      if (cand >= best && (j == 0 || !elder_shown || length_class(cand) >= length_class(shown))) {
        best = cand;
        best_e = e;
      }
    }
    if (best > 0 && best >= shown) {
      // Equal strength gives -2, and then neither side scores its sequences.
      winner = best == shown ? -2 : side;
      win_e = best_e;
      if ((side == elder || elder_shown) && !played) piq_show_sequence(game, side, best_e, best, j);
      if (side == elder) {
        shown = best;
        elder_shown = true;
      }
      if (winner >= 0 && side == younger) shown = best;
    }
  }
  (void)win_e;

  // Sequences score once in a deal, for the side that holds the best.
  if (winner != -1 && game.piq_sequence_winner == -1 && (!played || n_e == 0)) {
    if (winner == -2) game.piq_sequence_winner = -2;
    for (int e = 16; e < 32; ++e)
      for (int side = 0; side < 2; ++side) {
        // All runs of the winning side score, not just its best.
        if (winner >= 0 && side != winner) continue;
        // A whole suit passes through the tierce slot even with code 0 there, and ends in the last
        // branch below.
        const bool whole = e >= 28 && game.suit_codes[side][4 + e % 4] == 27;
        const int c = code_of(game, side, e);
        if (c == 0 && !whole) continue;
        if (side == 1 && !(elder == 1 || elder_shown || a == 1)) continue;
        if (side == 0 && !(elder == 0 || elder_shown || a != elder)) continue;
        const int x = c + group_of(e) * 10;
        if (winner == -2) {
          if (x != shown) continue;
          piq_show_sequence(game, -2, e, x, 2);
          continue;
        }
        if (e < 24) {
          piq_add_points(game, side, kPiqSequencePoints[c < 5 ? 5 : c < 8 ? 6 : 7]);
          piq_show_sequence(game, side, e, x, 2);
        } else if (e < 28 && (c == 6 || c == 7)) {
          piq_add_points(game, side, kPiqSequencePoints[4] + kPiqSequencePoints[3]);
          piq_show_sequence(game, side, e, c == 7 ? 15 : 11, 2);
          piq_show_sequence(game, side, e + 4, c == 7 ? 1 : 6, 2);
        } else if (e < 28) {
          piq_add_points(game, side, kPiqSequencePoints[4]);
          piq_show_sequence(game, side, e, x, 2);
        } else if (c >= 7) {
          piq_add_points(game, side, 2 * kPiqSequencePoints[3]);
          piq_show_sequence(game, side, e, c == 9 ? 2 : 1, 2);
          piq_show_sequence(game, side, e, c == 7 ? 5 : 6, 2);
        } else {
          piq_add_points(game, side, kPiqSequencePoints[3]);
          piq_show_sequence(game, side, e, x, 2);
        }
      }
  }

  // Sets.
  int m_e = highest_set(game, elder);
  const int best_y = highest_set(game, younger);
  // 0 means no sets, 1 only the younger has one, 2 the elder's is best, 3 the younger's beats it.
  int cls = m_e == 0 ? (best_y > 0 ? 1 : 0) : (best_y > m_e ? 3 : 2);
  if (!played && m_e == 0 && cls > 0) game.piq_refuse_set = 2;
  // A computer-played elder without points keeps back a set that would lose; the younger's then
  // waits for the pass after the lead.
  if (!played && m_e > 0 && cls == 3 && piq_deal_points(game, elder) == 0 && (dt || elder == 0)) {
    m_e = 0;
    game.piq_declare_step = 3;
    game.piq_refuse_set = 1;
  }
  if (game.piq_set_winner != -1) return; // sets score once in a deal
  if (m_e > 0 && (!played || n_e == 0) && (n_e != game.leader || !played) &&
      (dt || elder == 0 || !played) && cls >= 2) {
    piq_prompt(game, 1000 + elder * 100 + m_e);
    const int n = m_e >= 10 ? 4 : 3;
    for (int i = 0; i < n; ++i) draw_card(game, 155 + 30 * i, elder == 0 ? 125 : 165, 0);
    // Written on the felt under the backs, in yellow: dark red on the backs could not be read.
    draw_text(game, 168, (elder == 0 ? 125 : 165) + 100, set_name(m_e), 14, -1, 2);
    pause(game, 18, 0);
    erase_rect(game, 120, 370, 144, 450);
    const int u = cls == 2 ? elder : younger;
    piq_sound(game, "open.wav");
    score_sets(game, u);
    piq_draw_score_panel(game);
  } else if (m_e == 0 && played && best_y > 0) {
    score_sets(game, younger);
    piq_draw_score_panel(game);
  }
}

void piq_declarations(GameState& game) {
  // Saved because the point winner is overwritten below, and put back once the knowledge has been
  // updated.
  const int pw = game.piq_point_winner, ps = game.piq_point_suit;
  const int elder = game.leader;
  piq_declare_combinations(game, elder);
  // Must follow the call above, which takes a trick_no of 0 or more to mean that play has begun.
  game.trick_no = 0;
  game.piq_point_winner = 0;
  game.piq_declare_step = 0;
  for (int i = 0; i < 2; ++i) {
    piq_mark_known_cards(game, (elder + i) % 2, pw, ps);
    if (i == 0 && (game.piq_set_winner == -1 || game.piq_sequence_winner == -1) &&
        (elder == 0 || game.play_mode != MODE_TRUE)) {
      game.piq_declare_step = 3;
      break;
    }
  }
  bool repique[2] = {};
  // Must come before the elder's point for the lead, which would spoil a younger's repique by
  // ending the elder's score of 0.
  for (int side : {1, 0})
    if (piq_deal_points(game, side) >= kPiqRepiqueFrom && piq_deal_points(game, 1 - side) == 0) {
      piq_add_points(game, side, kPiqRepiquePoints);
      repique[side] = true;
    }
  // The box tells of the repique just scored: its text names the 60 points added.
  for (int side : {1, 0}) {
    if (!repique[side]) continue;
    piq_sound_pause(game, "open.wav", 11);
    const std::string who = piq_side_name(game, side);
    const std::string text =
        side == 1 ? "You get 30 points for combinations,\n       but your opponent gets no "
                    "points.\n      You score 60 bonus points. "
                  : who +
                        " gets 30 points for combinations,\n       but you get no points.\n"
                        "      " +
                        who + " scores 60 bonus points. ";
    piq_box(game, text.c_str(), "Repique");
    break;
  }
  for (int& v : game.piq_card_knowledge[elder])
    if (v < 90) v = 0;
  piq_add_points(game, elder, kPiqLeadPoints);
  piq_draw_score_panel(game);
  for (int s = 0; s < 4; ++s) game.bp_played_weights[s] = game.bp_played_counts[s] = 0;
  if (game.piq_declare_step != 3) piq_update_knowledge(game, pw, ps, game.piq_declare_step);
  game.piq_point_winner = pw;
  game.piq_point_suit = ps;

  piq_draw_lead_marker(game);
  piq_write_names(game);
  piq_prompt(game, 1);
  if (elder == 0 && game.trick_values[0] == 0 && game.trick_values[1] == 0) {
    pause(game, 1, 0);
    piq_computer_lead(game, 0);
    game.piq_trick_leader = 0;
    piq_draw_hand(game, 0, 11, 0);
    draw_card(game, 25, 141, piq_list(game, 0)[12]);
  }
  if (piq_demo_or_test(game)) piq_prompt(game, 1);
  // The second pass. Its points come after the repique test and so do not count towards it.
  if (elder == 0 && game.piq_declare_step == 3) {
    piq_declare_combinations(game, 1);
    piq_draw_score_panel(game);
    piq_update_knowledge(game, pw, ps, 3);
    game.piq_declare_step = 0;
    // The younger's combinations took the line; he plays next and reads what to do.
    piq_prompt(game, 1);
  }
}

// which is 1 to withhold sequences, 2 sets, 3 both and 0 neither. The flags must be set before
// piq_declarations, whose first pass strips the withheld class from the elder.
void piq_refusal(GameState& game, int which) {
  if (which == 1 || which == 3) game.piq_refuse_sequence = 1;
  if (which == 2 || which == 3) game.piq_refuse_set = 1;
  if (which != 0) game.piq_declare_step = 3;
  game.piq_card_played = 1;
  // The labels go with their phase: a repaint at the wait does not bring them back.
  game.deal_phase = 6;
  piq_show_panel(game, PiqPanel::Refusals, false);
  pause(game, 1, 0);
  erase_rect(game, 186, 294, 225, 404);
  piq_declarations(game);
  game.advance_flag = 1;
}
