/*
 * Turns typed and player names into file names, then moves whole games to and from disk through
 * the save and load functions of a GameEntry. A save goes to a new file beside its target, is
 * checked for content, pushed to disk and renamed over the target, so the old save stays until the
 * last step. A load hands the file to the game's reader and puts the current player's name back
 * afterwards. A refused automatic save can be renamed aside before the next one takes its name.
 */
#include "table/saves.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "state/codes.h"

namespace {

// Takes an unsigned char because plain char may be signed: a UTF-8 byte such as 0xC3 would then be
// negative and count as below 0x20.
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

// A new, empty file of this writer's own beside `file` (so the rename stays within one folder),
// named after it: two programs saving under one name never share a temporary file.
bool make_temporary(const std::string& file, std::string& temp, std::string& why) {
  // Keeps counting across calls, so a later save in the same run starts from a number not yet
  // tried.
  static unsigned serial = 0;
#ifdef __unix__
  const std::string stem = file + "." + std::to_string(::getpid()) + "-";
  for (int tries = 0; tries < 100; ++tries) {
    temp = stem + std::to_string(++serial) + ".part";
    // O_EXCL makes the open fail when the name exists, so another writer's file is never taken
    // over. Only that failure moves on to the next number; a missing folder or refused permission
    // would fail the same way each time.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    if (errno != EEXIST) break;
  }
  why = "The temporary file " + temp + " could not be made: " + std::strerror(errno) + ".";
#else
  std::error_code ec;
  for (int tries = 0; tries < 100; ++tries) {
    temp = file + "." + std::to_string(std::rand()) + "-" + std::to_string(++serial) + ".part";
    if (std::filesystem::exists(temp, ec)) continue;
    if (FILE* f = std::fopen(temp.c_str(), "wb")) {
      std::fclose(f);
      return true;
    }
    break;
  }
  why = "The temporary file " + temp + " could not be made.";
#endif
  temp.clear();
  return false;
}

} // namespace

// Ids start at 1, so id 1 reads index 0, 'h'. The letters must cover every id up to kGameCount.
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
    // UTF-8 continuation bytes have the form 10xxxxxx. With chars 1, "éa" is C3 A9 61: C3 is
    // counted, A9 is skipped, and 61 starts a second character, so the cut falls at byte 2.
    bool starts_char = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts_char) {
      if (seen == chars) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

bool named_save_file(const std::string& typed, std::string& file, std::string& why,
                     size_t shortest) {
  std::string name = utf8_prefix(typed, 8);
  // A name equal to its own prefix of shortest - 1 characters is too short: with 3, "ab" is
  // refused and "abc" passes. The value must be at least 1, because 0 - 1 wraps round and would
  // refuse every name.
  bool bad =
      name.empty() || name[0] == '.' || name[0] == '-' || utf8_prefix(name, shortest - 1) == name;
  for (char c : name)
    if (is_separator(c) || is_control(static_cast<unsigned char>(c))) bad = true;
  if (bad) {
    why = "Please enter a file name of " + std::to_string(shortest) +
          " to 8 symbols without \"/\", \"\\\" or control characters, not beginning with "
          "\".\" or \"-\".";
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
  // The cut comes before the replacement, which swaps one byte for one. Game 1 with the name "A/b"
  // gives "hA_b.lft"; a null name leaves just the letter and ending.
  for (char c : utf8_prefix(player_name ? player_name : "", 7))
    name += (is_separator(c) || is_control(static_cast<unsigned char>(c))) ? '_' : c;
  return name + ".lft";
}

SaveResult write_game_file(GameState& game, const GameEntry& entry, const std::string& file) {
  if (!entry.save) return SaveResult::failure("This game cannot be saved.");
  std::string temp, why;
  if (!make_temporary(file, temp, why)) return SaveResult::failure(why);
  SaveResult r = entry.save(game, temp);
  std::error_code ec;
  // The temporary file starts empty, and every saved game holds something.
  if (r.ok && (!std::filesystem::is_regular_file(temp, ec) ||
               std::filesystem::file_size(temp, ec) == 0 || ec))
    r = SaveResult::failure("Nothing was written.");
  if (r.ok) {
    sync_file(temp);
    std::filesystem::rename(temp, file, ec);
    if (ec)
      r = SaveResult::failure("The finished file could not take the name " + file + ": " +
                              ec.message() + ".");
  }
  // Also reached when the rename failed, so no failed save leaves its temporary file behind on
  // purpose. An error from the removal is ignored in favour of the first reason.
  if (!r.ok) {
    std::filesystem::remove(temp, ec);
    if (r.message.empty()) r.message = "The file could not be written.";
  }
  return r;
}

SaveResult read_game_file(GameState& game, const GameEntry& entry, const std::string& file) {
  if (!entry.load) return SaveResult::failure("This game cannot be restored.");
  // Some files carry the name of the player who saved them; restoring one never makes that
  // player the one playing, or the automatic save on leaving would overwrite their file.
  char player[sizeof game.player_name];
  std::memcpy(player, game.player_name, sizeof player);
  SaveResult r = entry.load(game, file);
  // Done whether or not the load succeeded, since a reader may have changed the name before it
  // failed.
  std::memcpy(game.player_name, player, sizeof player);
  if (!r.ok && r.message.empty()) r.message = "The file could not be read.";
  return r;
}

// Tries .kept, then .kept2 to .kept99; when all are taken, or the rename fails, the result is
// empty.
std::string keep_refused_save(const std::string& file) {
  std::error_code ec;
  for (int n = 1; n < 100; ++n) {
    const std::string kept = file + ".kept" + (n > 1 ? std::to_string(n) : std::string());
    if (std::filesystem::exists(kept, ec) || ec) continue;
    std::filesystem::rename(file, kept, ec);
    return ec ? std::string() : kept;
  }
  return std::string();
}

SaveResult write_save_text(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "w+");
  if (!f) return SaveResult::failure("The game could not be saved to " + path + ".");
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Buffered text may reach the disk only here, so a full disk can show up first at the close. It
  // runs after a short write too, to release the handle.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) return SaveResult::failure("The game could not be saved to " + path + ".");
  return SaveResult::success();
}
