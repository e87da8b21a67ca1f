/*
 * Stands in for the desktop in tests: message boxes take scripted answers, sounds are only
 * recorded, and flush() hands on_paint the canvas's dirty rectangles.
 */
#include "platform/headless/headless_platform.h"

namespace plat {

MsgResult HeadlessPlatform::message_box(const std::string& text, const std::string& caption,
                                        MsgButtons buttons) {
  boxes.push_back({text, caption, buttons});
  if (answers.empty()) return MsgResult::Ok;
  MsgResult r = answers.front();
  answers.pop_front();
  // An Ok-only box has already used up a scripted answer here, so a script must count those boxes
  // too.
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  return r;
}

bool HeadlessPlatform::play_sound(const std::string& file, bool async) {
  std::string path = sound_dir.empty() ? file : sound_dir + "/" + file;
  if (!audio_device || !file_exists(path)) return false;
  sounds.push_back({file, async});
  return true;
}

void HeadlessPlatform::flush() {
  ++flushes;
  if (!canvas) return;
  const std::vector<Rect> painted = canvas->take_dirty();
  if (!painted.empty() && on_paint) on_paint(painted);
}

} // namespace plat
