#include "table/saves.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "state/codes.h"

namespace {

bool is_control(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}
bool is_separator(char c) {
  return c == '/' || c == '\\';
}

// Pushes the written bytes to the disk before the rename makes them the save.
void sync_file(const std::string& path) {
#ifdef __unix__
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  (void)path;
#endif
}

} // namespace

char save_letter(int game_id) {
  static const char letters[] = "hodpbyctr";
  if (game_id < 1 || game_id > kGameCount) return 0;
  return letters[game_id - 1];
}

bool is_guest_name(const char* name) {
  return name && name[0] == 'G' && (name[1] == 'u' || name[1] == 'U') &&
         (name[2] == 'e' || name[2] == 'E');
}

std::string utf8_prefix(const std::string& text, size_t chars) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    bool starts_char = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts_char) {
      if (seen == chars) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

bool named_save_file(const std::string& typed, std::string& file, std::string& why) {
  std::string name = utf8_prefix(typed, 8);
  bool bad = name.empty() || name[0] == '.' || name[0] == '-';
  for (char c : name)
    if (is_separator(c) || is_control(static_cast<unsigned char>(c))) bad = true;
  if (bad) {
    why = "Please enter a file name of 1 to 8 symbols without \"/\", \"\\\" or control "
          "characters, not beginning with \".\" or \"-\".";
    file.clear();
    return false;
  }
  file = name + ".mmr";
  why.clear();
  return true;
}

std::string autosave_name(int game_id, const char* player_name) {
  std::string name;
  char letter = save_letter(game_id);
  if (letter) name += letter;
  for (char c : utf8_prefix(player_name ? player_name : "", 7))
    name += (is_separator(c) || is_control(static_cast<unsigned char>(c))) ? '_' : c;
  return name + ".lft";
}

SaveResult write_game_file(GameState& game, const GameEntry& entry, const std::string& file) {
  if (!entry.save) return SaveResult::failure("This game cannot be saved.");
  const std::string temp = file + ".part";
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  SaveResult r = entry.save(game, temp);
  if (r.ok && !std::filesystem::is_regular_file(temp, ec))
    r = SaveResult::failure("Nothing was written.");
  if (r.ok) {
    sync_file(temp);
    std::filesystem::rename(temp, file, ec);
    if (ec) r = SaveResult::failure(ec.message());
  }
  if (!r.ok) {
    std::filesystem::remove(temp, ec);
    if (r.message.empty()) r.message = "The file could not be written.";
  }
  return r;
}

SaveResult read_game_file(GameState& game, const GameEntry& entry, const std::string& file) {
  if (!entry.load) return SaveResult::failure("This game cannot be restored.");
  SaveResult r = entry.load(game, file);
  if (!r.ok && r.message.empty()) r.message = "The file could not be read.";
  return r;
}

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

SaveResult write_save_text(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "w+");
  if (!f) return SaveResult::failure("The game could not be saved to " + path + ".");
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) return SaveResult::failure("The game could not be saved to " + path + ".");
  return SaveResult::success();
}
