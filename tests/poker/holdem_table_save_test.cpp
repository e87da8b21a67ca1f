// The Hold'em and Omaha save file: its exact length, a round trip in the middle of the flop,
// the texts it carries, and damaged copies that must change nothing.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "watchdog.h"
#include "holdem_table_util.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_limits.h"
#include "poker/poker_options.h"
#include "sanitizer_scale.h"

using namespace holdemtest;

namespace {

int kMutations() {
  return sanitizer_scaled(3000, 300);
}

class HoldemSave : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    hg.platform().screen_w = 800;
    hg.platform().screen_h = 600;
    g.table_seats = 8;
    g.table_request = 0;
    // Only the narrow screen's seats sit: its window has no room for the fifth column.
    for (int& out : g.seat_out) out = 1;
    holdem_reset_session(g);
    holdem_new_session(g);
  }
  std::string save(const std::string& name = "t.mmr") {
    EXPECT_TRUE(holdem_write_save(g, name).ok);
    return read_file(name);
  }
  // Calls on the human's turn until the flop betting runs.
  void play_to_flop() {
    for (int i = 0; i < 20 && g.poker_street == 0 && g.hand_over == 0; ++i)
      holdem_human_action(g, 250, 345);
  }
};

TEST_F(HoldemSave, FreshHandHasTheExactTokenCount) {
  const std::string text = save();
  EXPECT_EQ(split(text).size(), static_cast<size_t>(kHoldemSaveTokens + kHoldemSaveTailTokens));
  EXPECT_EQ(text.back(), ' ');
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST_F(HoldemSave, FlopHandComesBackTheSame) {
  for (int tries = 0; tries < 20 && !(g.poker_street == 1 && g.hand_over == 0); ++tries) {
    holdem_next_hand(g);
    play_to_flop();
  }
  ASSERT_EQ(g.poker_street, 1);
  ASSERT_EQ(g.hand_over, 0);
  const std::string before = save("flop.mmr");
  GameState kept = g;
  // Everything the file holds is overwritten on the way back.
  holdem_next_hand(g);
  ASSERT_TRUE(holdem_read_save(g, "flop.mmr").ok);
  EXPECT_EQ(save("again.mmr"), before);
  for (int s = 0; s < 10; ++s) {
    EXPECT_EQ(g.cash[s], kept.cash[s]);
    EXPECT_EQ(g.round_bets[s], kept.round_bets[s]);
    EXPECT_EQ(g.to_act[s], kept.to_act[s]);
  }
  EXPECT_EQ(g.table_phase, kept.table_phase);
  EXPECT_EQ(g.pot, kept.pot);
  // What the table shows and what the betting allows come back as well.
  EXPECT_EQ(g.street_base_bet, kept.street_base_bet);
  EXPECT_EQ(g.pot_chips_shown, kept.pot_chips_shown);
  EXPECT_EQ(g.last_full_raise, kept.last_full_raise);
  EXPECT_EQ(holdem_max_bet(g), holdem_max_bet(kept));
  // A file written before the tail existed reads, the tail derived from the bets.
  std::vector<std::string> older = split(before);
  older.resize(kHoldemSaveTokens);
  std::string older_text;
  for (const std::string& w : older) older_text += w + " ";
  std::ofstream("older.mmr") << older_text;
  holdem_next_hand(g);
  ASSERT_TRUE(holdem_read_save(g, "older.mmr").ok);
  EXPECT_EQ(g.street_base_bet, kept.street_base_bet);
  EXPECT_EQ(g.pot_chips_shown, kept.pot_chips_shown);
  EXPECT_TRUE(g.board_cards[0] == kept.board_cards[0]);
  // The hand goes on from there.
  for (int i = 0; i < 30 && g.hand_over == 0; ++i) holdem_human_action(g, 250, 345);
  EXPECT_EQ(g.hand_over, 1);
}

TEST_F(HoldemSave, TextsSurviveBlanksAndEmptiness) {
  std::snprintf(g.bet_texts[3], sizeof g.bet_texts[3], "%s", "");
  std::snprintf(g.profiles[5].name, sizeof g.profiles[5].name, "%s", "Nobody ");
  std::snprintf(g.player_name, sizeof g.player_name, "%s", "Jo Ann");
  const std::string text = save();
  EXPECT_EQ(split(text).size(), static_cast<size_t>(kHoldemSaveTokens + kHoldemSaveTailTokens));
  std::snprintf(g.bet_texts[3], sizeof g.bet_texts[3], "%s", "123");
  ASSERT_TRUE(holdem_read_save(g, "t.mmr").ok);
  EXPECT_STREQ(g.bet_texts[3], "");
  EXPECT_STREQ(g.profiles[5].name, "Nobody ");
  EXPECT_STREQ(g.player_name, "Jo Ann");
}

TEST_F(HoldemSave, FinishedHandKeepsItsMarksAndOmahaSetsTheGame) {
  g.game_id = GAME_OMAHA;
  for (int s = 0; s < 10; ++s) g.to_act[s] = 0;
  g.last_action[2] = 20;
  g.last_action[3] = 1;
  save();
  g.game_id = GAME_HOLDEM;
  ASSERT_TRUE(holdem_read_save(g, "t.mmr").ok);
  EXPECT_EQ(g.game_id, GAME_OMAHA);
  EXPECT_EQ(g.last_action[2], 20);
  EXPECT_EQ(g.last_action[3], 1);
}

// Setup -> OK chooses who sits at the next hand, and a stake button its big blind; a save
// before that hand keeps the choices (the last two of the twelve opponents included), and a
// file from before they were kept reads with nothing waiting.
TEST_F(HoldemSave, SeatingChosenForTheNextHandComesBack) {
  // The first opponent leaves, the last of the list takes his place.
  ASSERT_EQ(g.opp_selected[0], 1);
  g.opp_selected[0] = 0;
  g.opp_selected[11] = 1;
  g.seating_changed = 1;
  g.chosen_big_blind = g.big_blind == 100 ? 200 : 100;
  const int stake = g.chosen_big_blind;
  const std::string text = save("chosen.mmr");
  g.opp_selected[0] = 1;
  g.opp_selected[11] = 0;
  g.seating_changed = 0;
  g.chosen_big_blind = 0;
  ASSERT_TRUE(holdem_read_save(g, "chosen.mmr").ok);
  EXPECT_EQ(g.seating_changed, 1);
  EXPECT_EQ(g.opp_selected[0], 0);
  EXPECT_EQ(g.opp_selected[11], 1);
  EXPECT_EQ(g.chosen_big_blind, stake);
  holdem_next_hand(g);
  EXPECT_GE(options_seat_of(g, 11, 9), 0) << "the chosen opponent did not sit down";
  EXPECT_LT(options_seat_of(g, 0, 9), 0) << "the opponent let go still sits";
  EXPECT_EQ(g.big_blind, stake);

  // The same file without the seating and the slider: nothing waits for the next hand.
  std::vector<std::string> older = split(text);
  older.resize(kHoldemSaveTokens + 3);
  std::string older_text;
  for (const std::string& w : older) older_text += w + " ";
  std::ofstream("older.mmr") << older_text;
  g.seating_changed = 1;
  g.chosen_big_blind = 20;
  ASSERT_TRUE(holdem_read_save(g, "older.mmr").ok);
  EXPECT_EQ(g.seating_changed, 0);
  EXPECT_EQ(g.chosen_big_blind, 0);
}

// The words the computer seats' cells show come back with the game.
TEST_F(HoldemSave, SeatWordsComeBack) {
  int seat = 0;
  while (g.seat_out[seat] != 0) ++seat;
  holdem_draw_action_label(g, seat, 3);
  g.cell_words[9] = 6; // the human's own call, played all in
  const std::string text = save("words.mmr");
  const std::vector<int> words(std::begin(g.cell_words), std::end(g.cell_words));
  for (int& w : g.cell_words) w = 5;
  ASSERT_TRUE(holdem_read_save(g, "words.mmr").ok);
  EXPECT_EQ(std::vector<int>(std::begin(g.cell_words), std::end(g.cell_words)), words);
  EXPECT_EQ(g.cell_words[seat], 3);
  EXPECT_EQ(g.cell_words[9], 6);

  // A file written before the amount being entered was kept: the words, and no amount.
  std::vector<std::string> older = split(text);
  older.resize(older.size() - 2);
  std::string older_text;
  for (const std::string& w : older) older_text += w + " ";
  std::ofstream("older.mmr") << older_text;
  for (int& w : g.cell_words) w = 5;
  g.entry_amount = 700;
  ASSERT_TRUE(holdem_read_save(g, "older.mmr").ok);
  EXPECT_EQ(g.cell_words[seat], 3);
  EXPECT_EQ(g.entry_amount, 0);
}

TEST_F(HoldemSave, MissingFileIsReported) {
  const SaveResult r = holdem_read_save(g, "nothing-here.mmr");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "File don't exist");
}

// The cards the hand has dealt, each once, and the seats still in holding their four.
std::string dealt_cards_check(const GameState& g) {
  if (g.hand_over != 0 || g.board_cards[0].suit < 0) return {};
  bool seen[52] = {};
  std::string bad;
  auto add = [&](const SuitRank& c, bool needed, int s) {
    if (c.suit < 0 || c.rank < 0) {
      if (needed) bad += "seat " + std::to_string(s) + " short; ";
      return;
    }
    if (seen[c.suit * 13 + c.rank]) bad += "card twice at " + std::to_string(s) + "; ";
    seen[c.suit * 13 + c.rank] = true;
  };
  for (int i = 0; i < 5; ++i) add(g.board_cards[i], true, -1);
  for (int i = 11; i <= 14; ++i) add(g.human_cards[i], true, 9);
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0)
      for (const SuitRank& c : g.pocket_cards[s])
        add(c, g.folded[s] == 0 || g.allin_info[s][0] != 0, s);
  return bad;
}

// Files whose cards cannot be: a card twice across the rows the file holds, derived copies
// included, or a seat still in the hand without its cards.
TEST_F(HoldemSave, FilesWithImpossibleCardsAreRefused) {
  play_to_flop();
  ASSERT_EQ(g.hand_over, 0);
  int live = -1, other = -1;
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0) continue;
    if (live < 0 && g.folded[s] == 0)
      live = s;
    else if (other < 0)
      other = s;
  }
  ASSERT_GE(live, 0);
  ASSERT_GE(other, 0);
  const std::string original = save("orig.mmr");
  const struct {
    const char* what;
    std::function<void(GameState&)> damage;
  } cases[] = {
      {"the human's copy holds a seat's card",
       [&](GameState& d) { d.human_cards[12] = d.pocket_cards[other][0]; }},
      {"a seat's row holds the human's card",
       [&](GameState& d) { d.seat_cards[live][3] = d.human_cards[11]; }},
      {"two seats hold one card",
       [&](GameState& d) { d.pocket_cards[live][1] = d.pocket_cards[other][0]; }},
      {"a seat in the hand without a card",
       [&](GameState& d) { d.seat_cards[live][2] = SuitRank{}; }},
      {"a candidate hand holds another seat's card",
       [&](GameState& d) { d.seat_combos[3][live][0] = d.human_cards[11]; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState damaged = g;
    c.damage(damaged);
    ASSERT_TRUE(holdem_write_save(damaged, "bad.mmr").ok);
    EXPECT_FALSE(holdem_read_save(g, "bad.mmr").ok);
    EXPECT_EQ(save("after.mmr"), original);
  }
}

// Files of states play never makes, in a hand being played and in a finished one: the reader
// refuses each and the game stays as it was.
TEST_F(HoldemSave, FilesPlayCannotReachAreRefused) {
  play_to_flop();
  ASSERT_EQ(g.hand_over, 0);
  int live = -1, empty_seat = -1, other = -1;
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0)
      empty_seat = empty_seat < 0 ? s : empty_seat;
    else if (live < 0 && g.folded[s] == 0)
      live = s;
    else if (other < 0)
      other = s;
  }
  ASSERT_GE(live, 0);
  ASSERT_GE(other, 0);
  ASSERT_GE(empty_seat, 0);
  ASSERT_GT(g.cash[empty_seat], 5) << "an empty seat keeps the session's stack";
  const GameState in_play = g;
  for (int i = 0; i < 40 && g.hand_over == 0; ++i) holdem_human_action(g, 250, 345);
  ASSERT_EQ(g.hand_over, 1);
  // The settlement leaves no score of a hand it did not name.
  for (int s = 0; s < 10; ++s)
    if (g.seat_out[s] != 0 || (g.folded[s] != 0 && g.allin_info[s][0] == 0)) {
      EXPECT_EQ(g.hand_key_full[s], 0) << s;
      EXPECT_EQ(g.pairs.score[s] + g.straights.score[s] + g.flushes.score[s], 0) << s;
    }
  const GameState finished = g;
  const struct {
    const char* what;
    const GameState* from;
    std::function<void(GameState&)> damage;
  } cases[] = {
      {"a stake on an empty seat", &in_play, [&](GameState& d) { d.round_bets[empty_seat] = 5; }},
      {"a stake over the stack at the showdown's phase", &in_play,
       [&](GameState& d) {
         d.table_phase = 5;
         d.round_bets[live] = d.cash[live] + 100;
       }},
      {"a finished hand with a card twice", &finished,
       [&](GameState& d) { d.pocket_cards[live][1] = d.pocket_cards[other][0]; }},
      {"a finished hand with a seat without cards", &finished,
       [&](GameState& d) {
         for (auto& c : d.pocket_cards[other]) c = SuitRank{};
       }},
      {"a finished hand with a stake still on the table", &finished,
       [&](GameState& d) { d.round_bets[live] = std::min(d.cash[live], d.big_blind); }},
      {"a finished hand paying out more than was put in", &finished,
       [&](GameState& d) { d.pot_table[9].seat_won += d.big_blind; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g = *c.from;
    ASSERT_EQ(holdem_check_state(g), "");
    const std::string original = save("orig.mmr");
    GameState damaged = g;
    c.damage(damaged);
    EXPECT_NE(holdem_check_state(damaged), "");
    ASSERT_TRUE(holdem_write_save(damaged, "bad.mmr").ok);
    EXPECT_FALSE(holdem_read_save(g, "bad.mmr").ok);
    EXPECT_EQ(save("after.mmr"), original);
  }
}

// Damaged copies of a real save: flips, truncation, extremes, duplicate cards, broken names.
// A refused file changes nothing; an accepted one draws and re-saves to the same values.
TEST_F(HoldemSave, DamagedCopiesAreRefusedOrReadWhole) {
  play_to_flop();
  const std::string original = save("orig.mmr");
  const std::vector<std::string> tokens = split(original);
  ASSERT_EQ(tokens.size(), static_cast<size_t>(kHoldemSaveTokens + kHoldemSaveTailTokens));
  std::mt19937 rng(99);
  int refused = 0, accepted = 0;
  for (int m = 0; m < kMutations(); ++m) {
    std::vector<std::string> t = tokens;
    const int kind = m % 6;
    const size_t at = rng() % t.size();
    std::string text;
    switch (kind) {
    case 0:
      t[at] = std::to_string(static_cast<int>(rng() % 41) - 20);
      break;
    case 1: {
      static const char* const extremes[] = {"2147483647", "-2147483648", "99999999999", "-1",
                                             "0",          "18",          "abc",         "%zz"};
      t[at] = extremes[rng() % 8];
      break;
    }
    case 2:
      t.resize(at);
      break;
    case 3: { // one card copied over another: both the suit and the rank
      const size_t from = (rng() % 45) * 2, to = (rng() % 45) * 2;
      t[to] = t[from];
      t[to + 1] = t[from + 1];
      break;
    }
    case 4:
      t.insert(t.begin() + static_cast<long>(at), "7");
      break;
    default:
      t[at] = std::string(1 + rng() % 40, static_cast<char>('A' + rng() % 26));
      break;
    }
    for (const std::string& w : t) text += w + " ";
    if (kind == 2 && m % 12 == 2) text.resize(text.size() - 1 - rng() % 3);
    std::ofstream("bad.mmr") << text;
    const SaveResult r = holdem_read_save(g, "bad.mmr");
    if (!r.ok) {
      ++refused;
      EXPECT_FALSE(r.message.empty());
      ASSERT_EQ(save("after.mmr"), original)
          << "a refused file changed the game (mutation " << m << ")";
      continue;
    }
    ++accepted;
    erase_rect(g, 0, 581, 0, 796);
    holdem_repaint(g);
    const std::string resaved = save("resaved.mmr");
    ASSERT_TRUE(holdem_read_save(g, "resaved.mmr").ok);
    ASSERT_EQ(save("resaved2.mmr"), resaved);
    ASSERT_EQ(dealt_cards_check(g), "") << "mutation " << m;
    ASSERT_EQ(holdem_check_state(g), "") << "mutation " << m;
    {
      // The accepted game plays on: a few dozen clicks, every card in one place, no stack
      // below zero, and no hang.
      Watchdog watchdog(std::chrono::seconds(60), "play after a restored file");
      for (int step = 0; step < 30; ++step) {
        if (g.hand_over != 0)
          holdem_next_hand(g);
        else
          holdem_human_action(g, 250, 345);
        ASSERT_EQ(dealt_cards_check(g), "") << "mutation " << m << " step " << step;
        ASSERT_EQ(holdem_check_state(g), "") << "mutation " << m << " step " << step;
        for (int s = 0; s < 10; ++s) ASSERT_GE(g.cash[s], 0) << "mutation " << m;
      }
    }
    ASSERT_TRUE(holdem_read_save(g, "orig.mmr").ok);
  }
  EXPECT_GT(refused, kMutations() / 4);
  EXPECT_GT(accepted, 0);
}

} // namespace
