// A fresh shell on the headless platform with a small test game plugged into the game table.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/game_table.h"
#include "app/shell.h"
#include "headless_fixture.h"

// What the test game was asked to do.
struct TestGameLog {
  int enters = 0, repaints = 0, new_games = 0, startups = 0, after_restores = 0;
  std::vector<std::pair<int, int>> clicks;
  std::vector<std::string> saves, loads;
  bool fail_save = false; // the writer reports a failure (after writing half a file)
  int start_speed = 400;  // what the start routine sets game_speed to
  int declined_seen = -1; // launch_declined as the start routine saw it
};
extern TestGameLog g_test_game;

// The test game's entry for a game id: its real menu bar and click offset. Its writer writes
// "7 <deal_no> "; its reader takes only files that begin with 7 and sets deal_no.
GameEntry test_game_entry(int game_id);
const char* menu_bar_of(int game_id);
// A point inside the game's area on the start screen.
void start_area_point(int game_id, int& x, int& y);

class ShellTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  GameState& game() { return hg_.game(); }
  TForm1& form() { return hg_.form(); }
  plat::HeadlessPlatform& platform() { return hg_.platform(); }
  HeadlessGame& headless() { return hg_; }

  // Plugs the test game in under this id (and takes it out again after the test).
  void plug(int game_id);
  // Plugs the test game in again under every id plugged so far (a new HeadlessGame registers
  // the real games).
  void replug();
  // Start-up, then a click on the game's start-screen area.
  void start(int game_id);
  std::vector<std::string> files_in_work_dir() const;
  std::string read_file(const std::string& name) const;
  void write_file(const std::string& name, const std::string& text) const;

private:
  HeadlessGame hg_;
  std::vector<int> plugged_;
};
