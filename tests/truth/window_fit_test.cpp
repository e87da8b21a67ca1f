// Every game's table, at both poker layouts, repainted after each of a run of clicks: every
// picture, text and control lies inside the window, and the controls lie clear of each other
// and of the pictures. Findings that are still to be fixed in their game are listed below.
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
#include "window_fit.h"

namespace {

struct KnownFit {
  const char* drive; // the drive it shows in
  const char* what;  // the start of the finding's description
  const char* why;
};

// Intended, then found today and each to be fixed in its game.
const std::vector<KnownFit>& known_fits() {
  static const std::vector<KnownFit> all = {
      {"holdem_large", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"omaha", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"holdem_small", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"holdem_small", "control over picture: control TrackBar1 / chips4_.bmp",
       "Hold'em 800 x 592 on a 960-pixel screen: the slider over a seat's chips"},
      {"holdem_small", "outside: ",
       "Hold'em 800 x 592 on a 960-pixel screen: the large table's seats, amounts and "
       "nameplates drawn past the right edge (x 742 to 924)"},
      {"holdem_large", "outside: matiukof.bmp", "Hold'em: the sound mark cut at the right edge"},
      {"omaha", "outside: matiukof.bmp", "Omaha: the sound mark cut at the right edge"},
      {"piquet", "outside: knp38_.bmp", "Piquet: the speed panel cut at the right edge"},
      {"piquet", "outside: tr_game.bmp", "Piquet: the mode marker reads \"True gam\""},
      {"piquet", "outside: card_shr.bmp at (-2, 146)",
       "Piquet: the computer's talon card starts 2 pixels left of the window"},
      {"bezique", "outside: knp15b.bmp", "Bezique: the score panel 3 pixels past the right edge"},
      {"bela", "outside: knp15b.bmp", "Bela: the score panel 3 pixels past the right edge"},
      {"terts", "outside: knp15b.bmp", "Terts: the score panel 3 pixels past the right edge"},
  };
  return all;
}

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
  for (const FitFinding& f : found) {
    const std::string text = f.describe();
    report += text + "\n";
    const bool known =
        std::any_of(known_fits().begin(), known_fits().end(), [&](const KnownFit& k) {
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
