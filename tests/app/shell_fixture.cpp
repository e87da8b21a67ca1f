/*
 * Stands in for a real card game so that shell tests can see which calls reach the game table. The
 * tg_ functions write what they are asked into the one global log, and test_game_entry() bundles
 * them into an entry that plug() registers. A test plugs an id, calls start() to activate the form
 * and click that game's area, then reads the log. Tests can also set fields of the log beforehand
 * to steer the start speed or make a save fail. SetUp() clears the log, and TearDown() puts the
 * real games back.
 */
#include "shell_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/game_state.h"

TestGameLog g_test_game;

namespace {

// Copies launch_declined at the moment of entry, so a test can check what the start routine saw
// even if the shell changes it later.
void tg_enter(GameState& game) {
  ++g_test_game.enters;
  g_test_game.declined_seen = game.launch_declined;
  game.game_speed = g_test_game.start_speed;
  game.session_on = 1;
}
void tg_click(GameState&, int x, int y) {
  g_test_game.clicks.emplace_back(x, y);
}
void tg_repaint(GameState&) {
  ++g_test_game.repaints;
}
void tg_new_game(GameState&) {
  ++g_test_game.new_games;
}
void tg_startup(GameState&) {
  ++g_test_game.startups;
}
void tg_after_restore(GameState&) {
  ++g_test_game.after_restores;
}

// With deal_no 5 the file reads "7 5 ". The path is logged before the file is opened, so failed
// attempts are recorded too. A forced failure leaves only "7 " behind, which lets a test check
// that a half-written file never replaces a good save.
SaveResult tg_save(GameState& game, const std::string& path) {
  g_test_game.saves.push_back(path);
  FILE* f = std::fopen(path.c_str(), "w+");
  if (!f) return SaveResult::failure("cannot create " + path);
  std::fprintf(f, "7 ");
  if (g_test_game.fail_save) {
    std::fclose(f);
    return SaveResult::failure("the disk is full");
  }
  std::fprintf(f, "%d ", game.deal_no);
  std::fclose(f);
  return SaveResult::success();
}

// Both numbers must be read and the tag must be 7 before the game is touched, so a refused file
// leaves it unchanged. "7 5 Ann" sets deal 5 and the player Ann.
SaveResult tg_load(GameState& game, const std::string& path) {
  g_test_game.loads.push_back(path);
  std::ifstream in(path);
  int tag = 0, deal = 0;
  if (!(in >> tag >> deal) || tag != 7) return SaveResult::failure("Not a saved game.");
  game.deal_no = deal;
  // Like the poker tables' files, a file may carry the name of the player who saved it.
  std::string saved_by;
  // The name is optional and ends at the first space; one too long for player_name is cut to fit.
  if (in >> saved_by)
    std::snprintf(game.player_name, sizeof game.player_name, "%s", saved_by.c_str());
  return SaveResult::success();
}

} // namespace

const char* menu_bar_of(int game_id) {
  static const char* const bars[] = {"",          "MainMenu1", "MainMenu1", "MainMenu8",
                                     "MainMenu5", "MainMenu3", "MainMenu2", "MainMenu4",
                                     "MainMenu6", "MainMenu7"};
  return game_id >= 1 && game_id <= 9 ? bars[game_id] : "";
}

// Slot 0 is a filler that lets ids index the table directly. The id is not checked, so callers
// must pass 1 to 9.
void start_area_point(int game_id, int& x, int& y) {
  static const int points[][2] = {{0, 0},    {115, 80},  {115, 190}, {115, 305}, {687, 160},
                                  {687, 90}, {687, 370}, {687, 230}, {687, 300}, {115, 410}};
  x = points[game_id][0];
  y = points[game_id][1];
}

GameEntry test_game_entry(int game_id) {
  // What the shell looks up for the real game (menu bar, table kind, prompt, marks), with the
  // test game's play.
  GameEntry e;
  if (const GameEntry* info = game_info(game_id)) e = *info;
  e.playable = true;
  // These hooks came along with the copy of the real entry. They are cleared so that no real game
  // code runs beside the recording functions; a test that needs one sets it again.
  e.wire_menu = nullptr;
  e.new_session = nullptr;
  e.options_screen = nullptr;
  e.options_click = nullptr;
  e.draw_stake_selector = nullptr;
  e.tournament_restart = nullptr;
  e.menu_bar = menu_bar_of(game_id);
  e.click_dy = game_id == GAME_BELA ? 45 : game_id == GAME_TERTS ? 38 : 10;
  e.enter = tg_enter;
  e.click = tg_click;
  e.repaint = tg_repaint;
  e.new_game = tg_new_game;
  e.save = tg_save;
  e.load = tg_load;
  e.startup = tg_startup;
  e.after_restore = tg_after_restore;
  return e;
}

void ShellTest::SetUp() {
  g_test_game = TestGameLog{};
}

// The test entries go first, so an id that register_all_games() does not fill is not left with
// one.
void ShellTest::TearDown() {
  for (int id : plugged_) unregister_game(id);
  register_all_games();
}

void ShellTest::plug(int game_id) {
  register_game(game_id, test_game_entry(game_id));
  plugged_.push_back(game_id);
}

void ShellTest::start(int game_id) {
  form().activate();
  int x = 0, y = 0;
  start_area_point(game_id, x, y);
  form().mouse_down(x, y);
}

void ShellTest::replug() {
  for (int id : plugged_) register_game(id, test_game_entry(id));
}

std::vector<std::string> ShellTest::files_in_work_dir() const {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::directory_iterator(hg_.work_dir()))
    out.push_back(e.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted for comparison with a
  // literal list.
  std::sort(out.begin(), out.end());
  return out;
}

// A file that is missing reads as an empty string, the same as an empty file.
std::string ShellTest::read_file(const std::string& name) const {
  std::ifstream in(hg_.work_dir() + "/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void ShellTest::write_file(const std::string& name, const std::string& text) const {
  // The unnamed stream is closed at the end of this statement, so the text is in the file when the
  // function returns. Earlier content is replaced.
  std::ofstream(hg_.work_dir() + "/" + name) << text;
}
