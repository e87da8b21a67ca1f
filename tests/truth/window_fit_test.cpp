// Every game's table, at both poker layouts, repainted after each of a run of clicks: every
// picture, text and control lies inside the window, and the controls lie clear of each other
// and of the pictures. Findings that are intended or still to be fixed are listed in each game's
// except_<game>.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "sanitizer_scale.h"
#include "table/services.h"
#include "truth_drives.h"
#include "truth_exceptions.h"
#include "window_fit.h"

namespace {

class WindowFit : public ::testing::TestWithParam<Drive> {};

TEST_P(WindowFit, EverythingLiesInsideTheWindowAndClearOfTheControls) {
  const Drive& d = GetParam();
  HeadlessGame hg;
  seed_random(20261217);
  launch(hg, d);
  ASSERT_EQ(hg.game().game_id, d.game_id);
  std::vector<FitFinding> found;
  const auto look = [&] {
    for (FitFinding& f : check_window_fit(hg))
      if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
  };
  look();
  std::mt19937 rng(11);
  const int clicks = sanitizer_scaled(d.clicks / 3, d.clicks / 30);
  for (int i = 0; i < clicks && !hg.platform().quit_requested; ++i) {
    random_click(hg, d, rng);
    look();
  }
  std::string report;
  const std::vector<KnownFit> fits = all_truth_exceptions().fit;
  for (const FitFinding& f : found) {
    const std::string text = f.describe();
    report += text + "\n";
    const bool known = std::any_of(fits.begin(), fits.end(), [&](const KnownFit& k) {
      return d.name == std::string(k.drive) && text.rfind(k.what, 0) == 0;
    });
    if (!known) ADD_FAILURE() << d.name << ": " << text;
  }
  std::filesystem::create_directories(KV_SNAPSHOT_DIR);
  std::string file = KV_SNAPSHOT_DIR;
  file.append("/fit_").append(d.name).append(".txt");
  std::ofstream(file) << report;
}

INSTANTIATE_TEST_SUITE_P(AllGames, WindowFit, ::testing::ValuesIn(drives()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
