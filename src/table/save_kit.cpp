#include "table/save_kit.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __unix__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct SaveShape {
  std::string game_name;
  size_t fewest, most;
};

std::vector<SaveShape>& save_shapes() {
  static std::vector<SaveShape> shapes;
  return shapes;
}

// The game other than `reader_game` whose saved files hold `found` values; empty when none.
std::string other_game_with(size_t found, const std::string& reader_game) {
  for (const SaveShape& s : save_shapes())
    if (s.game_name != reader_game && s.fewest <= found && found <= s.most) return s.game_name;
  return {};
}

// Opens a saved game for reading without waiting on it: a pipe or a device under the save's
// name would hold the program up for good. Only a regular file is read, as the descriptor
// opened shows it (a name checked before the open may have changed by then).
FILE* open_save(const std::string& path, std::string& why) {
#ifdef __unix__
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = "File don't exist";
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    why = "This is not a saved game: it is not a regular file.";
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* f = ::fdopen(fd, "r");
  if (!f) {
    ::close(fd);
    why = "The saved game could not be read.";
  }
  return f;
#else
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) why = "File don't exist";
  return f;
#endif
}

// The reason a file of another game is refused, or an empty text.
std::string another_games_save(size_t found, const std::string& game_name) {
  const std::string other = other_game_with(found, game_name);
  if (other.empty()) return {};
  return "This file holds a saved " + other + " game, not a " + game_name +
         " game. Please restore it in " + other + ".";
}

// Another game's file may be longer than this game's reader takes; it is read this far to be
// named all the same.
constexpr size_t kLongestSave = 1 << 20;

// The blank-separated words of a file of at most `max_bytes`.
bool read_words(const std::string& path, const std::string& game_name, size_t max_bytes,
                std::vector<std::string>& words, std::string& why) {
  words.clear();
  FILE* f = open_save(path, why);
  if (!f) return false;
  std::string text;
  char buf[4096];
  size_t n;
  bool too_long = false, whole = true;
  const size_t cap = std::max(max_bytes, kLongestSave);
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    text.append(buf, n);
    too_long = text.size() > max_bytes;
    if (text.size() > cap) {
      whole = false;
      break;
    }
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    why = "The saved game could not be read.";
    return false;
  }
  if (!whole) text.clear();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) break;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    words.push_back(text.substr(i, j - i));
    i = j;
  }
  if (too_long) {
    why = another_games_save(words.size(), game_name);
    if (why.empty()) why = "This file is not a " + game_name + " saved game: it is far too long.";
    return false;
  }
  return true;
}

bool counted(size_t found, size_t count, const std::string& game_name, std::string& why) {
  if (found == count) return true;
  why = another_games_save(found, game_name);
  if (!why.empty()) return false;
  if (found > count) {
    why = "This file is not a " + game_name + " saved game: it holds " + std::to_string(found) +
          " values, and a " + game_name + " saved game holds " + std::to_string(count) + ".";
    return false;
  }
  if (found < count) {
    why = "The saved game is incomplete: it holds " + std::to_string(found) + " of " +
          std::to_string(count) + " values.";
    return false;
  }
  return true;
}

} // namespace

bool read_save_tokens(const std::string& path, size_t count, const std::string& game_name,
                      size_t max_bytes, std::vector<std::string>& tokens, std::string& why) {
  return read_words(path, game_name, max_bytes, tokens, why) &&
         counted(tokens.size(), count, game_name, why);
}

bool read_save_integers(const std::string& path, size_t count, const std::string& game_name,
                        size_t max_bytes, bool no_game_marker, std::vector<int>& values,
                        std::string& why) {
  values.clear();
  std::vector<std::string> words;
  if (!read_words(path, game_name, max_bytes, words, why)) return false;
  // Another game's file is named as such before its words are read as this game's numbers.
  if (words.size() != count && !(why = another_games_save(words.size(), game_name)).empty())
    return false;
  for (const std::string& token : words) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(token.c_str(), &end, 10);
    if (end == token.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
      why = "This file is not a " + game_name + " saved game: it holds \"" + token.substr(0, 20) +
            "\" where a number belongs.";
      return false;
    }
    if (no_game_marker && values.empty() && v == -10) {
      why = "This file holds no " + game_name + " game.";
      return false;
    }
    values.push_back(static_cast<int>(v));
  }
  return counted(values.size(), count, game_name, why);
}

void register_save_shape(const std::string& game_name, size_t fewest, size_t most) {
  for (SaveShape& s : save_shapes())
    if (s.game_name == game_name) {
      s.fewest = fewest;
      s.most = most;
      return;
    }
  save_shapes().push_back({game_name, fewest, most});
}

bool SaveCheck::in(const char* what, long value, long lo, long hi) {
  if (!ok()) return false;
  if (lo <= value && value <= hi) return true;
  why_ = std::string(what) + " is out of range (" + std::to_string(value) + ")";
  return false;
}

bool SaveCheck::that(bool ok_now, const std::string& why) {
  if (!ok()) return false;
  if (ok_now) return true;
  why_ = why.empty() ? std::string("a value is out of range") : why;
  return false;
}

SaveResult damaged_save(const std::string& game_name, const std::string& why) {
  return SaveResult::failure("This " + game_name + " saved game is damaged (" + why +
                             ") and was not restored.");
}
