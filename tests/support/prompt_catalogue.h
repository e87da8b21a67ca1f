// The prompt line's catalogue: which texts a game writes for a code, and where. Each game's
// tests list its own cases; the checks are the same for every game.
#pragma once
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "table/form.h"
#include "table_fixture.h"

namespace prompt_catalogue {

struct Said {
  int x, y; // as the prompt asks for them; Bela and Terts move them by (3, -3)
  std::string text;
  bool operator==(const Said&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Said& s) {
  return os << "(" << s.x << ", " << s.y << ") \"" << s.text << "\"";
}

struct PromptCase {
  const char* name;
  int game_id;
  int mode;
  std::function<void(GameState&)> setup;
  int code;
  std::vector<Said> want;
};

inline void names(GameState& g) {
  std::strcpy(g.opponent_name, "Diro");
  std::strcpy(g.bela_opponent, "Diro");
}

const Said kDemo1{41, 505, "Computer plays instead you. Watch tacticks. Learn the Game."};
const Said kDemo2{41, 516, "       Click mouse button to continue the game."};

class PromptCatalogueTest : public TableTest, public ::testing::WithParamInterface<PromptCase> {
protected:
  void check() {
    const PromptCase& c = GetParam();
    GameState& g = game();
    g.game_id = c.game_id;
    g.play_mode = c.mode;
    if (c.setup) c.setup(g);
    form().nadp(c.code);

    const bool shifted = c.game_id == GAME_BELA || c.game_id == GAME_TERTS;
    std::vector<Said> said;
    for (const DrawCall& d : of_kind(DrawCall::Text)) {
      said.push_back({shifted ? d.x - 3 : d.x, shifted ? d.y + 3 : d.y, d.what});
      EXPECT_EQ(d.colour, 7);
      EXPECT_EQ(d.points, 8);
      EXPECT_EQ(d.face, "MS Serif");
    }
    EXPECT_EQ(said, c.want);

    // The next message felts over the band only, so every line must end inside it.
    const int band_right = c.game_id == GAME_THOUSAND ? 328 : 319;
    for (const DrawCall& d : of_kind(DrawCall::Text)) {
      canvas().set_font_face(d.face);
      canvas().set_font_points(d.points);
      EXPECT_LE(d.x + canvas().text_width(d.what), band_right) << d.what;
    }

    // The band is felted over first, and only the band (with the free rows above it that a
    // long message may take).
    const int bottom = c.game_id == GAME_THOUSAND ? 493 : c.game_id == GAME_BELA ? 473 : 483;
    const int right = c.game_id == GAME_THOUSAND ? 328 : 319;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().what, "fon.bmp");
    int max_x = 0, min_y = 1 << 20;
    for (const DrawCall& d : of_kind(DrawCall::Copy)) {
      max_x = std::max(max_x, d.x + d.w);
      min_y = std::min(min_y, d.y);
    }
    EXPECT_EQ(max_x, right);
    EXPECT_EQ(min_y, bottom);
  }
};

} // namespace prompt_catalogue
