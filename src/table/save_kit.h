// What every game's save reader shares: one bounded read of the file, its tokens turned into
// numbers, the count of values, range and cross checks that name the value that failed, and
// the rule that a file is checked whole on a copy of the game before the game is touched.
// Each game keeps its own field list and its own checks of what its cards and phases must
// satisfy.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "table/game_table.h"
#include "table/services.h"

// Reads a saved game's blank-separated tokens: exactly `count` of them, in a file of at most
// `max_bytes`. False with the player's reason otherwise; "File don't exist" when it cannot be
// opened.
bool read_save_tokens(const std::string& path, size_t count, const std::string& game_name,
                      size_t max_bytes, std::vector<std::string>& tokens, std::string& why);

// Reads a saved game's blank-separated integers: exactly `count` of them, each a whole number
// that fits an int, in a file of at most `max_bytes`. False with the player's reason otherwise;
// "File don't exist" when it cannot be opened. With `no_game_marker`, a first value of -10 (a
// file that holds no game) is refused as well.
bool read_save_integers(const std::string& path, size_t count, const std::string& game_name,
                        size_t max_bytes, bool no_game_marker, std::vector<int>& values,
                        std::string& why);

// The values a game's saved files hold, from its oldest file to its newest, under the name its
// reader gives the kit: a reader handed another game's file then says whose game it holds.
void register_save_shape(const std::string& game_name, size_t fewest, size_t most);

// Range and cross checks over the values of a file. The first check that fails is kept, with
// the name of the value and what it held, and later checks are skipped, so a reader can run
// its list straight through and ask once at the end.
class SaveCheck {
public:
  // `what` names the value as the player would, e.g. "the speed".
  bool in(const char* what, long value, long lo, long hi);
  bool in(const std::string& what, long value, long lo, long hi) {
    return in(what.c_str(), value, lo, hi);
  }
  // A cross check: `ok` false fails with `why` as the reason.
  bool that(bool ok, const std::string& why);
  // A game check that returns its reason, or an empty text when the values are sound.
  bool also(const std::string& why) { return that(why.empty(), why); }

  bool ok() const { return why_.empty(); }
  const std::string& why() const { return why_; }

private:
  std::string why_;
};

// The player's message for a file whose values fail a check.
SaveResult damaged_save(const std::string& game_name, const std::string& why);

// Reads a file into a copy of the game and commits the copy only when it is sound:
// `apply(GameState& copy)` puts the file's values into the copy (and rebuilds what derives from
// them) and returns the reason it refuses them, or an empty text. A refused file leaves `game`
// exactly as it was.
template <typename Apply>
SaveResult load_checked(GameState& game, const std::string& game_name, Apply&& apply) {
  auto trial = std::make_unique<GameState>(game);
  const std::string why = apply(*trial);
  if (!why.empty()) return damaged_save(game_name, why);
  game = std::move(*trial);
  return SaveResult::success();
}

// The values of a game as its file holds them: every int the visitor reaches, each followed by
// one blank, on one line.
template <typename Visit> std::string save_integers_text(Visit&& visit_fields) {
  std::string text;
  visit_fields([&](const int& v) {
    text += std::to_string(v);
    text += ' ';
  });
  return text;
}
