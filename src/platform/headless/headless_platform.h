// The platform for tests and benchmarks: scripted message-box answers, recorded sounds,
// a virtual clock (pauses cost no wall time) and a settable screen.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"

namespace plat {

class HeadlessPlatform : public Platform {
public:
  struct Box {
    std::string text, caption;
    MsgButtons buttons;
  };
  struct Sound {
    std::string file;
    bool async;
  };

  MsgResult message_box(const std::string& text, const std::string& caption,
                        MsgButtons buttons) override;
  bool play_sound(const std::string& file, bool async) override;
  void stop_sound() override { ++stops; }
  uint32_t tick_ms() override { return clock_ms; }
  int64_t now_seconds() override { return epoch_seconds + clock_ms / 1000; }
  void wait_ms(uint32_t ms) override {
    // The table as it stands is what the player sees during the pause.
    flush();
    if (on_wait) on_wait(ms);
    clock_ms += ms + 1;
    waited_ms += ms + 1;
  }
  // Shows the canvas as a screen would: the parts changed since the last paint.
  void flush() override;
  int screen_width() override { return screen_w; }
  int screen_height() override { return screen_h; }
  bool open_url(const std::string& url) override {
    urls.push_back(url);
    return url_opens;
  }
  void quit() override { quit_requested = true; }

  // The canvas that flush() paints (the fixture's form's), and each paint's rectangles.
  Canvas* canvas = nullptr;
  std::function<void(const std::vector<Rect>& painted)> on_paint;
  // Called at the start of every pause (the checks that look at the table hook in here).
  std::function<void(uint32_t ms)> on_wait;
  // Answers for the next message boxes, in order; Ok when none is left.
  std::deque<MsgResult> answers;
  std::vector<Box> boxes;
  std::vector<Sound> sounds;
  std::vector<std::string> urls;
  std::string sound_dir = ".";
  bool audio_device = true;
  bool url_opens = true; // false: no program takes the link
  int stops = 0;
  int flushes = 0;
  uint32_t clock_ms = 1000;
  uint64_t waited_ms = 0;
  int64_t epoch_seconds = 1'700'000'000;
  int screen_w = 1280, screen_h = 1024;
  bool quit_requested = false;
};

} // namespace plat
