// Lists of what a player is shown, to compare a change meant to move code without changing what
// a player sees, hears or waits for: every frame and saved file of a drive hashed into a line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class HeadlessGame;
namespace plat {
class Canvas;
}

// FNV-1a of the bytes, continued from h; and a hash written as 16 hex digits.
uint64_t frame_fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ULL);
std::string frame_hex(uint64_t h);
// The canvas's pixels.
uint64_t canvas_hash(plat::Canvas& canvas);
// A line for each file in the game's working folder, by name: "<when> file <name> <hash>".
void list_files(HeadlessGame& hg, const std::string& when, std::vector<std::string>& out);
// Writes the lines to build/snapshots/<name>.txt. When the environment variable `env` names a
// list written before the change, the two must be the same: the first line that differs fails.
void compare_frame_list(const std::vector<std::string>& lines, const std::string& name,
                        const char* env);
