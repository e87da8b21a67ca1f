// Hand, game and match scoring, the result box and the score panel.
#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "table/form.h"
#include "gin/gin_internal.h"

namespace {

// A side's history row holds deadwood per hand first, then points per hand from kGinHandSlots,
// game totals from 100 to 108 and a match count at 109. A reference is returned so that
// gin_score_hand can assign through the points twin.
int& deadwood(GameState& game, int side) {
  return game.gin_history[side][gin_hand_slot(game)];
}
int& points(GameState& game, int side) {
  return game.gin_history[side][kGinHandSlots + gin_hand_slot(game)];
}
int points(const GameState& game, int side) {
  return game.gin_history[side][kGinHandSlots + gin_hand_slot(game)];
}
// The clamp keeps the index inside the game totals even for a game number out of range.
int game_slot(const GameState& game) {
  return 100 + (game.gin_game_no < 0                ? 0
                : game.gin_game_no >= kGinGameSlots ? kGinGameSlots - 1
                                                    : game.gin_game_no);
}

// Sum of the game totals of the earlier games of this match.
int earlier_games(const GameState& game, int side) {
  // Finished games hold their final game score, so this sum is the match points before the current
  // game. In the first game the loop does not run and the sum is 0.
  int sum = 0;
  for (int g = 100; g < game_slot(game); ++g) sum += game.gin_history[side][g];
  return sum;
}

struct Explanation {
  const char* title;
  struct Line {
    int x, y;
    const char* text;
  } lines[5];
};

// Indexed by kind - 1: the first three are for a human knocker (gin, lower deadwood, undercut),
// the last three the same for the computer. A null title or line is skipped when drawn.
const Explanation kExplanations[6] = {
    {"                       Ginning",
     {{335, 207, "    You have a hand consisting entirely of melds"},
      {337, 221, "     It carries a bonus. You score the difference"},
      {335, 235, "      between values of players' deadwood and"},
      {335, 249, "                    add a 25 point bonus."},
      {0, 0, nullptr}}},
    {"                     Knocking",
     {{335, 207, "    You've ended up the game as soon as the total"},
      {335, 221, " value of your unmatched deadwood was 10 or less."},
      {337, 235, "You have lower count of deadwood after laying-off."},
      {335, 249, " You score difference between values of deadwood."},
      {0, 0, nullptr}}},
    {nullptr,
     {{335, 192, "      You have ended up the game as soon as the"},
      {335, 206, " value of your unmatched deadwood was 10 or less"},
      {335, 220, "      You haven't lower count of deadwood after"},
      {335, 234, "    laying-off. You receive a 25 point penalty for"},
      {335, 248, "  undercut plus any difference in deadwood values."}}},
    {"                      Ginning",
     {{337, 207, "       You'r opponent has a hand consisting entirely"},
      {335, 221, "          of melds. It carries a bonus. He scores the"},
      {335, 235, "      difference between values of players' deadwood"},
      {335, 249, "                    and adds a 25 point bonus."},
      {0, 0, nullptr}}},
    {"                     Knocking",
     {{337, 207, "   Opponent has ended up the game as soon as the"},
      {335, 221, "   value of his unmatched deadwood was 10 or less"},
      {337, 235, "  He has lower count of deadwood after laying-off."},
      {335, 249, "  He scores difference between values of deadwood."},
      {0, 0, nullptr}}},
    {nullptr,
     {{337, 192, " Opponent has ended up the game as soon as the"},
      {335, 206, " value of his unmatched deadwood was 10 or less"},
      {335, 220, "      He hasn't lower count of deadwood after"},
      {335, 234, "   laying-off. He receives a 25 point penalty for"},
      {337, 248, "undercut plus any difference in deadwood values."}}},
};

void draw_value(GameState& game, int x, int y, int value, int colour) {
  draw_text(game, x, y, std::to_string(value).c_str(), colour, -6, 2);
}

const char* table_name(GameState& game) {
  return game.seat_name[0] ? game.seat_name : game.player_name;
}

// The values index the position and label tables in draw_hands_by_category, so the order here and
// there must agree.
enum Category { kLaidOff, kInSet, kInRun, kDeadwood };
Category category(const GameState& game, int row, int slot) {
  const int set = gin_set_marks(game, row)[slot];
  // The laid-off mark 9 is also above 1, so it has to be tested before the set test. A card marked
  // both ways counts as a set card.
  if (set == 9) return kLaidOff;
  if (set > 1) return kInSet;
  if (gin_run_marks(game, row)[slot] > 1) return kInRun;
  return kDeadwood;
}

int laid_off_value(GameState& game, int row) {
  int sum = 0;
  for (int i = 0; i < 10; ++i)
    if (gin_set_marks(game, row)[i] == 9) sum += gin_card_value(gin_code_at(game, row, i));
  return sum;
}

// Both hands sorted by category, with their labels.
void draw_hands_by_category(GameState& game, bool fresh) {
  static const int kHumanY[4] = {375, 340, 348, 410};
  static const int kComputerY[4] = {40, 75, 68, 5};
  static const int kHumanLabel[4][3] = {
      {730, 280, 420}, {732, 252, 340}, {731, 252, 365}, {729, 280, 455}};
  static const int kComputerLabelY[4] = {50, 104, 77, 15};
  static const int kLabelPicture[4] = {730, 732, 731, 729};
  if (fresh) gin_play(game, kGinCardSound, 7);
  // Labels are drawn once per card, the same label over itself for cards of one category, so a
  // category without cards gets no label.
  for (int slot = 0; slot < 10; ++slot) {
    const int* l = kHumanLabel[category(game, kGinHumanRow, slot)];
    draw_picture(game, l[0], l[1], l[2], 0);
  }
  if (fresh) gin_play(game, kGinCardSound, 7);
  for (int row : {kGinHumanRow, kGinComputerRow}) {
    // Slot 9 goes to x 0 and slot 0 to x 180. Going down from 9 draws from left to right, so each
    // card overlaps the one to its left.
    for (int slot = 9; slot >= 0; --slot) {
      if (fresh && game.sound_on) pause(game, 2, 0);
      const int code = gin_code_at(game, row, slot);
      const Category c = category(game, row, slot);
      if (code >= 0)
        draw_picture(game, code, 20 * (9 - slot), row == kGinHumanRow ? kHumanY[c] : kComputerY[c],
                     0);
    }
  }
  for (int slot = 0; slot < 10; ++slot) {
    const Category c = category(game, kGinComputerRow, slot);
    draw_picture(game, kLabelPicture[c], 285, kComputerLabelY[c], 0);
  }
}

// The player's name over his column, kept clear of "Zod" over the computer's: a long name
// moves left into the column and, if it still does not fit, is cut short with a dot.
void draw_header_names(GameState& game) {
  static const char kPad[] = "                               ";
  if (!game.form) return; // a game without a window (a test's reader) draws nothing
  plat::Canvas& canvas = game.form->canvas();
  canvas.set_font_face("Times New Roman");
  canvas.set_font_points(15 - 6);
  // The computer's name is drawn at 489 behind the padding, so it starts 6 pixels to the right of
  // this limit.
  const int left = 451, right = 489 + canvas.text_width(kPad) - 6;
  std::string name = table_name(game);
  if (canvas.text_width(name) > right - left) {
    while (name.size() > 1 && canvas.text_width(name + ".") > right - left) name.pop_back();
    name += ".";
  }
  // The name starts at 489 if it fits and otherwise moves left, but not past 451. With right at
  // 560, a width of 50 stays at 489 and a width of 90 starts at 470.
  const int x = std::max(left, std::min(489, right - canvas.text_width(name)));
  draw_text(game, x, 265, name.c_str(), 5, -6, 2);
  draw_text(game, 489, 265, (std::string(kPad) + "Zod").c_str(), 5, -6, 2);
}

void draw_score_table(GameState& game) {
  // The hand on view is not yet in the stored game total, so gin_game_end is asked to add its
  // points.
  const GinGameEnd end = gin_game_end(game, false);
  draw_header_names(game);
  for (int k = 0; k <= 6; ++k) draw_line(game, 325, 279 + 17 * k, 653, 279 + 17 * k);
  for (int x : {325, 449, 555, 653}) draw_line(game, x, 279, x, 381);
  draw_text(game, 329, 282, "Deadwood / Result", 5, -6, 2);
  draw_text(game, 329, 299, "Laying-off", 5, -6, 2);
  draw_text(game, 329, 316, "Current Points", 5, -6, 2);
  draw_text(game, 329, 333, "Hands", 5, -6, 2);
  draw_text(game, 329, 350, "Match Points", 5, -6, 2);
  draw_text(game, 329, 368, "Matches", 5, -6, 2);
  const int xs[2] = {610, 500}; // computer, human
  draw_value(game, 470, 282, deadwood(game, 1), 5);
  draw_value(game, 582, 282, deadwood(game, 0), 5);
  draw_value(game, 521, 282, points(game, 1), kRedOnLight);
  draw_value(game, 634, 282, points(game, 0), kRedOnLight);
  for (int side = 0; side < 2; ++side) {
    draw_value(game, xs[side], 316, end.total[side], 5);
    // gin_wins holds hands won at 0 for the computer and 5 for the human. gin_tallies uses the
    // same two places for laid-off points and keeps matches won at 1 and 2.
    draw_value(game, xs[side], 334, game.gin_wins[side == 0 ? 0 : 5], 5);
    int match = 0;
    for (int g = 100; g < game_slot(game); ++g)
      if (game.gin_history[side][g] > game.gin_history[1 - side][g])
        match += game.gin_history[side][g];
    // A game that has just ended is stored only by gin_continue_bookkeeping, so its score is added
    // here for display.
    if (end.ended && end.total[side] >= kGinGameTarget) match += end.game_score[side];
    draw_value(game, xs[side], 350, match, 5);
    draw_value(game, xs[side], 368, game.gin_tallies[side == 0 ? 1 : 2], 5);
  }
}

} // namespace

// Pass credited as true once the current hand's points are in the stored total; otherwise they are
// added here, and a wrong flag counts them twice or not at all. Scores stay 0 until a side reaches
// kGinGameTarget.
GinGameEnd gin_game_end(const GameState& game, bool credited) {
  GinGameEnd e{};
  for (int side = 0; side < 2; ++side)
    e.total[side] = game.gin_history[side][game_slot(game)] + (credited ? 0 : points(game, side));
  e.ended = e.total[0] >= kGinGameTarget || e.total[1] >= kGinGameTarget;
  e.winner = e.total[0] > e.total[1] ? 0 : 1;
  if (e.ended) {
    const int w = e.winner, l = 1 - w;
    const int hands_w = game.gin_wins[w == 0 ? 0 : 5], hands_l = game.gin_wins[l == 0 ? 0 : 5];
    // Reads the hand counts in gin_wins, so they must be up to date and not yet cleared. With
    // totals 105 to 40 and hands 6 to 3, base is 105 + 3 * kGinHandBonus + kGinGameBonus and the
    // winner gets base - 40. Against a total of 0 the base is doubled instead.
    const int base = e.total[w] + kGinHandBonus * (hands_w - hands_l) + kGinGameBonus;
    e.game_score[w] = e.total[l] == 0 ? 2 * base : base - e.total[l];
  }
  for (int side = 0; side < 2; ++side)
    e.match_points[side] = earlier_games(game, side) + e.game_score[side];
  return e;
}

// Needs both deadwood counts of the current hand, which gin_count_deadwood stores. Knocker 7
// against 20 is kind 2 and scores 13. Knocker 9 against 4 is kind 3 and gives the other side 5 +
// kGinBonus; equal counts also go to the other side. Zero is tested first, so a knocker without
// deadwood has gin even against another zero.
int gin_score_hand(GameState& game, int knocker_side) {
  const int kd = deadwood(game, knocker_side), dd = deadwood(game, 1 - knocker_side);
  int kind, scorer, value;
  if (kd == 0) {
    kind = 1, scorer = knocker_side, value = dd + kGinBonus;
  } else if (kd < dd) {
    kind = 2, scorer = knocker_side, value = dd - kd;
  } else {
    kind = 3, scorer = 1 - knocker_side, value = kd - dd + kGinBonus;
  }
  if (knocker_side == 0) kind += 3;
  points(game, scorer) = value;
  // The other side's entry is written as well, because gin_kind_from_history recognises a result
  // only when exactly one side has points.
  points(game, 1 - scorer) = 0;
  return kind;
}

int gin_kind_from_history(const GameState& game, int preferred) {
  const int h = gin_hand_slot(game);
  const int dc = game.gin_history[0][h], dh = game.gin_history[1][h];
  const int pc = game.gin_history[0][kGinHandSlots + h],
            ph = game.gin_history[1][kGinHandSlots + h];
  const bool human_scored = ph > 0 && pc == 0, computer_scored = pc > 0 && ph == 0;
  // Indexed by kind, with entry 0 unused. Each test reverses the formula of gin_score_hand.
  // Deadwood 10 for the computer, 0 for the human and 35 human points fit both kind 1 and kind 6.
  const bool fits[7] = {
      false,
      human_scored && dh == 0 && ph == dc + 25,
      human_scored && dh > 0 && ph == dc - dh,
      computer_scored && ph == 0 && pc == dh - dc + 25,
      computer_scored && dc == 0 && pc == dh + 25,
      computer_scored && dc > 0 && pc == dh - dc,
      human_scored && ph == dc - dh + 25,
  };
  // An undercut of a gin hand scores exactly like gin, so the numbers alone cannot always
  // tell the two apart: the kind the program last showed wins when it fits.
  if (preferred >= 1 && preferred <= 6 && fits[preferred]) return preferred;
  // Without a usable preference gin is tried before the undercut that scores the same: 1 before 6
  // and 4 before 3. If nothing fits the result is 0, for which no explanation is drawn.
  for (int kind : {2, 1, 6, 5, 4, 3})
    if (fits[kind]) return kind;
  return 0;
}

void gin_show_hand_result(GameState& game, int kind) {
  // Phase 5 also tells gin_draw_scores that the hand's points are not yet in the stored total.
  game.gin_phase = 5;
  erase_rect(game, 170, 399, 157, 643);
  // The first call for a hand stores the kind and plays the sounds. A later call is a repaint,
  // which ignores the argument and uses the stored kind.
  const bool fresh = game.gin_result_shown == 0;
  if (fresh)
    game.gin_result_kind = kind;
  else
    kind = game.gin_result_kind;
  draw_picture(game, 58, 296, 166, 0);
  draw_picture(game, 699, 450, 382, 0);
  set_pen(game, 6);
  if (kind >= 1 && kind <= 6) {
    const Explanation& e = kExplanations[kind - 1];
    if (e.title) draw_text(game, 335, 188, e.title, 1, -1, 2);
    for (const auto& line : e.lines)
      if (line.text) draw_text(game, line.x, line.y, line.text, 1, -4, 2);
  }
  // Counted before the hand's sound pauses: a repaint then shows the counts the state holds.
  gin_count_laid_off(game);
  if (fresh) {
    // These are the kinds in which the human scores: own gin, own lower count, or an undercut of
    // the computer.
    if (kind == 1 || kind == 2 || kind == 6)
      gin_play(game, "rise.wav", 27);
    else
      gin_play(game, "drop.wav", 17);
    // Hands won are counted once, when the hand ends; a repaint must not count them again.
    const int h = gin_hand_slot(game);
    for (int i = 0; i <= h; ++i) {
      if (game.gin_history[1][kGinHandSlots + i] > game.gin_history[0][kGinHandSlots + i])
        game.gin_wins[5] += 1;
      else
        game.gin_wins[0] += 1;
    }
  }
  draw_score_table(game);
  erase_rect(game, 0, 170, 0, 286);
  erase_rect(game, 400, 550, 0, 286);
  draw_hands_by_category(game, fresh);
  draw_value(game, 500, 299, game.gin_tallies[5], 5);
  draw_value(game, 610, 299, game.gin_tallies[0], 5);
  // Set at the end, so that the next call takes the repaint path.
  game.gin_result_shown = 1;
}

void gin_draw_game_texts(GameState& game) {
  // The shoutout wording depends on the loser's hand count being 0, so gin_wins must still hold
  // the counts of the game that ended.
  if (game.gin_game_result == 1)
    draw_text(game, 320, 382, game.gin_wins[5] != 0 ? "Game is lost" : "Game is lost: Shoutout", 1,
              -6, 2);
  if (game.gin_game_result == 2)
    draw_text(game, 320, 382, game.gin_wins[0] != 0 ? "Game is won" : "Game is won: Shoutout", 1,
              -6, 2);
  // The codes run the other way round from gin_game_result: here 1 means the human won, there 1
  // means the human lost.
  if (game.gin_match_result != 0)
    draw_text(game, 566, 382, game.gin_match_result == 1 ? "Match is won" : "Match is lost", 1, -6,
              2);
}

// The figures come from the marks of 9 alone, so calling this again gives the same result.
void gin_count_laid_off(GameState& game) {
  game.gin_tallies[5] = laid_off_value(game, kGinHumanRow);
  game.gin_tallies[0] = laid_off_value(game, kGinComputerRow);
}

// Call once per hand, before gin_continue_bookkeeping: every call raises the game counts again,
// and the totals are worked out as if the hand were still uncredited.
void gin_check_game_end(GameState& game) {
  const GinGameEnd end = gin_game_end(game, false);
  if (end.total[0] >= kGinGameTarget) {
    game.gin_wins[1] += 1;
    game.gin_game_result = 1;
  }
  if (end.total[1] >= kGinGameTarget) {
    game.gin_game_result = 2;
    game.gin_wins[2] += 1;
  }
  draw_picture(game, 763, 414, 2, 0);
  draw_picture(game, 763, 443, 420, 0);
  gin_draw_scores(game);
  gin_check_match_end(game);
  // Must come after gin_check_match_end, which sets the match result that these texts show.
  gin_draw_game_texts(game);
  game.gin_hand_pending = 1;
}

void gin_check_match_end(GameState& game) {
  const GinGameEnd end = gin_game_end(game, false);
  if (!end.ended) return;
  // Set for every finished game, even if the match goes on, so that the running total is later
  // replaced by the game score.
  game.gin_bonus_pending = 1;
  const bool human = end.match_points[1] >= kGinMatchTarget,
             computer = end.match_points[0] >= kGinMatchTarget;
  if (!human && !computer) return;
  game.gin_match_result = human ? 1 : 2;
  // Entry 109 lies outside the range that gin_continue_bookkeeping clears, so this count outlasts
  // the match.
  if (computer) game.gin_history[0][109] += 1;
  if (human) game.gin_history[1][109] += 1;
}

void gin_draw_scores(GameState& game) {
  const int c_matches = game.gin_tallies[1], h_matches = game.gin_tallies[2];
  draw_number(game, c_matches, 773, c_matches > 9 ? 459 : 465, 43, 12);
  draw_number(game, h_matches, 773, h_matches > 9 ? 487 : 492, 461, 12);
  // Outside phase 5 the stored totals are shown as they are; adding the hand's points there could
  // count them twice.
  const GinGameEnd end = gin_game_end(game, game.gin_phase != 5);
  draw_number(game, end.total[0], 773, end.total[0] > 9 ? 517 : 521, 43, 12);
  draw_number(game, end.total[1], 773, end.total[1] > 9 ? 542 : 547, 461, 12);
  // These sums leave out the current game, even one that has just ended, until the bookkeeping
  // moves on to the next game.
  const int cm = earlier_games(game, 0), hm = earlier_games(game, 1);
  draw_number(game, cm, 773, cm > 99 ? 571 : cm > 9 ? 577 : 595, 43, 12);
  draw_number(game, hm, 773, hm > 99 ? 599 : hm > 9 ? 605 : 609, 461, 12);
}

// The order matters: the hand is credited first, then the finished game's score is worked out from
// the new total and the hand counts, and only then are match and game data cleared. Clearing
// earlier would lose the numbers the score is built from.
void gin_continue_bookkeeping(GameState& game) {
  if (game.gin_hand_pending) {
    for (int side = 0; side < 2; ++side)
      game.gin_history[side][game_slot(game)] += points(game, side);
    // The per-hand lists hold 50 hands; a longer game keeps writing its latest hand into the
    // last entry.
    if (game.gin_hand_no < kGinHandSlots - 1) game.gin_hand_no += 1;
  } else {
    game.gin_hand_no = 0;
    game.gin_game_no = 0;
  }
  game.gin_tallies[0] = game.gin_tallies[5] = 0;
  if (game.gin_bonus_pending) {
    // The hand number may already have moved on, so the current points entry need not be that of
    // the finished hand. Passing true keeps it out of the total.
    const GinGameEnd end = gin_game_end(game, true);
    for (int side = 0; side < 2; ++side)
      game.gin_history[side][game_slot(game)] = end.game_score[side];
    if (game.gin_game_no < kGinGameSlots - 1) {
      game.gin_game_no += 1;
    } else {
      // Nine game totals fit: fold the two oldest into one (match points are their sum) and
      // play the next game in the last entry.
      for (auto& side : game.gin_history) {
        // Totals of 120 and 200 become 320 in entry 100, the later ones move down one place and
        // 108 is emptied. The game number stays at its last value, so the next game is written to
        // 108.
        side[100] += side[101];
        for (int g = 101; g < 108; ++g) side[g] = side[g + 1];
        side[108] = 0;
      }
    }
  }
  // The match winner's tally rises only here, at the continue. gin_game_result is left alone, so
  // the block below still runs and resets it.
  if (game.gin_match_result != 0) {
    if (game.gin_match_result == 1) game.gin_tallies[2] += 1;
    if (game.gin_match_result == 2) game.gin_tallies[1] += 1;
    for (auto& side : game.gin_history)
      for (int i = 0; i <= 108; ++i) side[i] = 0;
    for (int& w : game.gin_wins) w = 0;
    game.gin_hand_no = game.gin_game_no = 0;
    game.gin_hand_pending = game.gin_bonus_pending = game.gin_match_result = 0;
  }
  if (game.gin_game_result != 0) {
    for (auto& side : game.gin_history)
      for (int i = 0; i <= 99; ++i) side[i] = 0;
    for (int& w : game.gin_wins) w = 0;
    game.gin_hand_no = 0;
    game.gin_hand_pending = game.gin_bonus_pending = game.gin_game_result = 0;
  }
}
