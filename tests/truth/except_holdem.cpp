#include <initializer_list>

#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// Where the drives met each family of pictures, band by band (rows of the table where the
// seats' cells, chips and cards stand), for the large and the small table apart. At a pause
// the table is caught mid-animation while the state already holds where the chips and figures
// end. The known ones are faults of the poker table painters still to be fixed.
struct Band {
  int x1, y1, x2, y2;
};

constexpr bool kLarge = true, kSmall = false;
constexpr bool kAtPause = true, kAfterStep = false;
constexpr bool kKnown = true, kIntent = false;

bool large_table(const GameState& g) {
  return g.layout_dx != 0;
}
bool small_table(const GameState& g) {
  return g.layout_dx == 0;
}

void add(TruthExceptions& e, int game_id, bool large, const char* picture, bool pause_only,
         bool known, const char* why, std::initializer_list<Band> bands) {
  for (const Band& b : bands) {
    RepaintException x = known_exception(game_id, why, b.x1, b.y1, b.x2, b.y2, picture);
    x.pause_only = pause_only;
    x.known = known;
    x.when = large ? large_table : small_table;
    e.repaint.push_back(x);
  }
}

constexpr const char* kWhy0 = "at a pause: a seat's plate (action cell, nameplate, the human's "
                              "cell) drawn before its bet and total are settled";
constexpr const char* kWhy1 =
    "at a pause: the human's card row while a step plays on, where the repaint draws it otherwise";
constexpr const char* kWhy2 = "at a pause: the betting panel left or taken away in a step where "
                              "the table painter draws another";
constexpr const char* kWhy3 = "at a pause: a seat's action label shows the word of the move as "
                              "played where the table painter derives another from the state";
constexpr const char* kWhy4 = "the pot figure counts up as the chips reach the pot";
constexpr const char* kWhy5 = "at the showdown the cards are turned one seat a pause";
constexpr const char* kWhy6 = "chips are laid down one a pause, to the stacks and the pot, while "
                              "the state holds where they end";
constexpr const char* kWhy7 = "at a pause: the bet slider shown while a step paused";
constexpr const char* kWhy8 = "a seat's stack figure follows its chips as they are laid down";
constexpr const char* kWhy10 = "at the showdown the hands' frames are drawn one seat a pause";
constexpr const char* kWhy11 = "the street's banner shows while the cards are dealt";
constexpr const char* kWhy13 =
    "at a pause: an opponent's name plate is erased short of its bottom rows";
constexpr const char* kWhy14 = "a seat's bet figure follows its chips as they are laid down";
constexpr const char* kWhy15 = "the street's banner shows while the card is dealt";
constexpr const char* kWhy16 = "at a pause: the refusal notice over the table";
constexpr const char* kWhy17 =
    "at a pause: a text (amount, name, Total:) drawn where the table painter draws something else";
constexpr const char* kWhy18 =
    "after a step: the human's action cell, drawn by the betting buttons one column left of where "
    "the table painter puts it, or a seat's plate not yet redrawn";
constexpr const char* kWhy20 = "after a step: the betting panel left or taken away in a step where "
                               "the table painter draws another";
constexpr const char* kWhy21 =
    "after a step: a seat's action label shows the word of the move as played (check, call, "
    "all-in) where the table painter derives another from the state";
constexpr const char* kWhy22 = "after a step: a seat's stacks or plates beside the showdown's "
                               "cards, where the repaint draws others";
constexpr const char* kWhy23 = "after a step: chips are laid down one a pause, to the stacks and "
                               "the pot, while the state holds where they end";
constexpr const char* kWhy25 =
    "after a step: the raise panel's buttons after the raise entry is left";
constexpr const char* kWhy27 =
    "after a step: an opponent's name plate is erased short of its bottom rows";
constexpr const char* kWhy28 =
    "after a step: a seat's bet figure follows its chips as they are laid down";
constexpr const char* kWhy29 = "after a step: a text (amount, name, Total:) drawn where the table "
                               "painter draws something else";
constexpr const char* kWhy30 = "after a step: the winner's mark shows while the pot is paid out";

} // namespace

TruthExceptions holdem_truth_exceptions() {
  TruthExceptions e;
  // A new hand paints the whole table seat by seat, a pause a card: what is still to come
  // shows only in the repaint, wherever it stands.
  for (int game_id : {GAME_HOLDEM, GAME_OMAHA}) {
    RepaintException dealing =
        pause_exception(game_id, "the hand is dealt: the table is painted a seat a pause");
    dealing.when = [](const GameState& g) { return g.action_sound == -10; };
    e.repaint.push_back(dealing);
  }
  add(e, GAME_HOLDEM, kLarge, "alm.bmp", kAtPause, kKnown, kWhy0, {{2, 118, 877, 570}});
  add(e, GAME_HOLDEM, kSmall, "alm.bmp", kAtPause, kKnown, kWhy0,
      {{2, 130, 562, 154}, {0, 174, 702, 436}});
  add(e, GAME_OMAHA, kLarge, "alm.bmp", kAtPause, kKnown, kWhy0, {{2, 118, 904, 570}});
  add(e, GAME_HOLDEM, kLarge, "bet", kAtPause, kKnown, kWhy2, {{3, 384, 541, 570}});
  add(e, GAME_HOLDEM, kSmall, "bet", kAtPause, kKnown, kWhy2, {{2, 174, 448, 409}});
  add(e, GAME_OMAHA, kLarge, "bet", kAtPause, kKnown, kWhy2, {{249, 384, 541, 570}});
  add(e, GAME_HOLDEM, kLarge, "bets.bmp", kAtPause, kKnown, kWhy3, {{20, 118, 799, 570}});
  add(e, GAME_HOLDEM, kSmall, "bets.bmp", kAtPause, kKnown, kWhy3,
      {{187, 130, 614, 154}, {2, 369, 702, 407}});
  add(e, GAME_OMAHA, kLarge, "bets.bmp", kAtPause, kKnown, kWhy3,
      {{388, 130, 799, 145}, {190, 244, 799, 561}});
  add(e, GAME_HOLDEM, kLarge, "big_dig_", kAtPause, kIntent, kWhy4, {{0, 273, 168, 438}});
  add(e, GAME_HOLDEM, kSmall, "big_dig_", kAtPause, kIntent, kWhy4,
      {{50, 220, 101, 236}, {0, 262, 338, 373}});
  add(e, GAME_OMAHA, kLarge, "big_dig_", kAtPause, kIntent, kWhy4, {{0, 273, 168, 444}});
  add(e, GAME_HOLDEM, kLarge, "card", kAtPause, kIntent, kWhy5,
      {{259, 118, 494, 129}, {644, 278, 807, 378}, {465, 552, 676, 561}, {488, 654, 537, 673}});
  add(e, GAME_HOLDEM, kSmall, "card", kAtPause, kIntent, kWhy5,
      {{650, 26, 740, 82}, {667, 96, 740, 116}, {149, 174, 607, 529}});
  add(e, GAME_OMAHA, kLarge, "card", kAtPause, kIntent, kWhy5,
      {{321, 23, 696, 97}, {444, 118, 497, 129}, {644, 278, 807, 378}});
  add(e, GAME_HOLDEM, kLarge, "chips", kAtPause, kIntent, kWhy6, {{0, 118, 904, 570}});
  add(e, GAME_OMAHA, kLarge, "chips", kAtPause, kIntent, kWhy6, {{0, 118, 867, 570}});
  add(e, GAME_HOLDEM, kLarge, "control", kAtPause, kKnown, kWhy7, {{291, 723, 495, 739}});
  add(e, GAME_HOLDEM, kSmall, "control", kAtPause, kKnown, kWhy7, {{191, 565, 395, 581}});
  add(e, GAME_OMAHA, kLarge, "control", kAtPause, kKnown, kWhy7, {{291, 723, 495, 739}});
  add(e, GAME_HOLDEM, kLarge, "digits", kAtPause, kIntent, kWhy8,
      {{134, 9, 904, 20}, {134, 662, 904, 673}});
  add(e, GAME_HOLDEM, kSmall, "digits", kAtPause, kIntent, kWhy8,
      {{134, 0, 737, 27}, {745, 123, 789, 160}, {134, 389, 715, 529}});
  add(e, GAME_OMAHA, kLarge, "digits", kAtPause, kIntent, kWhy8,
      {{141, 0, 914, 99}, {128, 651, 914, 674}});
  add(e, GAME_HOLDEM, kLarge, "f_hand2", kAtPause, kIntent, kWhy10,
      {{303, 40, 863, 50}, {127, 559, 877, 564}});
  add(e, GAME_HOLDEM, kSmall, "f_hand2", kAtPause, kIntent, kWhy10, {{118, 40, 678, 50}});
  add(e, GAME_OMAHA, kLarge, "f_hand2", kAtPause, kIntent, kWhy10,
      {{181, 40, 371, 50}, {181, 559, 917, 578}});
  add(e, GAME_HOLDEM, kLarge, "flop", kAtPause, kIntent, kWhy11, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kSmall, "flop", kAtPause, kIntent, kWhy11, {{149, 170, 563, 425}});
  add(e, GAME_OMAHA, kLarge, "flop", kAtPause, kIntent, kWhy11, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kLarge, "names1", kAtPause, kKnown, kWhy13,
      {{17, 118, 834, 241}, {8, 568, 843, 674}});
  add(e, GAME_HOLDEM, kSmall, "names1", kAtPause, kKnown, kWhy13, {{8, 423, 658, 529}});
  add(e, GAME_OMAHA, kLarge, "names1", kAtPause, kKnown, kWhy13,
      {{4, 118, 840, 241}, {0, 568, 880, 674}});
  add(e, GAME_HOLDEM, kLarge, "newdig", kAtPause, kIntent, kWhy14,
      {{134, 130, 890, 145}, {18, 244, 890, 570}});
  add(e, GAME_HOLDEM, kSmall, "newdig", kAtPause, kIntent, kWhy14,
      {{134, 130, 712, 141}, {2, 369, 711, 425}});
  add(e, GAME_OMAHA, kLarge, "newdig", kAtPause, kIntent, kWhy14, {{14, 118, 904, 570}});
  add(e, GAME_HOLDEM, kLarge, "river", kAtPause, kIntent, kWhy15, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kSmall, "river", kAtPause, kIntent, kWhy15, {{149, 174, 443, 378}});
  add(e, GAME_OMAHA, kLarge, "river", kAtPause, kIntent, kWhy15, {{358, 318, 534, 405}});
  add(e, GAME_HOLDEM, kLarge, "sorry", kAtPause, kKnown, kWhy16, {{298, 314, 512, 414}});
  add(e, GAME_HOLDEM, kSmall, "sorry", kAtPause, kKnown, kWhy16, {{198, 244, 412, 344}});
  add(e, GAME_HOLDEM, kLarge, "text", kAtPause, kKnown, kWhy17,
      {{183, 98, 399, 113}, {2, 118, 897, 581}});
  add(e, GAME_HOLDEM, kSmall, "text", kAtPause, kKnown, kWhy17,
      {{368, 98, 589, 113}, {0, 170, 702, 529}});
  add(e, GAME_OMAHA, kLarge, "text", kAtPause, kKnown, kWhy17, {{2, 118, 873, 581}});
  add(e, GAME_HOLDEM, kLarge, "turn", kAtPause, kIntent, kWhy15, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kSmall, "turn", kAtPause, kIntent, kWhy15, {{149, 174, 443, 378}});
  add(e, GAME_OMAHA, kLarge, "turn", kAtPause, kIntent, kWhy15, {{358, 318, 534, 405}});
  add(e, GAME_HOLDEM, kLarge, "alm.bmp", kAfterStep, kKnown, kWhy18, {{68, 142, 685, 570}});
  add(e, GAME_HOLDEM, kSmall, "alm.bmp", kAfterStep, kKnown, kWhy18,
      {{2, 142, 562, 147}, {3, 174, 702, 529}});
  add(e, GAME_OMAHA, kLarge, "alm.bmp", kAfterStep, kKnown, kWhy18, {{247, 179, 685, 674}});
  add(e, GAME_HOLDEM, kLarge, "bet", kAfterStep, kKnown, kWhy20, {{249, 384, 541, 448}});
  add(e, GAME_HOLDEM, kSmall, "bet", kAfterStep, kKnown, kWhy20,
      {{149, 314, 443, 378}, {203, 394, 448, 425}});
  add(e, GAME_OMAHA, kLarge, "bet", kAfterStep, kKnown, kWhy20, {{249, 384, 541, 448}});
  add(e, GAME_HOLDEM, kLarge, "bets.bmp", kAfterStep, kKnown, kWhy21,
      {{28, 130, 797, 145}, {18, 539, 797, 554}});
  add(e, GAME_HOLDEM, kSmall, "bets.bmp", kAfterStep, kKnown, kWhy21,
      {{28, 130, 612, 143}, {26, 369, 702, 407}});
  add(e, GAME_OMAHA, kLarge, "bets.bmp", kAfterStep, kKnown, kWhy21,
      {{28, 130, 799, 145}, {28, 539, 797, 552}});
  add(e, GAME_HOLDEM, kLarge, "alum_tr1", kAtPause, kKnown, kWhy1, {{370, 570, 510, 680}});
  add(e, GAME_HOLDEM, kLarge, "f_hand2", kAtPause, kKnown, kWhy1, {{370, 570, 510, 680}});
  add(e, GAME_HOLDEM, kSmall, "alum_tr1", kAtPause, kKnown, kWhy1, {{370, 425, 495, 530}});
  add(e, GAME_OMAHA, kLarge, "alum_tr1", kAtPause, kKnown, kWhy1, {{365, 570, 515, 680}});
  add(e, GAME_HOLDEM, kLarge, "card", kAfterStep, kKnown, kWhy22, {{200, 505, 280, 560}});
  add(e, GAME_OMAHA, kLarge, "card", kAfterStep, kKnown, kWhy22, {{5, 118, 100, 181}});
  add(e, GAME_HOLDEM, kLarge, "chips", kAfterStep, kKnown, kWhy23,
      {{2, 179, 468, 241}, {2, 244, 644, 538}, {477, 552, 506, 561}});
  add(e, GAME_OMAHA, kLarge, "chips", kAfterStep, kKnown, kWhy23,
      {{2, 179, 848, 538}, {372, 552, 503, 561}});
  add(e, GAME_HOLDEM, kSmall, "kn", kAfterStep, kKnown, kWhy25, {{149, 174, 607, 373}});
  add(e, GAME_HOLDEM, kLarge, "names1", kAfterStep, kKnown, kWhy27, {{8, 568, 818, 674}});
  add(e, GAME_HOLDEM, kSmall, "names1", kAfterStep, kKnown, kWhy27, {{8, 424, 658, 529}});
  add(e, GAME_OMAHA, kLarge, "names1", kAfterStep, kKnown, kWhy27, {{37, 568, 818, 577}});
  add(e, GAME_HOLDEM, kLarge, "newdig", kAfterStep, kKnown, kWhy28,
      {{203, 130, 441, 145}, {54, 539, 633, 554}});
  add(e, GAME_HOLDEM, kSmall, "newdig", kAfterStep, kKnown, kWhy28,
      {{319, 130, 328, 141}, {18, 374, 556, 425}});
  add(e, GAME_OMAHA, kLarge, "newdig", kAfterStep, kKnown, kWhy28,
      {{18, 130, 441, 145}, {18, 539, 818, 554}});
  add(e, GAME_HOLDEM, kLarge, "text", kAfterStep, kKnown, kWhy29,
      {{183, 98, 774, 113}, {41, 118, 130, 181}, {249, 244, 543, 293}, {0, 384, 685, 674}});
  add(e, GAME_HOLDEM, kSmall, "text", kAfterStep, kKnown, kWhy29,
      {{183, 98, 589, 113}, {149, 188, 443, 222}, {149, 314, 443, 378}, {0, 395, 589, 529}});
  add(e, GAME_OMAHA, kLarge, "text", kAfterStep, kKnown, kWhy29,
      {{183, 98, 769, 113}, {241, 118, 294, 181}, {249, 258, 543, 292}, {183, 384, 769, 674}});
  add(e, GAME_HOLDEM, kLarge, "winner", kAfterStep, kKnown, kWhy30, {{249, 244, 597, 500}});
  add(e, GAME_OMAHA, kLarge, "winner", kAfterStep, kKnown, kWhy30, {{249, 179, 543, 500}});
  add(e, GAME_HOLDEM, kSmall, "coin.bmp", kAtPause, kIntent, kWhy6,
      {{2, 143, 613, 154}, {0, 170, 519, 390}});
  e.fit = {
      {"holdem_large", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"omaha", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"holdem_small", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
  };
  return e;
}
