// Bezique: one computer lead and one computer reply, reckoning only (nothing is drawn): the
// valuation of the four suits while the stock lasts, and the rules of the last eight tricks.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bezique_piquet/bezique.h"
#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/services.h"

namespace {

// Times Bezique's reckoning on a game that `bez_enter` sets up from a fixed seed. Two benchmarks
// run `bez_evaluate` over the four suits at trick 12; the other two replace the hands with a fixed
// six-card ending and call the computer's lead or reply. Those last two put the suit codes, played
// tallies and computer's hand back on each pass, so one pass does not feed the next.
class BezBench {
public:
  BezBench() {
    GameState& g = hg.game();
    g.game_id = GAME_BEZIQUE;
    g.start_screen_on = 0;
    // Seeded before `bez_enter`, so that whatever it draws at random repeats from run to run.
    seed_random(4242);
    bez_enter(g);
  }
  GameState& game() { return hg.game(); }
  // Six cards a side after the stock, the human to answer or the computer to answer.
  void late_hands() {
    GameState& g = hg.game();
    const int comp[6] = {bez_id(0, BZA),  bez_id(0, BZ9), bez_id(1, BZK),
                         bez_id(2, BZ10), bez_id(3, BZQ), bez_id(3, BZ7)};
    const int human[6] = {bez_id(0, BZ10), bez_id(1, BZA), bez_id(1, BZ8),
                          bez_id(2, BZJ),  bez_id(3, BZA), bez_id(3, BZK)};
    // Both lists are cleared over 14 slots first, because the copies below fill only slots 0 to 5.
    for (int i = 0; i < 14; ++i) g.bez_hand_list0[i] = g.bez_hand_list1[i] = 0;
    std::memcpy(g.bez_hand_list0, comp, sizeof comp);
    std::memcpy(g.bez_hand_list1, human, sizeof human);
    bez_tally_hand(g, 1, 8);
    bez_tally_hand(g, 2, 8);
    g.trick_no = 26;
    g.trump_suit = 3;
  }
  // Copies as many bytes as `saved` holds, 24 ints, so `saved` must not outgrow `suit_codes`. Call
  // it after `late_hands()`.
  void save() { std::memcpy(&saved, &hg.game().suit_codes, sizeof saved); }
  // The hand lists are not covered here; the callers put the computer's hand back themselves.
  void restore() {
    GameState& g = hg.game();
    std::memcpy(&g.suit_codes, &saved, sizeof saved);
    for (int s = 0; s < 4; ++s) g.bp_played_weights[s] = g.bp_played_counts[s] = 0;
  }

private:
  HeadlessGame hg;
  int saved[3][8] = {};
};

void evaluate_suits(GameState& g, int mode) {
  int best = 1 << 30;
  for (int s = 0; s < 4; ++s) {
    // Suit s takes columns s and 4 + s of row 0: suit 2 reads columns 2 and 6.
    const int r = bez_evaluate(g, g.suit_codes[0][s], s, mode, g.suit_codes[0][4 + s]);
    if (r < best) best = r;
  }
  benchmark::DoNotOptimize(best);
}

void BM_BezLeadWithStock(benchmark::State& state) {
  BezBench b;
  b.game().trick_no = 12;
  for (auto _ : state) evaluate_suits(b.game(), 3);
}
BENCHMARK(BM_BezLeadWithStock)->Unit(benchmark::kMicrosecond);

void BM_BezReplyWithStock(benchmark::State& state) {
  BezBench b;
  GameState& g = b.game();
  g.trick_no = 12;
  g.led_suit = 1;
  g.trick_values[1] = 7;
  for (auto _ : state) evaluate_suits(g, 5);
}
BENCHMARK(BM_BezReplyWithStock)->Unit(benchmark::kMicrosecond);

void BM_BezLeadAfterStock(benchmark::State& state) {
  BezBench b;
  GameState& g = b.game();
  b.late_hands();
  b.save();
  g.leader = 0;
  for (auto _ : state) {
    b.restore();
    // The eight unnamed entries are zero, so copying this back also clears slots 6 to 13.
    const int hand[14] = {g.bez_hand_list0[0], g.bez_hand_list0[1], g.bez_hand_list0[2],
                          g.bez_hand_list0[3], g.bez_hand_list0[4], g.bez_hand_list0[5]};
    bez_computer_lead(g, 0);
    benchmark::DoNotOptimize(g.bez_hand_list0[9]);
    std::memcpy(g.bez_hand_list0, hand, sizeof hand);
  }
}
BENCHMARK(BM_BezLeadAfterStock)->Unit(benchmark::kMicrosecond);

void BM_BezReplyAfterStock(benchmark::State& state) {
  BezBench b;
  GameState& g = b.game();
  b.late_hands();
  b.save();
  g.leader = 1;
  for (auto _ : state) {
    b.restore();
    const int hand[14] = {g.bez_hand_list0[0], g.bez_hand_list0[1], g.bez_hand_list0[2],
                          g.bez_hand_list0[3], g.bez_hand_list0[4], g.bez_hand_list0[5]};
    // Set on every pass, since `restore()` leaves the led suit and trick values alone.
    g.led_suit = 1;
    g.trick_values[1] = 8;
    bez_computer_reply(g, 0);
    benchmark::DoNotOptimize(g.bez_hand_list0[9]);
    std::memcpy(g.bez_hand_list0, hand, sizeof hand);
  }
}
BENCHMARK(BM_BezReplyAfterStock)->Unit(benchmark::kMicrosecond);

} // namespace
