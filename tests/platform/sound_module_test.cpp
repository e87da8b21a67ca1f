// Sound is loaded only when a sound first plays: a program whose sound stays off maps none of
// the multimedia libraries.
#include <QCoreApplication>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/qt/qt_platform.h"
#include "qt_support.h"

namespace {

bool multimedia_mapped() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream all;
  all << maps.rdbuf();
  return all.str().find("libQt6Multimedia") != std::string::npos;
}

constexpr const char* kChildVariable = "KV_SOUND_CHILD";

} // namespace

// Run by the test below in a fresh process of this program, where nothing has played yet.
TEST(SoundModule, ChildLoadsTheModuleOnlyForASound) {
  if (!qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "run by LoadsOnFirstSound";
  plat::QtPlatform platform;
  EXPECT_FALSE(multimedia_mapped());
  // A sound that is not there is refused before anything is loaded.
  EXPECT_FALSE(platform.play_sound("no-such-sound.wav", false));
  EXPECT_FALSE(platform.sound_loaded());
  EXPECT_FALSE(multimedia_mapped());

  const bool played = platform.play_sound(KV_ASSET_DIR "/ping.wav", true);
  EXPECT_TRUE(platform.sound_loaded());
  EXPECT_TRUE(multimedia_mapped());
  EXPECT_EQ(played, platform.has_sound_output());
  platform.stop_sound();
}

TEST(SoundModule, LoadsOnFirstSound) {
  EXPECT_TRUE(
      passes_in_fresh_process(kChildVariable, "SoundModule.ChildLoadsTheModuleOnlyForASound"));
}
