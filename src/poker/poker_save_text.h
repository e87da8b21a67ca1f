// The token conventions the poker save files share: one line of blank-terminated tokens,
// texts made safe to stand as one token, numbers that must fit an int.
#pragma once
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

struct GameState;

// A text as exactly one token: "~" for an empty text; blanks, '%', '~' and control characters
// as %XX, so an empty or blank name never shifts the tokens after it.
std::string poker_encode_text(const char* text);

// The text of a token written by poker_encode_text. False when the token is damaged or the
// text does not fit `size` bytes with its terminator.
bool poker_decode_text(const std::string& token, std::string& out, size_t size);

// A whole decimal number that fits an int, nothing else in the token.
bool poker_parse_int(const std::string& token, int& value);

// A text field of a save: its buffer and the buffer's size.
struct SaveText {
  char* buf;
  size_t size;
};

// The file's text: every number and text that `visit`(game, num, text) walks, each followed
// by one blank.
template <typename Visit> std::string poker_encode_fields(GameState& game, Visit&& visit) {
  std::string out;
  visit(
      game,
      [&](int& v, int, int) {
        out += std::to_string(v);
        out += ' ';
      },
      [&](SaveText t) {
        t.buf[t.size - 1] = '\0';
        out += poker_encode_text(t.buf);
        out += ' ';
      });
  return out;
}

// Reads `tokens` into the fields `visit` walks, each number checked against its range lo..hi;
// a number that stands in the file more than once must say the same each time. Empty on
// success, else what is wrong (the fields may then be half read).
template <typename Visit>
std::string poker_decode_fields(GameState& game, const std::vector<std::string>& tokens,
                                Visit&& visit) {
  std::string why;
  std::map<const int*, int> read_once;
  size_t k = 0;
  visit(
      game,
      [&](int& v, int lo, int hi) {
        const std::string& token = tokens[k++];
        int x = 0;
        if (!why.empty()) return;
        if (!poker_parse_int(token, x)) {
          why = "it holds \"" + token.substr(0, 20) + "\" where a number belongs";
        } else if (x < lo || x > hi) {
          why = "a value (" + token + ", value " + std::to_string(k) + ") is out of range";
        } else if (auto [at, fresh] = read_once.try_emplace(&v, x); !fresh && at->second != x) {
          why = "a value (value " + std::to_string(k) + ") disagrees with itself";
        } else {
          v = x;
        }
      },
      [&](SaveText t) {
        const std::string& token = tokens[k++];
        if (!why.empty()) return;
        std::string text;
        if (!poker_decode_text(token, text, t.size)) {
          why = "a text (value " + std::to_string(k) + ") is too long or damaged";
          return;
        }
        std::memcpy(t.buf, text.c_str(), text.size() + 1);
      });
  return why;
}

// Copies the fields `visit` walks from `from` to `to`, and nothing else: `from` is a checked
// copy that also holds what the shell and the other games changed meanwhile.
template <typename Visit> void poker_copy_fields(GameState& from, GameState& to, Visit&& visit) {
  std::vector<int> numbers;
  std::vector<std::string> texts;
  visit(
      from, [&](int& v, int, int) { numbers.push_back(v); },
      [&](SaveText t) { texts.emplace_back(t.buf); });
  size_t ni = 0, ti = 0;
  visit(
      to, [&](int& v, int, int) { v = numbers[ni++]; },
      [&](SaveText t) {
        const std::string& s = texts[ti++];
        std::memcpy(t.buf, s.c_str(), s.size() + 1);
      });
}
