#include <initializer_list>
#include <utility>

#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// Where the drives met each family of pictures, band by band (rows of the table where the
// seats' cells, chips and cards stand), for the large and the small table apart. At a pause
// the table is caught mid-animation while the state already holds where the chips and figures
// end. After a step nothing is excused: a finished step leaves what a full repaint draws.
struct Band {
  int x1, y1, x2, y2;
};

constexpr bool kLarge = true, kSmall = false;

bool large_table(const GameState& g) {
  return g.layout_dx != 0;
}
bool small_table(const GameState& g) {
  return g.layout_dx == 0;
}

// The game's own animation at a pause: a picture within its bands, at one table size.
void add(TruthExceptions& e, int game_id, bool large, const char* picture, const char* why,
         std::initializer_list<Band> bands) {
  for (const Band& b : bands) {
    RepaintException x = pause_exception(game_id, why, b.x1, b.y1, b.x2, b.y2);
    x.picture = picture;
    x.when = large ? large_table : small_table;
    e.repaint.push_back(x);
  }
}

constexpr const char* kWhy4 = "the pot figure counts up as the chips reach the pot";
constexpr const char* kWhy5 = "at the showdown the cards are turned one seat a pause";
constexpr const char* kWhy6 = "chips are laid down one a pause, to the stacks and the pot, while "
                              "the state holds where they end";
constexpr const char* kWhy7 =
    "the street's banner: the betting panel and its slider are put away while the banner shows "
    "and the street's cards are dealt, and stand again when the seats bet";
constexpr const char* kWhy8 = "a seat's stack figure follows its chips as they are laid down";
constexpr const char* kWhy10 = "at the showdown the hands' frames are drawn one seat a pause";
constexpr const char* kWhy11 = "the street's banner shows while the cards are dealt";
constexpr const char* kWhy14 = "a seat's bet figure follows its chips as they are laid down";
constexpr const char* kWhy15 = "the street's banner shows while the card is dealt";
constexpr const char* kWhy16 =
    "the broke notice shows over the next-hand button while the game waits";
constexpr const char* kWhyWon =
    "the win notice shows over the next-hand button while the game waits";
constexpr const char* kWhy31 = "the minimum-bet notice shows over the panel's top while the game "
                               "waits, and the entry's panel stands again once it goes";

// While a seat's chips are laid down one a pause (the pot is ahead of the chips shown), its
// plate still shows the move before: its word and Total: change once the last chip is down.
constexpr const char* kWhyLaying =
    "a seat's plate (its word, its name picture and Total:) changes when its chips are down: "
    "while they are laid one a pause it shows the move before";

void add_laying(TruthExceptions& e, int game_id, bool large, const char* picture,
                std::initializer_list<Band> bands) {
  for (const Band& b : bands) {
    RepaintException x = pause_exception(game_id, kWhyLaying, b.x1, b.y1, b.x2, b.y2);
    x.picture = picture;
    x.when = [large](const GameState& g) {
      return (large ? large_table(g) : small_table(g)) && g.pot != g.chips_pot_mark;
    };
    e.repaint.push_back(x);
  }
}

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
    // The human has lost his last chip: the broke notice stands over the next-hand button
    // through its four pauses, and goes with the table the next hand deals (or the
    // tournament's end).
    for (bool large : {kLarge, kSmall}) {
      const int dx = large ? 100 : 0, dy = large ? 70 : 0;
      RepaintException broke =
          pause_exception(game_id, kWhy16, 151 + dx, 176 + dy, 413 + dx, 342 + dy);
      broke.picture = "sorry";
      broke.when = [large](const GameState& g) {
        return (g.layout_dx != 0) == large && g.cash[9] < 1 && g.table_phase == 5;
      };
      e.repaint.push_back(broke);
      // The human has won every chip on the cash table: the win notice stands over the
      // next-hand button through its pauses, and the next hand seats the table afresh.
      RepaintException won =
          pause_exception(game_id, kWhyWon, 228 + dx, 246 + dy, 432 + dx, 342 + dy);
      won.picture = "winnr";
      won.when = [large](const GameState& g) {
        if ((g.layout_dx != 0) != large || g.tournament_on != 0 || g.table_phase != 5 ||
            g.cash[9] < 1)
          return false;
        for (int s = 0; s < 9; ++s)
          if (g.seat_out[s] == 0 && g.cash[s] >= g.big_blind) return false;
        return true;
      };
      e.repaint.push_back(won);
      // The slider stands parked below the table while the banner has the panel's place: the
      // erase that took the panel away marked the bar to be drawn again.
      RepaintException banner =
          pause_exception(game_id, kWhy7, 191 + dx, 565 + 158 * large, 395 + dx, 581 + 158 * large);
      banner.picture = "control TrackBar1";
      banner.when = [large](const GameState& g) {
        return (g.layout_dx != 0) == large && g.bar_redraw_mark == 75 && g.bet_widgets_off == 0 &&
               (g.table_phase == 3 || g.table_phase == 4);
      };
      e.repaint.push_back(banner);
      // A raise below the minimum: the minimum-bet notice and the least raise written on it
      // stand over the panel's top through three pauses, then the panel is drawn again.
      for (const char* picture : {"min_bet1", "text"}) {
        RepaintException least =
            pause_exception(game_id, kWhy31, 151 + dx, 176 + dy, 442 + dx, 222 + dy);
        least.picture = picture;
        least.when = [large](const GameState& g) {
          return (g.layout_dx != 0) == large && g.shown_button == 743;
        };
        e.repaint.push_back(least);
      }
      // The strip's Raise that opened the entry stays under the notice: the entry's own panel
      // stands once the notice goes.
      RepaintException strip =
          pause_exception(game_id, kWhy31, 151 + dx, 316 + dy, 336 + dx, 371 + dy);
      strip.picture = "bet";
      strip.when = [large](const GameState& g) {
        return (g.layout_dx != 0) == large && g.shown_button == 743;
      };
      e.repaint.push_back(strip);
    }
  }
  add(e, GAME_HOLDEM, kLarge, "big_dig_", kWhy4, {{0, 273, 168, 438}});
  add(e, GAME_HOLDEM, kSmall, "big_dig_", kWhy4, {{50, 220, 101, 236}, {0, 262, 338, 373}});
  add(e, GAME_OMAHA, kLarge, "big_dig_", kWhy4, {{0, 273, 168, 444}});
  add(e, GAME_HOLDEM, kLarge, "card", kWhy5,
      {{259, 118, 494, 129}, {644, 278, 807, 378}, {465, 552, 676, 561}, {488, 654, 537, 673}});
  add(e, GAME_HOLDEM, kSmall, "card", kWhy5,
      {{650, 26, 740, 82}, {667, 96, 740, 116}, {149, 174, 607, 529}});
  add(e, GAME_OMAHA, kLarge, "card", kWhy5,
      {{321, 23, 696, 97}, {444, 118, 497, 129}, {644, 278, 807, 378}});
  add(e, GAME_HOLDEM, kLarge, "chips", kWhy6, {{0, 118, 904, 570}});
  // A top seat's name picture lies over its stack's first rows: the stack caught mid-way
  // under it takes the name's picture for its own.
  add(e, GAME_HOLDEM, kLarge, "names1", kWhy6, {{0, 118, 920, 130}});
  // Omaha's fifth column stands further right than Hold'em's: its chips reach x 870.
  add(e, GAME_OMAHA, kLarge, "chips", kWhy6, {{0, 118, 904, 570}});
  // A stack figure of five or six digits starts left of a shorter one: the bands reach the
  // ends of the first and last columns' boxes.
  add(e, GAME_HOLDEM, kLarge, "digits", kWhy8, {{126, 9, 920, 20}, {126, 662, 920, 673}});
  add(e, GAME_HOLDEM, kSmall, "digits", kWhy8,
      {{126, 0, 737, 27}, {745, 123, 789, 160}, {126, 389, 737, 529}});
  add(e, GAME_OMAHA, kLarge, "digits", kWhy8, {{136, 0, 930, 99}, {128, 651, 930, 674}});
  add(e, GAME_HOLDEM, kLarge, "f_hand2", kWhy10, {{303, 40, 863, 50}, {127, 559, 877, 564}});
  add(e, GAME_HOLDEM, kSmall, "f_hand2", kWhy10, {{118, 40, 678, 50}});
  add(e, GAME_OMAHA, kLarge, "f_hand2", kWhy10, {{181, 40, 371, 50}, {181, 559, 917, 578}});
  add(e, GAME_HOLDEM, kLarge, "flop", kWhy11, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kSmall, "flop", kWhy11, {{149, 170, 563, 425}});
  add(e, GAME_OMAHA, kLarge, "flop", kWhy11, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kLarge, "newdig", kWhy14,
      {{134, 130, 920, 145}, {744, 120, 920, 240}, {18, 244, 920, 570}});
  add(e, GAME_HOLDEM, kSmall, "newdig", kWhy14, {{0, 130, 712, 141}, {2, 369, 711, 425}});
  add(e, GAME_OMAHA, kLarge, "newdig", kWhy14, {{14, 118, 904, 570}});
  add(e, GAME_HOLDEM, kLarge, "river", kWhy15, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kSmall, "river", kWhy15, {{149, 174, 443, 378}});
  add(e, GAME_OMAHA, kLarge, "river", kWhy15, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kLarge, "turn", kWhy15, {{249, 240, 603, 448}});
  add(e, GAME_HOLDEM, kSmall, "turn", kWhy15, {{149, 174, 443, 378}});
  add(e, GAME_OMAHA, kLarge, "turn", kWhy15, {{249, 240, 603, 448}});
  add_laying(e, GAME_HOLDEM, kLarge, "alm.bmp", {{0, 120, 904, 446}, {0, 439, 904, 562}});
  add_laying(e, GAME_HOLDEM, kLarge, "bets.bmp", {{28, 120, 797, 239}, {559, 439, 797, 559}});
  add_laying(e, GAME_HOLDEM, kLarge, "names1", {{0, 100, 904, 239}});
  add_laying(e, GAME_HOLDEM, kSmall, "alm.bmp", {{0, 144, 560, 392}, {4, 371, 700, 405}});
  add_laying(e, GAME_HOLDEM, kSmall, "bets.bmp", {{4, 132, 606, 152}, {585, 397, 610, 405}});
  add_laying(e, GAME_OMAHA, kLarge, "alm.bmp", {{0, 120, 904, 239}, {0, 439, 904, 562}});
  add_laying(e, GAME_OMAHA, kLarge, "bets.bmp", {{28, 120, 823, 239}, {28, 439, 797, 559}});
  add_laying(e, GAME_OMAHA, kLarge, "names1", {{0, 100, 904, 239}});
  add_laying(e, GAME_HOLDEM, kLarge, "text", {{0, 120, 904, 239}, {0, 439, 904, 562}});
  add_laying(e, GAME_HOLDEM, kSmall, "text", {{0, 120, 712, 152}, {0, 369, 712, 410}});
  add_laying(e, GAME_OMAHA, kLarge, "text", {{0, 120, 904, 239}, {0, 439, 904, 562}});
  add_laying(e, GAME_HOLDEM, kLarge, "newdig", {{0, 120, 904, 146}, {0, 535, 904, 562}});
  add_laying(e, GAME_HOLDEM, kSmall, "newdig", {{0, 120, 704, 152}, {0, 384, 704, 410}});
  add_laying(e, GAME_OMAHA, kLarge, "newdig", {{0, 120, 904, 146}, {0, 535, 904, 562}});
  // Seen at the Limit table and in longer runs.
  add(e, GAME_HOLDEM, kLarge, "newdig", kWhy14, {{858, 500, 905, 559}});
  // A seat's bet figure and the chips under it change together: the difference takes in both.
  add(e, GAME_HOLDEM, kLarge, "newdig", kWhy14, {{0, 120, 920, 239}, {0, 439, 920, 559}});
  add(e, GAME_HOLDEM, kSmall, "coin.bmp", kWhy6,
      {{2, 143, 640, 154}, {0, 170, 519, 390}, {519, 370, 640, 390}});
  // Omaha at the narrow table: the same animations at a pause as Hold'em's narrow table,
  // where Omaha's four cards and stack boxes put them.
  {
    constexpr const char* kWhyBoard =
        "the street's banner shows while its cards are dealt: the board shows the new cards "
        "once the banner goes";
    add(e, GAME_OMAHA, kSmall, "big_dig_", kWhy4, {{50, 220, 101, 236}, {0, 262, 338, 373}});
    add(e, GAME_OMAHA, kSmall, "coin.bmp", kWhy6, {{2, 136, 640, 154}, {0, 370, 640, 390}});
    add(e, GAME_OMAHA, kSmall, "digits", kWhy8, {{128, 0, 745, 27}, {128, 498, 745, 529}});
    add(e, GAME_OMAHA, kSmall, "newdig", kWhy14, {{0, 130, 712, 141}, {2, 369, 711, 425}});
    add(e, GAME_OMAHA, kSmall, "flop", kWhy11, {{149, 170, 563, 425}});
    add(e, GAME_OMAHA, kSmall, "turn", kWhy15, {{149, 174, 443, 390}});
    add(e, GAME_OMAHA, kSmall, "river", kWhy15, {{149, 174, 443, 390}});
    // The flop's three places and the turn's and river's, while the hand is on.
    for (const Band& b : {Band{446, 210, 605, 306}}) {
      RepaintException board = pause_exception(GAME_OMAHA, kWhyBoard, b.x1, b.y1, b.x2, b.y2);
      board.when = [](const GameState& g) {
        return small_table(g) && g.hand_over == 0 && g.poker_street >= 1;
      };
      board.picture = "card";
      e.repaint.push_back(board);
    }
    add_laying(e, GAME_OMAHA, kSmall, "alm.bmp", {{0, 144, 560, 392}, {4, 371, 700, 405}});
    add_laying(e, GAME_OMAHA, kSmall, "bets.bmp", {{4, 132, 606, 152}, {585, 397, 610, 405}});
    add_laying(e, GAME_OMAHA, kSmall, "newdig", {{0, 120, 704, 152}, {0, 384, 704, 410}});
  }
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
