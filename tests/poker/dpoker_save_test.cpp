// The Draw Poker save file, the checkpoint after the draw, and the options page: the round
// trip in both betting rounds, the files it refuses, damaged copies of a real save, and the
// seats and stacks the options change in the middle of a hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dpoker_table_util.h"
#include "watchdog.h"
#include "headless_fixture.h"
#include "holdem_table_util.h"
#include "sanitizer_scale.h"
#include "poker/draw/dpoker_options.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_save.h"
#include "poker/holdem/holdem_engine.h"
#include "state/game_state.h"
#include "table/services.h"

using holdemtest::read_file;
using holdemtest::split;

namespace {

int kMutations() {
  return sanitizer_scaled(3000, 300);
}

// Where fields stand in the file (token indexes).
constexpr int kHumanCards = 50, kSlots = 60, kDiscards = 164, kDiscardCount = 174, kBoardRun = 175,
              kPhase = 200, kCash = 201, kSeatRows = 348, kPlayers = 393, kBets = 395,
              kDealer = 433, kName = 434;

void write_file(const std::string& file, const std::string& text) {
  std::ofstream(file) << text;
}

std::string join(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& t : tokens) text += t + " ";
  return text;
}

long long chips(const GameState& g) {
  long long sum = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) sum += g.cash[s];
  return sum;
}

class DrawPokerSave : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();

  void SetUp() override {
    seed_random(20261217);
    g.game_id = GAME_DRAW;
    g.start_screen_on = 0;
    g.table_closed = 0;
    g.sound_on = 0;
    static const char* const names[12] = {"Kirk", "Darren", "Kim",   "Sol",  "Linda", "Rod",
                                          "Don",  "Pablo",  "Elvis", "Diro", "Ali",   "Kevin"};
    for (int k = 0; k < 12; ++k) {
      std::snprintf(g.opp_names[k], sizeof g.opp_names[k], "%s", names[k]);
      g.opp_selected[k] = k < 5 ? 1 : 0;
    }
    for (int s = 0; s < 5; ++s) holdem_joining_record(s, g.profiles[s]);
    for (auto& t : g.bet_texts) std::snprintf(t, sizeof t, "%s", ".");
    seat(6);
  }

  void seat(int players) {
    g.players = players;
    g.big_blind = 20;
    g.raise_cap = 200;
    g.initial_cash = 2000;
    g.game_speed = 24;
    g.dealer = 5;
    dpoker_seat_players(g);
    dpoker_reset_hand(g);
  }

  std::string save(const std::string& name = "t.mmr") {
    EXPECT_TRUE(dpoker_write_save(g, name).ok);
    return read_file(name);
  }

  // Checks or calls for the human until the hand reaches `phase` (2 the draw, 4 the second
  // round) or ends; the draw takes what the program proposes.
  void play_to(int phase) {
    for (int step = 0; step < 40 && g.table_phase != 5; ++step) {
      if (g.table_phase == phase) return;
      if (g.table_phase == 2)
        dpoker_human_draw(g);
      else
        dpoker_human_check_or_call(g);
    }
  }

  // Deals hands until one is in `phase` with the human still in it.
  void deal_until(int phase) {
    for (int tries = 0; tries < 50; ++tries) {
      dpoker_next_hand(g);
      play_to(phase);
      if (g.table_phase == phase && g.folded[DPOKER_HUMAN] == 0) return;
      if (g.table_phase != 5) dpoker_human_fold(g);
    }
    FAIL() << "no hand reached phase " << phase;
  }

  // Plays the hand out for the human: the proposed draw, checks and calls, and a raise being
  // chosen confirmed at the stake panel's 20.
  // Called after every move of finish_hand when set.
  std::function<void()> after_move;
  void finish_hand() {
    for (int step = 0; step < 40 && g.hand_over == 0; ++step) {
      if (after_move) after_move();
      if (g.table_phase == 2) {
        dpoker_human_draw(g);
      } else if (g.table_phase == 10 || g.table_phase == 11) {
        dpoker_human_bet(g, g.table_phase, 250, 250);
        dpoker_human_bet(g, g.table_phase, 280, 360);
      } else {
        dpoker_human_check_or_call(g);
      }
    }
    if (after_move) after_move();
  }
};

TEST_F(DrawPokerSave, HandComesBackTheSameInEitherRound) {
  for (int phase : {0, 2, 4}) {
    SCOPED_TRACE(phase);
    deal_until(phase);
    const std::string before = save("hand.mmr");
    const std::vector<std::string> tokens = split(before);
    ASSERT_EQ(tokens.size(), size_t{kDrawPokerSaveTokens + kDrawPokerTailTokens});
    EXPECT_EQ(before.back(), ' ');
    EXPECT_EQ(before.find('\n'), std::string::npos);
    // The replacement cards' run repeats its numbers: the second window starts where the
    // first one's third number stood.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(tokens[kBoardRun + 2 + j], tokens[kBoardRun + 5 + j]);
    const GameState kept = g;
    const long long table = chips(g);

    // Restored over a finished hand: the hand is played out and paid as if never left.
    finish_hand();
    ASSERT_EQ(g.hand_over, 1);
    ASSERT_TRUE(dpoker_read_save(g, "hand.mmr").ok);
    EXPECT_EQ(save("again.mmr"), before);
    EXPECT_EQ(g.hand_over, 0);
    for (int s = 0; s < DPOKER_SEATS; ++s) {
      EXPECT_EQ(g.round_bets[s], kept.round_bets[s]);
      EXPECT_EQ(g.planned_bet_late[s], kept.planned_bet_late[s]);
    }
    EXPECT_EQ(g.card_slots[0], kept.card_slots[0]);
    EXPECT_EQ(g.dealer, kept.dealer);
    finish_hand();
    EXPECT_EQ(g.hand_over, 1);
    EXPECT_EQ(chips(g), table);
  }
}

TEST_F(DrawPokerSave, TextsStayOneTokenEach) {
  deal_until(0);
  std::snprintf(g.bet_texts[0], sizeof g.bet_texts[0], "%s", ".");
  std::snprintf(g.bet_texts[2], sizeof g.bet_texts[2], "%s", "40");
  std::snprintf(g.bet_texts[3], sizeof g.bet_texts[3], "%s", "");
  for (const char* name : {"", " ", "Jo Ann", "Zoë~%"}) {
    std::snprintf(g.player_name, sizeof g.player_name, "%s", name);
    const std::vector<std::string> tokens = split(save());
    ASSERT_EQ(tokens.size(), size_t{kDrawPokerSaveTokens + kDrawPokerTailTokens}) << name;
    EXPECT_EQ(tokens[kSeatRows], ".");
    EXPECT_EQ(tokens[kSeatRows + 10], "40");
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Other");
    std::snprintf(g.bet_texts[3], sizeof g.bet_texts[3], "%s", "75");
    ASSERT_TRUE(dpoker_read_save(g, "t.mmr").ok) << name;
    EXPECT_STREQ(g.player_name, name);
    EXPECT_STREQ(g.bet_texts[3], "");
  }
}

// Each damaged file is refused with a reason and leaves the game exactly as it was.
TEST_F(DrawPokerSave, FaultyFilesAreRefusedAndChangeNothing) {
  deal_until(4);
  const std::vector<std::string> good = split(save("good.mmr"));
  ASSERT_GT(std::stoi(good[kDiscardCount]), 0) << "the fixture wants a hand that drew cards";
  const int count = std::stoi(good[kDiscardCount]);
  ASSERT_LT(count, 5);
  ASSERT_NE(good[kSlots + 2], "-1") << "the fixture wants two thrown-away cards";
  // A suit of the replacement cards' run, changed where it stands the second time.
  const std::string other_suit = std::to_string((std::stoi(good[kBoardRun + 2]) + 2) % 4);
  struct Case {
    const char* what;
    int at;             // token to change, -1 none
    std::string value;  // its new text
    int cut = 0;        // tokens dropped from the end
    bool extra = false; // one token more
    int copy_from = -1; // the card at this token copied over the one at `at`
  };
  const std::vector<Case> cases = {
      {"truncated file", -1, "", 1},
      {"file cut in the middle", -1, "", 200},
      {"one value more", -1, "", 0, true},
      {"suit out of range", 0, "4"},
      {"rank out of range", 1, "13"},
      {"half a card", 1, "-1"},
      {"a card held twice", 2, "", 0, false, 0},
      {"a thrown-away card also in a hand", kSlots, "", 0, false, kHumanCards},
      {"a gap in the thrown-away cards", kSlots, "", 0, false, kSlots + 102},
      {"discard count out of range", kDiscardCount, "6"},
      {"discard entry out of range", kDiscards, "5"},
      {"discard entry beyond the count", kDiscards + count, "0"},
      {"discard list shorter than its count", kDiscardCount, std::to_string(count + 1)},
      {"phase out of range", kPhase, "7"},
      {"phase only ever inside the draw", kPhase, "3"},
      {"phase before the draw with cards thrown away", kPhase, "1"},
      {"dealer out of range", kDealer, "6"},
      {"players out of range", kPlayers, "7"},
      {"too few players", kPlayers, "1"},
      {"the human's seat empty", kSeatRows + 25 + 4, "1"},
      {"unknown last action", kBets, "3"},
      {"negative cash", kCash, "-5"},
      {"number too large", kCash, "99999999999"},
      {"word where a number belongs", kCash, "abc"},
      {"bet text longer than its field", kSeatRows, "123456789012345"},
      {"broken escape", kSeatRows, "%zz"},
      {"name longer than seven characters", kName, "Abcdefghij"},
      {"replacement cards disagree", kBoardRun + 5, other_suit},
  };
  const std::string before = save("before.mmr");
  for (const Case& c : cases) {
    std::vector<std::string> t = good;
    if (c.copy_from >= 0) {
      t[c.at] = t[c.copy_from];
      t[c.at + 1] = t[c.copy_from + 1];
    } else if (c.at >= 0) {
      t[c.at] = c.value;
    }
    t.resize(t.size() - c.cut);
    if (c.extra) t.push_back("0");
    write_file("bad.mmr", join(t));
    const SaveResult r = dpoker_read_save(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    EXPECT_EQ(save("after.mmr"), before) << c.what;
  }
  const SaveResult missing = dpoker_read_save(g, "nothing-here.mmr");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "File don't exist");
  EXPECT_EQ(save("after.mmr"), before);
}

// Damaged copies of real saves (taken before the human acts, in the draw and in the second
// round): flips, truncation, extremes, doubled cards, broken texts. A refused file changes
// nothing; an accepted one reads back whole, holds every card once with no stake above its
// cash, and plays on to the end of its hand and through the next one without hanging. Shards
// keep each test case short.
constexpr int kMutationShards = 10;

class DamagedDrawSave : public DrawPokerSave, public ::testing::WithParamInterface<int> {
protected:
  // What every accepted file must leave: cards in one place, stakes within cash.
  void check_table(const char* when, int m) {
    SCOPED_TRACE(std::string(when) + ", mutation " + std::to_string(m));
    ASSERT_EQ(dpoker_check_state(g), "");
    ASSERT_EQ(dpokertest::card_check(g), "");
    for (int s = 0; s < DPOKER_SEATS; ++s) {
      ASSERT_GE(g.cash[s], 0) << "seat " << s;
      if (g.hand_over == 0) {
        ASSERT_LE(g.round_bets[s], g.cash[s]) << "seat " << s << " staked more than its cash";
      }
    }
  }

  void play_on(int m) {
    Watchdog dog(std::chrono::seconds(sanitizer_scaled(10, 60)),
                 "play after damaged file " + std::to_string(m));
    const long long at_restore = chips(g);
    // Every move of the hands played on keeps the state one play can reach.
    after_move = [this, m] { check_table("move", m); };
    finish_hand();
    ASSERT_EQ(g.hand_over, 1) << "the restored hand never ended (mutation " << m << ")";
    ASSERT_EQ(chips(g), at_restore) << "mutation " << m;
    if (g.cash[DPOKER_HUMAN] < 1) {
      after_move = nullptr;
      return;
    }
    dpoker_next_hand(g);
    ASSERT_NO_FATAL_FAILURE(check_table("next hand", m));
    finish_hand();
    after_move = nullptr;
    ASSERT_EQ(g.hand_over, 1) << "the next hand never ended (mutation " << m << ")";
  }
};

TEST_P(DamagedDrawSave, AreRefusedOrReadWholeAndPlayOn) {
  const int shard = GetParam();
  deal_until(shard % 3 == 0 ? 0 : shard % 3 == 1 ? 2 : 4);
  const std::string original = save("orig.mmr");
  const std::vector<std::string> tokens = split(original);
  ASSERT_EQ(tokens.size(), size_t{kDrawPokerSaveTokens + kDrawPokerTailTokens});
  std::mt19937 rng(99 + shard);
  int refused = 0, accepted = 0;
  const int mutations = kMutations() / kMutationShards;
  for (int m = 0; m < mutations; ++m) {
    std::vector<std::string> t = tokens;
    const size_t at = rng() % t.size();
    switch (m % 7) {
    case 0:
      t[at] = std::to_string(static_cast<int>(rng() % 41) - 20);
      break;
    case 1: {
      static const char* const extremes[] = {"2147483647", "-2147483648", "99999999999", "-1",
                                             "0",          "11",          "abc",         "%zz"};
      t[at] = extremes[rng() % 8];
      break;
    }
    case 2:
      t.resize(at);
      break;
    case 3: { // one card copied over another, suit and rank
      const size_t from = (rng() % 82) * 2, to = (rng() % 82) * 2;
      t[to] = t[from];
      t[to + 1] = t[from + 1];
      break;
    }
    case 4:
      t.insert(t.begin() + static_cast<long>(at), "3");
      break;
    case 5: // a small number moved by one: flags, counts, stakes
      if (!t[at].empty() && t[at].size() < 6 &&
          t[at].find_first_not_of("-0123456789") == std::string::npos)
        t[at] = std::to_string(std::stoi(t[at]) +
                               (rng() % 2 == 0 ? 1 : -1) * (rng() % 3 == 0 ? 10 : 1));
      break;
    default:
      t[at] = std::string(1 + rng() % 40, static_cast<char>('A' + rng() % 26));
      break;
    }
    std::string text = join(t);
    if (m % 12 == 2) text.resize(text.size() - 1 - rng() % 3);
    write_file("bad.mmr", text);
    const SaveResult r = dpoker_read_save(g, "bad.mmr");
    if (!r.ok) {
      ++refused;
      EXPECT_FALSE(r.message.empty());
      ASSERT_EQ(save("after.mmr"), original)
          << "a refused file changed the game (mutation " << m << ")";
      continue;
    }
    ++accepted;
    size_t first = 0;
    while (first < t.size() && first < tokens.size() && t[first] == tokens[first]) ++first;
    SCOPED_TRACE("first change at token " + std::to_string(first) + ": " +
                 (first < tokens.size() ? tokens[first] : "") + " -> " +
                 (first < t.size() ? t[first] : ""));
    ASSERT_NO_FATAL_FAILURE(check_table("accepted", m));
    const std::string resaved = save("resaved.mmr");
    ASSERT_TRUE(dpoker_read_save(g, "resaved.mmr").ok);
    ASSERT_EQ(save("resaved2.mmr"), resaved);
    ASSERT_NO_FATAL_FAILURE(play_on(m));
    ASSERT_TRUE(dpoker_read_save(g, "orig.mmr").ok);
  }
  EXPECT_GT(refused, mutations / 4);
  EXPECT_GT(accepted, 0);
}

INSTANTIATE_TEST_SUITE_P(Shard, DamagedDrawSave, ::testing::Range(0, kMutationShards));

// One value changed in a real save, each once accepted and leaving a hand that never ended or
// a stake above the seat's cash.
TEST_F(DrawPokerSave, InconsistentSeatsAreRefused) {
  deal_until(4);
  const std::vector<std::string> round2 = split(save("r2.mmr"));
  deal_until(2);
  const std::vector<std::string> draw = split(save("draw.mmr"));
  auto bet_row = [](int s, int field) { return kBets + 6 * s + field; };
  struct Case {
    const char* what;
    const std::vector<std::string>* file;
    int at;
    std::string value;
  };
  int live = -1;
  for (int s = 0; s < 5 && live < 0; ++s)
    if (round2[bet_row(s, 3)] == "0" && round2[kSeatRows + 5 * s + 4] == "0") live = s;
  ASSERT_GE(live, 0);
  int live_draw = -1;
  for (int s = 0; s < 5 && live_draw < 0; ++s)
    if (draw[bet_row(s, 3)] == "0" && draw[kSeatRows + 5 * s + 4] == "0") live_draw = s;
  ASSERT_GE(live_draw, 0);
  const std::string over = std::to_string(std::stoi(round2[kCash + live]) + 10);
  const std::vector<Case> cases = {
      {"a live seat marked folded", &round2, bet_row(live, 3), "1"},
      {"a live seat marked folded in the draw", &draw, bet_row(live_draw, 3), "1"},
      {"a stake above the seat's cash", &round2, bet_row(live, 2), over},
      {"a live seat short of a card", &round2, 10 * live + 8, "-1"},
  };
  const std::string before = save("before.mmr");
  for (const Case& c : cases) {
    std::vector<std::string> t = *c.file;
    t[c.at] = c.value;
    if (c.at == 10 * live + 8) t[c.at + 1] = "-1";
    write_file("bad.mmr", join(t));
    const SaveResult r = dpoker_read_save(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_TRUE(save("after.mmr") == before) << c.what << ": the refused file changed the game";
  }
}

// States play never makes, in the second round and after the showdown: the reader refuses each
// and the game stays as it was.
TEST_F(DrawPokerSave, FilesPlayCannotReachAreRefused) {
  deal_until(4);
  int live = -1;
  for (int s = 0; s < 5 && live < 0; ++s)
    if (g.seat_out[s] == 0 && g.folded[s] == 0) live = s;
  ASSERT_GE(live, 0);
  const GameState round2 = g;
  finish_hand();
  ASSERT_EQ(g.hand_over, 1);
  const GameState finished = g;
  const struct {
    const char* what;
    const GameState* from;
    std::function<void(GameState&)> damage;
  } cases[] = {
      {"a folded seat without cards, which a call would bring back", &round2,
       [&](GameState& d) {
         d.folded[live] = 1;
         d.to_act[live] = 0;
         d.last_action[live] = 0;
         for (auto& c : d.seat_cards[live]) c = SuitRank{};
       }},
      {"a count of players in the hand the seats do not show", &round2,
       [](GameState& d) { d.players_in -= 1; }},
      {"a finished hand with a stake still on the table", &finished,
       [&](GameState& d) { d.round_bets[live] = std::min(d.cash[live], d.big_blind); }},
      {"a finished hand paying out more than its pot", &finished,
       [](GameState& d) { d.pot_table[DPOKER_HUMAN].seat_won += 20; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g = *c.from;
    ASSERT_EQ(dpoker_check_state(*c.from), "");
    const std::string before = save("before.mmr");
    GameState damaged = *c.from;
    c.damage(damaged);
    EXPECT_NE(dpoker_check_state(damaged), "");
    ASSERT_TRUE(dpoker_write_save(damaged, "bad.mmr").ok);
    EXPECT_FALSE(dpoker_read_save(g, "bad.mmr").ok);
    EXPECT_EQ(save("after.mmr"), before) << "the refused file changed the game";
  }
}

// A seat short of a tenth of the starting cash sits out with what it has left, hand after
// hand, until a new game: its chips are never overwritten and nobody takes its place.
TEST_F(DrawPokerSave, ASeatThatDroppedOutStaysOutWithItsChips) {
  dpoker_next_hand(g);
  finish_hand();
  ASSERT_EQ(g.hand_over, 1);
  ASSERT_EQ(g.seat_out[4], 0);
  g.cash[DPOKER_HUMAN] += g.cash[4] - 5;
  g.cash[4] = 5;
  long long total = 0;
  for (int v : g.cash) total += v;
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    dpoker_next_hand(g);
    EXPECT_EQ(g.seat_out[4], 1);
    EXPECT_EQ(g.cash[4], 5);
    EXPECT_STREQ(g.profiles[4].name, "Linda");
    EXPECT_EQ(g.players_in, 5);
    long long now = 0;
    for (int v : g.cash) now += v;
    EXPECT_EQ(now, total) << "no chips from nowhere";
    finish_hand();
    if (g.cash[DPOKER_HUMAN] < 1) break;
  }
}

// The seats' opponents follow the table's numbers; a file from before they were kept still
// reads and leaves the opponents seated as they are.
TEST_F(DrawPokerSave, OpponentsComeBackInTheirSeats) {
  deal_until(4);
  std::swap(g.profiles[0], g.profiles[4]);
  const std::vector<std::string> file = split(save("seated.mmr"));
  ASSERT_EQ(file.size(), size_t{kDrawPokerSaveTokens + kDrawPokerTailTokens});
  std::swap(g.profiles[0], g.profiles[4]);
  ASSERT_TRUE(dpoker_read_save(g, "seated.mmr").ok);
  EXPECT_STREQ(g.profiles[0].name, "Linda");
  EXPECT_STREQ(g.profiles[4].name, "Kirk");

  const std::string before = save("before.mmr");
  struct Case {
    const char* what;
    int at;
    const char* value;
  };
  const Case bad[] = {{"an opponent nobody knows", 437, "Zed"},
                      {"an opponent at two seats", 438, "Linda"}};
  for (const Case& c : bad) {
    std::vector<std::string> t = file;
    t[c.at] = c.value;
    write_file("bad.mmr", join(t));
    EXPECT_FALSE(dpoker_read_save(g, "bad.mmr").ok) << c.what;
    EXPECT_TRUE(save("after.mmr") == before) << c.what;
  }
  std::vector<std::string> older = file;
  older.resize(437);
  write_file("older.mmr", join(older));
  ASSERT_TRUE(dpoker_read_save(g, "older.mmr").ok);
  EXPECT_STREQ(g.profiles[0].name, "Linda");
}

// What the table shows and the fields above do not hold comes back too: a seat that stood pat
// (counted as drawing one card by the computer players), and the pot and the winnings after
// the showdown.
TEST_F(DrawPokerSave, TheDrawsCountsAndTheWinningsComeBack) {
  deal_until(4);
  g.cards_taken[1] = 0;
  g.cards_drawn[1] = 1;
  save("pat.mmr");
  g.cards_taken[1] = 3;
  ASSERT_TRUE(dpoker_read_save(g, "pat.mmr").ok);
  EXPECT_EQ(g.cards_taken[1], 0);

  finish_hand();
  ASSERT_EQ(g.table_phase, 5);
  int won = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) won += g.pot_table[s].seat_won;
  ASSERT_GT(won, 0);
  const int pot = g.shown_pot;
  const std::vector<std::string> file = split(save("over.mmr"));
  for (auto& rec : g.pot_table) rec = {};
  g.shown_pot = 0;
  ASSERT_TRUE(dpoker_read_save(g, "over.mmr").ok);
  EXPECT_EQ(g.shown_pot, pot);
  int back = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) back += g.pot_table[s].seat_won;
  EXPECT_EQ(back, won);
  EXPECT_EQ(split(save("again.mmr")), file);
}

TEST_F(DrawPokerSave, TheDrawLeavesACheckpointTheRestorePanelCanRead) {
  deal_until(2);
  std::filesystem::remove(kDrawCheckpointFile);
  dpoker_human_draw(g);
  ASSERT_TRUE(std::filesystem::exists(kDrawCheckpointFile));
  EXPECT_FALSE(std::filesystem::exists(std::string(kDrawCheckpointFile) + ".part"));
  const std::string after_draw = save("now.mmr");
  EXPECT_EQ(read_file(kDrawCheckpointFile), after_draw);
  EXPECT_EQ(split(after_draw)[kPhase], "4");
  finish_hand();
  ASSERT_TRUE(dpoker_read_save(g, kDrawCheckpointFile).ok);
  EXPECT_EQ(save("back.mmr"), after_draw);

  // A draw the human sat out writes none.
  std::filesystem::remove(kDrawCheckpointFile);
  dpoker_next_hand(g);
  if (g.table_phase != 5) dpoker_human_fold(g);
  EXPECT_FALSE(std::filesystem::exists(kDrawCheckpointFile));
}

TEST_F(DrawPokerSave, ACheckpointThatCannotBeWrittenIsToldOnce) {
  std::filesystem::create_directory(kDrawCheckpointFile);
  for (int hand = 0; hand < 2; ++hand) {
    deal_until(2);
    dpoker_human_draw(g);
  }
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].caption, "Warning");
  EXPECT_NE(hg.platform().boxes[0].text.find(kDrawCheckpointFile), std::string::npos);
  std::filesystem::remove(kDrawCheckpointFile);
}

// --- the options page --------------------------------------------------------------------

class DrawPokerOptions : public DrawPokerSave {
protected:
  void SetUp() override {
    DrawPokerSave::SetUp();
    g.overlay_page = 5;
  }
  void click(int x, int y) { dpoker_options_click(g, x, y); }
  void click_opponent(int k) { click(368 + 125 * (k % 4), 128 + 120 * (k / 4)); }
  void click_players(int i) { click(200 + 80 * (i % 2), 108 + 80 * (i / 2)); }
  void click_cash(int i) { click(200 + 80 * (i % 2), 318 + 80 * (i / 2)); }
  int seated() const {
    int n = 0;
    for (int s = 0; s < 5; ++s) n += g.seat_out[s] == 0 ? 1 : 0;
    return n;
  }
};

// Everything a hand in play holds, as one text: seats, cards, stakes, stacks and names.
std::string hand_in_play(GameState& g) {
  std::string out = std::to_string(g.players_in) + "|";
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    out += std::to_string(g.seat_out[s]) + " " + std::to_string(g.cash[s]) + " " +
           std::to_string(g.round_bets[s]) + " " + std::to_string(g.folded[s]) + " " +
           std::to_string(g.to_act[s]) + " ";
    if (s < 5) {
      out += g.profiles[s].name;
      for (const SuitRank& c : g.seat_cards[s]) out += " " + std::to_string(c.suit * 13 + c.rank);
    }
    out += "|";
  }
  return out;
}

// Options chosen in the middle of a hand leave that hand as it is, and the page shows the
// choice; the table takes it from the next deal.
TEST_F(DrawPokerOptions, ChoicesMidHandWaitForTheNextDeal) {
  deal_until(4);
  const std::string before = hand_in_play(g);
  const long long chips_before = chips(g);
  click_players(0); // one opponent
  EXPECT_EQ(g.players, 2);
  int chosen = 0;
  for (int k = 0; k < 12; ++k) chosen += g.opp_selected[k];
  EXPECT_EQ(chosen, 1) << "the page shows one opponent chosen";
  click_cash(0); // 2000 down to 250
  EXPECT_EQ(g.initial_cash, 250);
  EXPECT_EQ(hand_in_play(g), before);

  g.overlay_page = 0;
  finish_hand();
  ASSERT_EQ(g.hand_over, 1);
  EXPECT_EQ(chips(g), chips_before);
  for (int s = 0; s < DPOKER_SEATS; ++s) EXPECT_GE(g.cash[s], 0) << s;
  const int kirk_cash = g.cash[0];
  dpoker_next_hand(g);
  EXPECT_EQ(seated(), 1);
  EXPECT_EQ(g.players_in, 2);
  EXPECT_STREQ(g.profiles[0].name, "Kirk");
  EXPECT_EQ(g.cash[0], kirk_cash) << "the stack stays what it was";
}

TEST_F(DrawPokerOptions, AnOpponentAddedMidHandJoinsAtTheNextHand) {
  seat(4); // seats 0 to 2 and the human
  for (int k = 3; k < 12; ++k) g.opp_selected[k] = 0;
  deal_until(0);
  const std::string before = hand_in_play(g);
  click_opponent(7);
  EXPECT_EQ(g.opp_selected[7], 1);
  EXPECT_EQ(g.players, 5);
  EXPECT_EQ(hand_in_play(g), before);

  g.overlay_page = 0;
  finish_hand();
  ASSERT_EQ(g.hand_over, 1);
  dpoker_next_hand(g);
  EXPECT_EQ(g.seat_out[3], 0);
  EXPECT_STREQ(g.profiles[3].name, "Pablo");
  EXPECT_NE(g.seat_cards[3][4].rank, -1);
  EXPECT_EQ(g.round_bets[3], g.big_blind);
  EXPECT_EQ(g.cash[3], g.initial_cash);
  // A save of that table reads back.
  save("joined.mmr");
  ASSERT_TRUE(dpoker_read_save(g, "joined.mmr").ok);
}

TEST_F(DrawPokerOptions, PlayersButtonsSeatAsManyOpponentsAsTheyShow) {
  struct Case {
    int button, players, opponents;
  } cases[] = {{2, 4, 3}, {0, 2, 1}, {3, 6, 5}, {1, 3, 2}};
  for (const Case& c : cases) {
    click_players(c.button);
    EXPECT_EQ(g.players, c.players);
    int chosen = 0;
    for (int k = 0; k < 12; ++k) chosen += g.opp_selected[k];
    EXPECT_EQ(chosen, c.opponents) << c.button;
    dpoker_next_hand(g);
    EXPECT_EQ(seated(), c.opponents) << c.button;
    EXPECT_EQ(g.players_in, c.players) << c.button;
  }
}

TEST_F(DrawPokerOptions, RosterKeepsOneOpponentAndAtMostFive) {
  seat(2);
  for (int k = 1; k < 12; ++k) g.opp_selected[k] = 0;
  click_opponent(0);
  EXPECT_EQ(g.opp_selected[0], 1);
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].caption, "Warning");

  seat(6);
  for (int k = 0; k < 12; ++k) g.opp_selected[k] = k < 5 ? 1 : 0;
  click_opponent(9);
  EXPECT_EQ(g.opp_selected[9], 0);
  ASSERT_EQ(hg.platform().boxes.size(), 2u);
  EXPECT_NE(hg.platform().boxes[1].text.find("There are 6 players in the game."),
            std::string::npos);
  // Removing one of five leaves four opponents; adding one back, five, in the seat left free.
  click_opponent(2);
  EXPECT_EQ(g.players, 5);
  dpoker_next_hand(g);
  EXPECT_EQ(seated(), 4);
  EXPECT_EQ(g.seat_out[2], 1);
  EXPECT_EQ(g.cash[2], 0);
  click_opponent(9);
  EXPECT_EQ(g.players, 6);
  dpoker_next_hand(g);
  EXPECT_EQ(seated(), 5);
  EXPECT_EQ(g.seat_out[2], 0);
  EXPECT_STREQ(g.profiles[2].name, "Diro");
}

TEST_F(DrawPokerOptions, PageOffersChoicesForEveryStartingCash) {
  struct Case {
    int cash, big_blind, raise_cap, want_blind, want_cap;
  } cases[] = {
      {250, 20, 200, 20, 200},   // before any paint: the choices of the smallest row
      {1000, 25, 1000, 10, 400}, // not offered: the smallest, or the largest when above it
      {5000, 500, 300, 200, 300},
      {250, 20, 200, 50, 300}, // keeps the choices last shown
  };
  for (const Case& c : cases) {
    g.initial_cash = c.cash;
    g.big_blind = c.big_blind;
    g.raise_cap = c.raise_cap;
    g.page_code = 0;
    dpoker_options_screen(g);
    EXPECT_EQ(g.big_blind, c.want_blind) << c.cash;
    EXPECT_EQ(g.raise_cap, c.want_cap) << c.cash;
  }
  g.initial_cash = 2000;
  g.page_code = 16;
  dpoker_options_screen(g);
  hg.snapshot("dpoker_options");
}

} // namespace
