// Save-file names and the safe writing of saved games.
#pragma once
#include <string>
#include <vector>

#include "table/game_table.h"
#include "table/save_kit.h"

struct GameState;

// The letter that starts a game's automatic save, or 0 for no game.
char save_letter(int game_id);

// The guest takes no automatic save: "G", then "u" or "U", then "e" or "E".
bool is_guest_name(const char* name);

// The first `chars` characters of a UTF-8 text (a character never split).
std::string utf8_prefix(const std::string& text, size_t chars);

// The shortest name the Save panel takes, as its "( 3 - 8 symbols )" line says.
constexpr size_t kShortestSaveName = 3;

// The named save's file: the first 8 characters of the typed name and ".mmr". Returns false
// and says why when the name could leave the working folder, hide its file or is shorter than
// `shortest` characters. Restoring takes shorter names, so files saved under them before the
// rule still open.
bool named_save_file(const std::string& typed, std::string& file, std::string& why,
                     size_t shortest = kShortestSaveName);

// The automatic save's file: the game letter, the first 7 characters of the player's name
// (path separators and control characters made "_") and ".lft".
std::string autosave_name(int game_id, const char* player_name);

// Writes `file` through the game's writer: into a temporary file first, which replaces the
// old save only when the writer succeeded, so a failed save keeps the previous file.
SaveResult write_game_file(GameState& game, const GameEntry& entry, const std::string& file);

// Writes a saved game's text to `path` as it stands.
SaveResult write_save_text(const std::string& path, const std::string& text);

// Reads `file` through the game's reader.
SaveResult read_game_file(GameState& game, const GameEntry& entry, const std::string& file);

// Moves an automatic save the reader refused out of the way of the next automatic save, to
// the first free of `file`.kept, `file`.kept2 ...; returns the name it now has, or "" when it
// could not be moved (it then stays where it was).
std::string keep_refused_save(const std::string& file);
