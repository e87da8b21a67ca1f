// The real games' saved files through the shell: a restore keeps each game's opponent, and a
// file restored in the wrong game is named as the other game's.
#include <string>

#include "shell_fixture.h"
#include "state/game_state.h"
#include "table/saves.h"

namespace {

// A real game, launched fresh from the start screen by the player Ann.
void launch(HeadlessGame& hg, int game_id) {
  int x = 0, y = 0;
  start_area_point(game_id, x, y);
  hg.form().mouse_down(x, y);
}

HeadlessGame& fresh_program(HeadlessGame& hg) {
  hg.form().activate();
  hg.form().Edit1->set_text("Ann");
  return hg;
}

// Left with an automatic save and launched again, answering the offer with OK: the computer
// keeps the name it played under, even in a program that had never shown it before.
TEST(RealSaves, RestoreKeepsEachOpponentsName) {
  // Which names each game shows: its opponent, Thousand's second opponent, Bela's own.
  const struct {
    int game_id;
    bool name, name2, bela;
  } games[] = {{GAME_PIQUET, true, false, false},  {GAME_BEZIQUE, true, false, false},
               {GAME_THOUSAND, true, true, false}, {GAME_BELA, false, false, true},
               {GAME_TERTS, true, false, false},   {GAME_GIN, true, false, false}};
  for (const auto& c : games) {
    HeadlessGame hg;
    GameState& g = fresh_program(hg).game();
    launch(hg, c.game_id);
    ASSERT_EQ(g.game_id, c.game_id);
    const std::string name = g.opponent_name, name2 = g.opponent_name2, bela = g.bela_opponent;
    hg.form().Quit1Click();
    ASSERT_TRUE(hg.platform().file_exists(autosave_name(c.game_id, "Ann"))) << c.game_id;
    g.opponent_name[0] = g.opponent_name2[0] = '\0';
    launch(hg, c.game_id);
    ASSERT_EQ(hg.platform().boxes.back().caption, "Offer") << c.game_id;
    ASSERT_EQ(g.session_on, 1) << c.game_id;
    if (c.name) {
      EXPECT_EQ(g.opponent_name, name) << c.game_id;
    }
    if (c.name2) {
      EXPECT_EQ(g.opponent_name2, name2) << c.game_id;
    }
    if (c.bela) {
      EXPECT_EQ(g.bela_opponent, bela) << c.game_id;
    }
  }
}

// Every game's own save, restored in every other game, is refused as that game's save.
TEST(RealSaves, AnotherGamesSaveIsNamed) {
  const struct {
    int game_id;
    const char* name;
  } games[] = {{GAME_HOLDEM, "Hold'em or Omaha"},
               {GAME_DRAW, "Draw Poker"},
               {GAME_PIQUET, "Piquet"},
               {GAME_BEZIQUE, "Bezique"},
               {GAME_THOUSAND, "Thousand"},
               {GAME_BELA, "Bela"},
               {GAME_TERTS, "Terts"},
               {GAME_GIN, "Gin Rummy"}};
  HeadlessGame hg;
  GameState& g = fresh_program(hg).game();
  for (const auto& saved : games) {
    launch(hg, saved.game_id);
    ASSERT_EQ(g.game_id, saved.game_id);
    const std::string file = std::string(1, save_letter(saved.game_id)) + ".mmr";
    SaveResult r = write_game_file(g, *game_entry(saved.game_id), file);
    ASSERT_TRUE(r.ok) << saved.name << ": " << r.message;
    hg.form().Quit1Click();
    for (const auto& reader : games) {
      if (reader.game_id == saved.game_id) continue;
      r = read_game_file(g, *game_entry(reader.game_id), file);
      EXPECT_FALSE(r.ok);
      EXPECT_NE(r.message.find(std::string("holds a saved ") + saved.name + " game, not a " +
                               reader.name + " game"),
                std::string::npos)
          << saved.name << " at " << reader.name << ": " << r.message;
    }
  }
}

} // namespace
