// Pauses, random numbers, number parsing, card slots, packed suit codes and sounds.
#include "table/services.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/platform.h"
#include "state/game_state.h"
#include "table/game_table.h"

namespace {

std::mt19937& generator() {
  // The seed is fixed, so every run draws the same sequence until seed_random is called.
  static std::mt19937 gen(20240601u);
  return gen;
}

constexpr int kEmptyCode = -14; // a slot cleared to (-1, -1)

// Suit 2, rank 5 packs to 31. The pair survives the round trip through store_code only while the
// rank is 0 to 12; -14 also comes back as (-1, -1), because C++ division rounds toward zero.
int code_of(const SuitRank& slot) {
  return slot.suit * 13 + slot.rank;
}
void store_code(SuitRank& slot, int code) {
  slot.suit = code / 13;
  slot.rank = code % 13;
}

// N comes from the array itself, so each card array is checked against its own size. A slot
// outside it reads as empty, and write_slot ignores it.
template <size_t N> int read_slot(const SuitRank (&slots)[N], int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= N) return kEmptyCode;
  return code_of(slots[slot]);
}

template <size_t N> void write_slot(SuitRank (&slots)[N], int slot, int code) {
  if (slot < 0 || static_cast<size_t>(slot) >= N) return;
  store_code(slots[slot], code);
}

bool seat_ok(int seat) {
  return seat >= 0 && seat < 10;
}

// Positions 0 to 5 weigh 1, 2, 10, 20, 100 and 200 in low; 6 and 7 weigh 7 and 14 in count. A low
// of 212 is 200 + 10 + 2, so positions 1, 2 and 5 are held.
bool position_held(int p, int low, int count) {
  switch (p) {
  case 0:
    return low % 2 != 0;
  case 1:
    return (low % 10) / 2 != 0;
  case 2:
    return (low % 20) / 10 != 0;
  case 3:
    return (low % 100) / 20 != 0;
  case 4:
    return (low % 200) / 100 != 0;
  case 5:
    return low / 200 != 0;
  case 6:
    return (count % 14) / 7 != 0;
  case 7:
    return count / 14 != 0;
  default:
    return false;
  }
}

} // namespace

void pause(GameState& game, int units, int tag) {
  const GameEntry* e = game_info(game.game_id);
  if (e && e->skips_pause && e->skips_pause(game, tag)) return;
  const int speed = (tag == -1 || game.game_speed <= 0) ? 10 : game.game_speed;
  // At speed 10, 20 units last 1000 ms; at speed 50, 200 ms. The product is widened to 64 bits
  // before multiplying, and negative units wait 0 ms.
  const uint64_t ms =
      static_cast<uint64_t>(std::max(units, 0)) * 500u / static_cast<unsigned>(speed);
  plat::platform().wait_ms(static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX - 1)));
}

void show_table(GameState& game) {
  if (game.form) plat::platform().flush();
}

// The two tags let a game's skips_pause drop either part on its own.
void pause_long(GameState& game) {
  pause(game, 20, 30000);
  pause(game, 25, 20);
}

void seed_random(long seed) {
  generator().seed(static_cast<std::mt19937::result_type>(seed));
}

// A negative n draws from 0 to -n - 1, as the remainder of a non-negative number by n does;
// the computer players' sums can come out negative and rely on that.
int pick_random(int n) {
  if (n == 0) return 0;
  // INT_MIN has no positive int counterpart, so its top is given directly. For both 5 and -5 the
  // top is 4.
  const int top = n > 0 ? n - 1 : (n == INT_MIN ? INT_MAX : -n - 1);
  std::uniform_int_distribution<int> dist(0, top);
  return dist(generator());
}

// Reads leading digits only: "12abc" gives 12. Null or text without a number gives 0, the same as
// a real "0".
long parse_long(const char* text) {
  if (!text) return 0;
  errno = 0;
  long v = std::strtol(text, nullptr, 10);
  if (errno == ERANGE) errno = 0; // strtol has already clamped to LONG_MIN / LONG_MAX
  return v;
}

int get_seat_card(const GameState& game, int seat, int slot) {
  return seat_ok(seat) ? read_slot(game.seat_cards[seat], slot) : kEmptyCode;
}
// The code comes before the slot here, while get_seat_card takes the slot right after the seat;
// all are ints, so a swap compiles.
void set_seat_card(GameState& game, int seat, int code, int slot) {
  if (seat_ok(seat)) write_slot(game.seat_cards[seat], slot, code);
}
int get_hand_card(const GameState& game, int slot) {
  return read_slot(game.human_cards, slot);
}
void set_hand_card(GameState& game, int code, int slot) {
  write_slot(game.human_cards, slot, code);
}
int get_deck_card(const GameState& game, int slot) {
  return read_slot(game.board_cards, slot);
}
void set_deck_card(GameState& game, int code, int slot) {
  write_slot(game.board_cards, slot, code);
}
int get_pile_card(const GameState& game, int slot) {
  return read_slot(game.card_slots, slot);
}

int find_suit_rank(const GameState&, int from, int to, int step, int low_code, int high_code) {
  if (step == 0) return -1;
  // Only positions 0..7 can be held: jump straight to the first one the walk reaches and stop
  // once the walk has left them behind.
  long long p = from;
  // Rounds the number of steps up to stay on the walk's own positions: from -5 by 3 takes two
  // steps to 1. Downwards, from 20 by -3 takes five steps to 5.
  if (step > 0 && p < 0) p += (-p + step - 1) / step * static_cast<long long>(step);
  if (step < 0 && p > 7) p -= (p - 7 - step - 1) / -step * static_cast<long long>(-step);
  // The end position is excluded. If the jump already passed it, the loop does not run and the
  // result is -1.
  for (; step > 0 ? p < to && p <= 7 : p > to && p >= 0; p += step)
    if (position_held(static_cast<int>(p), low_code, high_code)) return static_cast<int>(p);
  return -1;
}

void play_sound(GameState& game, const char* name, bool async) {
  if (game.sound_on != 1 || !name) return;
  std::string file = name;
  // The length test comes first, as size() - 4 would wrap for a shorter name.
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".wav") != 0) file += ".wav";
  game.sound_result = plat::platform().play_sound(file, async) ? 1 : 0;
}

void stop_sound(GameState&) {
  plat::platform().stop_sound();
}

// Below 5 a fifth rounds to 0, so the step is 1 instead. The steps do not undo each other: 50 goes
// up to 60, and 60 goes down to 48.
int faster_speed(int speed) {
  if (speed >= 500) return speed;
  return speed + (speed < 5 ? 1 : speed / 5);
}

int slower_speed(int speed) {
  if (speed <= 1) return speed;
  return speed - (speed <= 9 ? 1 : speed / 5);
}
