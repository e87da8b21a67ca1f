// Pauses in virtual time, random numbers, parsing, card slots, packed suit codes and sound.
#include <climits>
#include <cstring>
#include <fstream>

#include "table/services.h"
#include "table_fixture.h"

namespace {

// Checks the table's shared helpers against small tables of inputs and expected results. The
// fixture supplies a game and a test platform that records waits and sounds instead of performing
// them, so a test acts on the game and then reads what the platform or the game's fields hold.
// Waited time accumulates on the platform, which is why the pause tests compare differences.
// Random numbers, parsing and the suit search run without the fixture.
struct PauseCase {
  int game_id, speed, skip_delays, units, tag;
  uint64_t waited; // virtual milliseconds
};

TEST_F(TableTest, PausesLastUnitsTimesFiveHundredOverSpeed) {
  // The wait is units * 500 / speed, rounded down, plus 1 ms: one unit at speed 14 gives 35 + 1 =
  // 36. Speeds of zero or less count as 10, as does any speed when the tag is -1, and negative
  // units wait only the 1 ms. The wait vanishes for Hold'em with skip_delays set and tag 30000;
  // the Omaha row with tag 29333 and the Draw row still wait 1501.
  const PauseCase cases[] = {
      {GAME_PIQUET, 0, 0, 20, 1, 1001},      {GAME_PIQUET, 500, 0, 20, 1, 21},
      {GAME_PIQUET, 500, 0, 20, -1, 1001},   {GAME_PIQUET, 14, 0, 1, 1, 36},
      {GAME_PIQUET, 10, 0, 0, 1, 1},         {GAME_HOLDEM, 10, 1, 30, 30000, 0},
      {GAME_OMAHA, 10, 1, 30, 29333, 1501},  {GAME_DRAW, 10, 1, 30, 30000, 1501},
      {GAME_HOLDEM, 10, 0, 30, 30000, 1501}, {GAME_PIQUET, -5, 0, 2, 1, 101},
      {GAME_PIQUET, 1, 0, -3, 1, 1},
  };
  for (const PauseCase& c : cases) {
    game().game_id = c.game_id;
    game().game_speed = c.speed;
    game().skip_delays = c.skip_delays;
    const uint64_t before = platform().waited_ms;
    pause(game(), c.units, c.tag);
    EXPECT_EQ(platform().waited_ms - before, c.waited)
        << "game " << c.game_id << " speed " << c.speed << " units " << c.units << " tag " << c.tag;
  }
}

TEST_F(TableTest, LongPauseIsFortyFiveUnits) {
  game().game_speed = 10;
  const uint64_t before = platform().waited_ms;
  pause_long(game());
  // Two pauses of 20 and 25 units at speed 10, each with its own extra millisecond; a single pause
  // of 45 units would last 2251.
  EXPECT_EQ(platform().waited_ms - before, 1001u + 1251u);
}

TEST(RandomTest, StaysInRangeAndRepeatsFromASeed) {
  EXPECT_EQ(pick_random(0), 0);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(pick_random(1), 0);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(pick_random(-1), 0);
  // A negative n draws like its magnitude.
  bool seen_negative[7] = {};
  // With 400 draws from seven values, a missing one is practically impossible unless the range is
  // wrong.
  for (int i = 0; i < 400; ++i) {
    int r = pick_random(-7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
    seen_negative[r] = true;
  }
  for (bool s : seen_negative) EXPECT_TRUE(s);
  // The magnitude of INT_MIN does not fit in an int, so plain negation would overflow.
  EXPECT_GE(pick_random(INT_MIN), 0);
  seed_random(12345);
  std::vector<int> first;
  bool seen[10] = {};
  for (int i = 0; i < 400; ++i) {
    int r = pick_random(10);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 10);
    seen[r] = true;
    first.push_back(r);
  }
  for (bool s : seen) EXPECT_TRUE(s);
  seed_random(12345);
  // The replay must start right after seeding, since any draw in between would shift the sequence.
  for (int v : first) ASSERT_EQ(pick_random(10), v);
  const int big = pick_random(INT_MAX);
  EXPECT_GE(big, 0);
}

// Leading blanks and a sign are accepted, reading stops at the first non-digit, text without
// digits gives 0, and overflow clamps to the limits of long. Leading zeros do not mean octal, and
// a null pointer gives 0.
TEST(ParseLongTest, ReadsLikeTheStandardConversion) {
  struct Case {
    const char* text;
    long want;
  } cases[] = {
      {"42", 42},   {"  -17 3", -17},
      {"+8x", 8},   {"abc", 0},
      {"", 0},      {"-", 0},
      {"0012", 12}, {"99999999999999999999999", LONG_MAX},
      {"\t5", 5},   {"-99999999999999999999999", LONG_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_long(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(parse_long(nullptr), 0);
}

// A card number is suit * 13 + rank, so 38 is stored as (2, 12). Division truncates toward zero,
// so -1 becomes (0, -1) and reads back as -1, while a cleared slot of (-1, -1) reads as -13 - 1 =
// -14. The two kinds of empty therefore stay distinct.
TEST_F(TableTest, CardSlotsStoreSuitAndRank) {
  GameState& g = game();
  set_hand_card(g, 38, 2);
  EXPECT_EQ(g.human_cards[2], (SuitRank{2, 12}));
  EXPECT_EQ(get_hand_card(g, 2), 38);
  set_deck_card(g, -1, 0);
  EXPECT_EQ(g.board_cards[0], (SuitRank{0, -1}));
  EXPECT_EQ(get_deck_card(g, 0), -1);
  EXPECT_EQ(get_pile_card(g, 61), -14); // cleared to (-1, -1)
  set_seat_card(g, 9, 51, 26);
  EXPECT_EQ(get_seat_card(g, 9, 26), 51);
  g.card_slots[5] = {3, 0};
  EXPECT_EQ(get_pile_card(g, 5), 39);
}

TEST_F(TableTest, CardSlotIndexesOutOfRangeReadEmptyAndWriteNothing) {
  GameState& g = game();
  // Valid indexes are seats 0 to 9 with slots 0 to 26, hand slots 0 to 14, deck slots 0 to 31 and
  // pile slots 0 to 61; the values here lie just outside or at the extremes.
  struct Read {
    int seat, slot;
  } reads[] = {{-1, 0}, {10, 0}, {0, -1}, {0, 27}, {INT_MAX, INT_MAX}};
  for (const Read& r : reads) EXPECT_EQ(get_seat_card(g, r.seat, r.slot), -14);
  for (int slot : {-1, 15, INT_MIN}) EXPECT_EQ(get_hand_card(g, slot), -14);
  for (int slot : {-1, 32}) EXPECT_EQ(get_deck_card(g, slot), -14);
  for (int slot : {-1, 62}) EXPECT_EQ(get_pile_card(g, slot), -14);

  // Copies only the slot part of the game, so that a stray write into any slot array shows in the
  // byte comparison.
  CardSlotState before = g;
  for (const Read& r : reads) set_seat_card(g, r.seat, 5, r.slot);
  for (int slot : {-1, 15}) set_hand_card(g, 5, slot);
  for (int slot : {-1, 32}) set_deck_card(g, 5, slot);
  EXPECT_EQ(std::memcmp(&before, static_cast<CardSlotState*>(&g), sizeof before), 0);
}

// In these cases low is a sum of weights 1, 2, 10, 20, 100 and 200 for positions 0 to 5, while a
// count of 7 marks position 6 and 14 marks position 7. So 21 with 14 holds positions 0, 3 and 7.
// The end is exclusive, positions outside 0 to 7 are passed over, and a zero step or one leading
// away from the end finds nothing. The INT_MAX and INT_MIN rows require that stepping neither
// overflows nor finds a false match.
TEST(FindSuitRankTest, FindsTheFirstHeldPosition) {
  GameState g;
  struct Case {
    int from, to, step, low, count, want;
  } cases[] = {
      {0, 8, 1, 21, 14, 0},      {7, -1, -1, 21, 14, 7},
      {1, 3, 1, 21, 14, -1},     {1, 8, 1, 21, 14, 3},
      {6, -1, -1, 21, 14, 3},    {0, 8, 1, 0, 7, 6},
      {0, 8, 1, 2, 0, 1},        {0, 8, 1, 10, 0, 2},
      {0, 8, 1, 100, 0, 4},      {0, 8, 1, 200, 0, 5},
      {0, 8, 1, 0, 0, -1},       {0, 7, 1, 0, 14, -1},
      {4, 8, 1, 331, 21, 4},     {5, 4, 1, 331, 21, -1},
      {0, 8, 0, 21, 14, -1},     {-5, 8, 1, 21, 14, 0},
      {-4, 8, 3, 221, 14, 5},    {100, -1, -1, 21, 14, 7},
      {0, INT_MAX, 1, 0, 0, -1}, {INT_MAX, INT_MIN, -1, 1, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(find_suit_rank(g, c.from, c.to, c.step, c.low, c.count), c.want)
        << c.from << " " << c.to << " " << c.step << " " << c.low << " " << c.count;
}

TEST_F(TableTest, SoundsPlayOnlyWhenSoundIsOn) {
  platform().sound_dir = hg.work_dir();
  // The file only has to exist, since the platform records the request and plays nothing.
  std::ofstream(hg.work_dir() + "/st2.wav") << "RIFF";
  GameState& g = game();
  // An arbitrary mark that shows the field is left alone while sound is off.
  g.sound_result = 7;
  play_sound(g, "st2", true);
  EXPECT_TRUE(platform().sounds.empty());
  EXPECT_EQ(g.sound_result, 7);

  g.sound_on = 1;
  play_sound(g, "st2", true);
  // The extension is optional: both spellings must reach the platform as the same file name.
  play_sound(g, "st2.wav", false);
  ASSERT_EQ(platform().sounds.size(), 2u);
  EXPECT_EQ(platform().sounds[0].file, "st2.wav");
  EXPECT_TRUE(platform().sounds[0].async);
  EXPECT_EQ(platform().sounds[1].file, "st2.wav");
  EXPECT_FALSE(platform().sounds[1].async);
  EXPECT_EQ(g.sound_result, 1);

  play_sound(g, "bum", true); // no such file here
  EXPECT_EQ(g.sound_result, 0);
  EXPECT_EQ(platform().sounds.size(), 2u);

  stop_sound(g);
  EXPECT_EQ(platform().stops, 1);
}

} // namespace
