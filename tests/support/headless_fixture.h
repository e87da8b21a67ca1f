// A fresh game on the headless platform: its own GameState, form and temporary working folder.
#pragma once
#include <memory>
#include <string>

#include "table/form.h"
#include "platform/headless/headless_platform.h"
#include "state/game_state.h"

// Makes sure a Qt GUI application object exists (offscreen), once per process.
void ensure_gui_app();

class HeadlessGame {
public:
  HeadlessGame();
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  GameState& game() { return *game_; }
  TForm1& form() { return *form_; }
  plat::HeadlessPlatform& platform() { return platform_; }
  plat::Canvas& canvas() { return form_->canvas(); }
  // The temporary working folder (save files land here); removed afterwards.
  const std::string& work_dir() const { return work_dir_; }
  // Writes the canvas (its client area) to build/snapshots/<name>.png.
  void snapshot(const std::string& name, int width = 0, int height = 0);

private:
  plat::HeadlessPlatform platform_;
  std::unique_ptr<GameState> game_;
  std::unique_ptr<TForm1> form_;
  std::string work_dir_;
  std::string old_cwd_;
};

// Writes a canvas region to build/snapshots/<name>.png.
void write_snapshot(plat::Canvas& canvas, const std::string& name, int width, int height);
