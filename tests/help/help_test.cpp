// The help pages: which page each Help item opens, the see-also links, closing, and that every
// page's lines fit the panel; pictures of every page as the window shows them.
#include "help/help.h"

#include <algorithm>
#include <cctype>

#include "qt_window.h"
#include "shell_fixture.h"
#include "state/game_state.h"
#include "table/form.h"

namespace {

class HelpTest : public ShellTest {
protected:
  void on_start_screen() { form().activate(); }
  void on_table(int game_id) {
    plug(game_id);
    start(game_id);
    ASSERT_EQ(game().start_screen_on, 0);
  }
  void click_item(const char* bar_name, int item) {
    for (plat::MenuBar* bar : form().MainMenu)
      if (bar && bar->name == bar_name) {
        plat::MenuItem* m = bar->find("Help" + std::to_string(item));
        ASSERT_NE(m, nullptr) << bar_name << " Help" << item;
        m->trigger();
        return;
      }
    FAIL() << "no bar " << bar_name;
  }
  std::string title() { return form().Labels[5]->caption(); }
  std::string link(int n) { return form().Labels[n]->caption(); }
};

TEST_F(HelpTest, EveryItemOfAGameBarOpensItsPage) {
  struct Case {
    int game_id;
    const char* bar;
    std::vector<int> pages; // by item
  } cases[] = {
      {GAME_HOLDEM, "MainMenu1", {1, 2, 3, 4}},   {GAME_DRAW, "MainMenu8", {1, 2, 4}},
      {GAME_PIQUET, "MainMenu5", {1, 2, 3, 4}},   {GAME_BEZIQUE, "MainMenu3", {1, 2, 4}},
      {GAME_THOUSAND, "MainMenu2", {1, 2, 3, 4}}, {GAME_BELA, "MainMenu4", {1, 2, 3, 4}},
      {GAME_TERTS, "MainMenu6", {1, 2, 3, 4}},    {GAME_GIN, "MainMenu7", {1, 2, 4}},
  };
  for (const Case& c : cases) {
    HeadlessGame hg;
    replug();
    game().game_id = c.game_id;
    game().start_screen_on = 0;
    for (size_t i = 0; i < c.pages.size(); ++i) {
      click_item(c.bar, static_cast<int>(i + 1));
      EXPECT_EQ(game().overlay_page, c.pages[i]) << c.bar << " item " << i + 1;
      EXPECT_TRUE(form().Panel1->visible());
      EXPECT_EQ(title(), help_page(c.game_id, c.pages[i])->title);
    }
    help_close(game());
  }
}

TEST_F(HelpTest, StartScreenItemsChooseTheirGame) {
  on_start_screen();
  const int games[] = {GAME_HOLDEM, GAME_PIQUET, GAME_GIN,     GAME_BEZIQUE,
                       GAME_BELA,   GAME_TERTS,  GAME_THOUSAND};
  for (int i = 0; i < 7; ++i) {
    click_item("MainMenu9", i + 1);
    EXPECT_EQ(game().game_id, games[i]);
    EXPECT_EQ(game().overlay_page, 1);
    EXPECT_EQ(title(), help_page(games[i], 1)->title);
    // The start screen's own widgets give way to the panel and come back with its close.
    EXPECT_FALSE(form().Edit1->visible());
    help_close(game());
    EXPECT_TRUE(form().Edit1->visible());
    EXPECT_TRUE(form().RadioButton2->visible());
  }
  // F1 on the start screen: the poker rules.
  EXPECT_TRUE(form().shortcut("F1"));
  EXPECT_EQ(game().game_id, GAME_HOLDEM);
  EXPECT_EQ(title(), " RULES OF CARD GAME POKER");
}

// Every link drawn on every page of the nine games opens the page its words name, another
// page than the one shown; no link is drawn twice on a page, and a blank slot leads nowhere.
TEST_F(HelpTest, EveryDrawnLinkLeadsToThePageItNames) {
  game().start_screen_on = 0;
  auto plain = [](std::string t) {
    std::string out;
    for (char ch : t)
      if (ch != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
  };
  for (int id = GAME_HOLDEM; id <= GAME_GIN; ++id) {
    game().game_id = id;
    for (int page = 1; page <= 4; ++page) {
      if (!help_page(id, page)) continue;
      help_show_page(game(), page);
      std::vector<std::string> seen;
      for (int n = 2; n <= 4; ++n) {
        SCOPED_TRACE("game " + std::to_string(id) + " page " + std::to_string(page) + " link " +
                     std::to_string(n) + " \"" + link(n) + "\"");
        help_show_page(game(), page);
        const std::string caption = link(n);
        form().Labels[n]->click();
        if (plain(caption).empty()) {
          EXPECT_FALSE(form().Labels[n]->visible()) << "an underlined blank";
          EXPECT_EQ(game().overlay_page, page) << "a blank link led somewhere";
          continue;
        }
        EXPECT_EQ(std::find(seen.begin(), seen.end(), caption), seen.end()) << "drawn twice";
        seen.push_back(caption);
        ASSERT_NE(game().overlay_page, page) << "a dead link";
        // The page opened is the one the caption names.
        const std::string want = plain(caption), got = plain(title());
        const bool names_it =
            got.find(want) != std::string::npos ||
            (want.rfind("rulesofcardgame", 0) == 0 && got.rfind("rulesofcardgame", 0) == 0) ||
            (want == "dealanddiscard" && got == "dealanddiscard");
        EXPECT_TRUE(names_it) << "opened \"" << title() << "\"";
      }
    }
  }
  help_close(game());
  // With no page shown a link does nothing.
  form().Labels[2]->click();
  EXPECT_EQ(game().overlay_page, 0);
}

TEST_F(HelpTest, PagesReplaceEveryCaptionAndTheSharedPageHasItsGamesLinks) {
  game().start_screen_on = 0;
  game().game_id = GAME_HOLDEM;
  help_show_page(game(), 2); // the page with the most lines
  game().game_id = GAME_BEZIQUE;
  help_show_page(game(), 4);
  EXPECT_EQ(title(), "             HOW   TO   LEARN");
  EXPECT_EQ(link(2), "Rules of card game BEZIQUE");
  EXPECT_EQ(link(4), " ");
  // Thousand's page speaks of three hands.
  game().game_id = GAME_THOUSAND;
  help_show_page(game(), 4);
  EXPECT_NE(form().Labels[6 + 2]->caption().find("three hands"), std::string::npos);
  game().game_id = GAME_BEZIQUE;
  help_show_page(game(), 4);
  const HelpPage* p = help_page(GAME_BEZIQUE, 4);
  for (int i = static_cast<int>(p->lines.size()); i < 23; ++i)
    EXPECT_EQ(form().Labels[i == 0 ? 1 : i + 5]->caption(), " ") << "line " << i;
  EXPECT_EQ(form().Labels[6]->top(), 36 + 19);
  // Gin Rummy and Bezique have no page 3: asking for it keeps the page shown.
  help_show_page(game(), 3);
  EXPECT_EQ(game().overlay_page, 4);
  EXPECT_EQ(title(), "             HOW   TO   LEARN");
}

TEST_F(HelpTest, TableClicksWaitWhileAPageIsUp) {
  on_table(GAME_BELA);
  const size_t clicks = g_test_game.clicks.size();
  form().shortcut("F1");
  ASSERT_TRUE(form().Panel1->visible());
  form().mouse_down(300, 300);
  EXPECT_EQ(g_test_game.clicks.size(), clicks);
  form().Image1->click();
  EXPECT_EQ(game().overlay_page, 0);
  EXPECT_FALSE(form().Panel1->visible());
  form().mouse_down(300, 300);
  EXPECT_EQ(g_test_game.clicks.size(), clicks + 1);
}

TEST_F(HelpTest, ClosingOverAHoldemTableBringsItsWidgetsBackButNotOnTheStartScreen) {
  on_table(GAME_HOLDEM);
  form().shortcut("F1");
  EXPECT_FALSE(form().TrackBar2->visible());
  form().Image1->click();
  EXPECT_TRUE(form().TrackBar2->visible());
  EXPECT_TRUE(form().Stak[1]->visible());

  // In a tournament the stake buttons stay hidden.
  form().shortcut("F1");
  game().tournament_on = 1;
  form().Image1->click();
  EXPECT_TRUE(form().TrackBar2->visible());
  EXPECT_FALSE(form().Stak[1]->visible());
  game().tournament_on = 0;

  // From the start screen's poker item nothing of the poker table appears.
  HeadlessGame hg;
  replug();
  hg.form().activate();
  hg.form().shortcut("F1");
  hg.form().Image1->click();
  EXPECT_FALSE(hg.form().TrackBar2->visible());
  EXPECT_FALSE(hg.form().Stak[1]->visible());
}

TEST_F(HelpTest, EveryPageFitsThePanel) {
  plat::Canvas& canvas = form().canvas();
  canvas.set_font_face("Times New Roman");
  canvas.set_font_points(12); // the line labels' 16 pixels
  canvas.set_font_style(true, false, false);
  const int games[] = {GAME_HOLDEM, GAME_PIQUET, GAME_BEZIQUE, GAME_THOUSAND,
                       GAME_BELA,   GAME_TERTS,  GAME_GIN};
  int pages = 0;
  for (int id : games)
    for (int page = 1; page <= 4; ++page) {
      const HelpPage* p = help_page(id, page);
      if (!p) continue;
      ++pages;
      const std::string where = "game " + std::to_string(id) + " page " + std::to_string(page);
      EXPECT_LE(static_cast<int>(p->lines.size()), p->places) << where;
      EXPECT_LE(p->places, 23) << where;
      for (size_t i = 0; i < p->lines.size(); ++i) {
        const int top = p->first_top + static_cast<int>(i) * p->line_step;
        const int width = canvas.text_width(p->lines[i]);
        // Lines end inside the panel's bevel; the lowest ones also clear the close picture
        // and the see-also links.
        EXPECT_LE(84 + width, 791 - 12) << where << ": " << p->lines[i];
        if (top + 18 > 432) {
          EXPECT_LE(84 + width, 605 - 4) << where << ": " << p->lines[i];
        }
        EXPECT_LT(top + 18, 462) << where << ": line " << i;
      }
    }
  EXPECT_EQ(pages, 26); // 22 pages, the shared one counted for each of its five games
}

TEST_F(HelpTest, SnapshotsOfEveryPage) {
  plat::FormWindow* w = plat::attach_qt_window(form(), nullptr);
  w->show();
  form().activate();
  run_events(100);
  const struct {
    int id;
    const char* name;
  } games[] = {{GAME_HOLDEM, "poker"},    {GAME_PIQUET, "piquet"},
               {GAME_BEZIQUE, "bezique"}, {GAME_THOUSAND, "thousand"},
               {GAME_BELA, "bela"},       {GAME_TERTS, "terts"},
               {GAME_GIN, "gin"}};
  for (const auto& g : games)
    for (int page = 1; page <= 4; ++page) {
      if (!help_page(g.id, page)) continue;
      game().game_id = g.id;
      help_show_page(game(), page);
      run_events(50);
      EXPECT_TRUE(grab_window(w, "help_" + std::string(g.name) + "_" + std::to_string(page)));
    }
  help_close(game());
}

} // namespace
