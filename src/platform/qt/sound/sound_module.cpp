// The sound module: Qt Multimedia's sound effects behind the SoundBackend interface.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

#include "platform/qt/nested_wait.h"
#include "platform/qt/sound_backend.h"

namespace {

// Keeps one effect per path, so a file that loaded once plays again without loading; playing_
// borrows from that map.
class MultimediaSound : public plat::SoundBackend {
public:
  ~MultimediaSound() override {
    if (playing_) playing_->stop();
  }

  bool has_output() override { return !QMediaDevices::audioOutputs().isEmpty(); }

  bool start(const QString& path, QWidget* window) override {
    // Clears playing_ first, so the erase below cannot leave it dangling.
    stop();
    QSoundEffect* fx = effect_for(path);
    // Loading is quick for the short files the games play; it must be over before we can
    // tell whether the file plays at all.
    plat::nested_wait(
        window, 2000, [fx] { return fx->status() != QSoundEffect::Loading; }, fx,
        SIGNAL(statusChanged()));
    // A file still loading after 2000 ms counts as failed too.
    if (fx->status() != QSoundEffect::Ready) {
      effects_.erase(path);
      return false;
    }
    fx->play();
    playing_ = fx;
    return true;
  }

  void wait_until_done(int longest_ms, QWidget* window) override {
    QSoundEffect* fx = playing_;
    if (!fx) return;
    // Playback may begin a moment after play(); without this wait of up to 500 ms, the next one
    // could see isPlaying() false and return at once.
    plat::nested_wait(
        window, 500, [fx] { return fx->isPlaying(); }, fx, SIGNAL(playingChanged()));
    plat::nested_wait(
        window, longest_ms, [fx] { return !fx->isPlaying(); }, fx, SIGNAL(playingChanged()));
    if (fx->isPlaying()) fx->stop();
  }

  void stop() override {
    if (playing_) playing_->stop();
    playing_ = nullptr;
  }

private:
  // A new effect starts loading at setSource and may not be ready on return, so start() waits.
  QSoundEffect* effect_for(const QString& path) {
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second.get();
    auto fx = std::make_unique<QSoundEffect>();
    fx->setSource(QUrl::fromLocalFile(path));
    return (effects_[path] = std::move(fx)).get();
  }

  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  // Not owned; stays set after a sound ends by itself, until stop().
  QSoundEffect* playing_ = nullptr;
};

} // namespace

// C linkage keeps the name unmangled for QLibrary::resolve.
extern "C" __attribute__((visibility("default"))) plat::SoundBackend* kv_sound_backend_create() {
  return new MultimediaSound;
}
