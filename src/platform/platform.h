// The services that game code asks of the desktop: message boxes, sound, clocks, the screen,
// the mail link and files. Two backends implement them: the Qt program and the headless one
// that tests and benchmarks use.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

enum class MsgButtons { Ok, OkCancel };
enum class MsgResult { Ok, Cancel };

class Form;

class Platform {
public:
  virtual ~Platform() = default;

  // Modal box; the text may hold line breaks.
  virtual MsgResult message_box(const std::string& text, const std::string& caption,
                                MsgButtons buttons) = 0;

  // One channel: a new sound stops the one playing. Synchronous play returns when the sound
  // has ended (the table keeps showing; user input is dropped as in a pause). False when the file
  // is missing or no audio device can play it; then nothing plays.
  virtual bool play_sound(const std::string& file, bool async) = 0;
  virtual void stop_sound() = 0;

  // Monotonic milliseconds, and wall-clock seconds.
  virtual uint32_t tick_ms() = 0;
  virtual int64_t now_seconds() = 0;

  // Blocks the game for more than `ms` milliseconds: the canvas is shown and repainted; the
  // clicks and keys the player gives the table meanwhile are dropped, not acted on afterwards.
  // Headless: virtual time.
  virtual void wait_ms(uint32_t ms) = 0;
  // Shows the canvas on screen now (no-op headless).
  virtual void flush() = 0;

  virtual int screen_width() = 0;
  virtual int screen_height() = 0;

  virtual bool open_url(const std::string& url) = 0;
  // Ends the program after the current handler returns.
  virtual void quit() = 0;

  bool file_exists(const std::string& path);
};

// The one platform the program runs on; set by main() or by a test fixture.
Platform& platform();
void set_platform(Platform* p);

} // namespace plat
