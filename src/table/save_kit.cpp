#include "table/save_kit.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// The blank-separated words of a file of at most `max_bytes`.
bool read_words(const std::string& path, const std::string& game_name, size_t max_bytes,
                std::vector<std::string>& words, std::string& why) {
  words.clear();
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) {
    why = "File don't exist";
    return false;
  }
  std::string text;
  char buf[4096];
  size_t n;
  bool too_long = false;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    text.append(buf, n);
    if (text.size() > max_bytes) {
      too_long = true;
      break;
    }
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    why = "The saved game could not be read.";
    return false;
  }
  if (too_long) {
    why = "This file is not a " + game_name + " saved game: it is far too long.";
    return false;
  }
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) break;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    words.push_back(text.substr(i, j - i));
    i = j;
  }
  return true;
}

bool counted(size_t found, size_t count, const std::string& game_name, std::string& why) {
  if (found > count) {
    why = "This file is not a " + game_name + " saved game: it holds more values than one.";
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
    if (values.size() == count) return counted(count + 1, count, game_name, why);
    values.push_back(static_cast<int>(v));
  }
  return counted(values.size(), count, game_name, why);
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
