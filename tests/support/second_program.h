// A second program, launched into a game from its start screen as a player would launch it, to
// restore a save into. The first program stays in its own working folder.
#pragma once
#include <filesystem>
#include <memory>

#include "headless_fixture.h"

inline std::unique_ptr<HeadlessGame> launch_second_program(int start_x, int start_y) {
  const auto here = std::filesystem::current_path();
  auto other = std::make_unique<HeadlessGame>();
  std::filesystem::current_path(here);
  other->form().activate();
  other->form().mouse_down(start_x, start_y);
  return other;
}
