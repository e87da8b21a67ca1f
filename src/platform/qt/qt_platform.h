// The desktop services of the program on Qt: message boxes, sound, clocks, the screen,
// the mail link and quitting.
#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/platform.h"

namespace plat {

class FormWindow;
class SoundBackend;

// The least width of a message box whose frame shows `caption` whole.
int caption_width(const QString& caption);

class QtPlatform : public Platform {
public:
  QtPlatform();
  ~QtPlatform() override;

  MsgResult message_box(const std::string& text, const std::string& caption,
                        MsgButtons buttons) override;
  bool play_sound(const std::string& file, bool async) override;
  void stop_sound() override;
  uint32_t tick_ms() override;
  int64_t now_seconds() override;
  void wait_ms(uint32_t ms) override;
  void flush() override;
  int screen_width() override;
  int screen_height() override;
  bool open_url(const std::string& url) override;
  void quit() override;

  // The window that pauses and boxes show and belong to (set by attach_qt_window).
  void set_window(FormWindow* w);
  FormWindow* window() const;

  // Whether a sound can play: loads the sound module the first time it is asked.
  bool has_sound_output();
  // Whether the sound module has been loaded (it is, once a sound has been asked to play).
  bool sound_loaded() const { return sound_ != nullptr; }

  // Sounds whose length cannot be learnt stop being waited for after this long.
  static constexpr int kLongestSoundMs = 30000;

private:
  SoundBackend* sound_backend();
  void after_handlers();

  QElapsedTimer clock_;
  QPointer<FormWindow> window_;
  std::unique_ptr<SoundBackend> sound_;
  bool sound_tried_ = false;
  bool quit_requested_ = false;
};

} // namespace plat
