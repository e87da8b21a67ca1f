// The sound player behind QtPlatform. Qt Multimedia and its audio stack live in a module of
// their own (libkv_sound.so next to the program), loaded the first time a sound plays, so a
// program whose sound stays off maps none of those libraries.
#pragma once
#include <QString>

class QWidget;

namespace plat {

class SoundBackend {
public:
  virtual ~SoundBackend() = default;
  // Whether the desktop has a device to play on.
  virtual bool has_output() = 0;
  // Stops the sound playing and starts `abs_path`, waiting for it to load first; false when
  // it does not load (a file that failed is read afresh next time). While it waits, the
  // player's input to `window` is dropped, as in any pause.
  virtual bool start(const QString& abs_path, QWidget* window) = 0;
  // Returns when the sound started last has ended, or after `longest_ms`, stopping it then.
  virtual void wait_until_done(int longest_ms, QWidget* window) = 0;
  virtual void stop() = 0;
};

} // namespace plat

// The module's one entry point; the caller owns the result.
extern "C" plat::SoundBackend* kv_sound_backend_create();
using KvSoundBackendCreate = plat::SoundBackend* (*)();
