// Save-file names and the safe writing of saved games.
#pragma once
#include <string>
#include <vector>

#include "table/game_table.h"

struct GameState;

// The letter that starts a game's automatic save, or 0 for no game.
char save_letter(int game_id);

// The guest takes no automatic save: "G", then "u" or "U", then "e" or "E".
bool is_guest_name(const char* name);

// The first `chars` characters of a UTF-8 text (a character never split).
std::string utf8_prefix(const std::string& text, size_t chars);

// The named save's file: the first 8 characters of the typed name and ".mmr". Returns false
// and says why when the name could leave the working folder, hide its file or is empty.
bool named_save_file(const std::string& typed, std::string& file, std::string& why);

// The automatic save's file: the game letter, the first 7 characters of the player's name
// (path separators and control characters made "_") and ".lft".
std::string autosave_name(int game_id, const char* player_name);

// Writes `file` through the game's writer: into a temporary file first, which replaces the
// old save only when the writer succeeded, so a failed save keeps the previous file.
SaveResult write_game_file(GameState& game, const GameEntry& entry, const std::string& file);

// Writes a saved game's text to `path` as it stands.
SaveResult write_save_text(const std::string& path, const std::string& text);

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

// Reads `file` through the game's reader.
SaveResult read_game_file(GameState& game, const GameEntry& entry, const std::string& file);
