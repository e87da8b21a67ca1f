// Showing the help pages, moving between them and closing them.
#include "help/help.h"

#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

constexpr plat::Color kMaroon{128, 0, 0};
constexpr plat::Color kRed{255, 0, 0};

// The 23 line labels in their order: Label1, then Label6 to Label27.
plat::Label* line_label(TForm1& form, int i) {
  return form.Labels[i == 0 ? 1 : i + 5];
}

bool has_page(int game_id, int page) {
  return help_page(game_id, page) != nullptr;
}

// Lays out the help panel once: the title, the line labels, "See also:", the three links and
// the close picture.
void lay_out_panel(TForm1& form) {
  plat::Panel* panel = form.Panel1;
  panel->set_bounds(29, 26, 791, 527);
  plat::Label* title = form.Labels[5];
  title->set_left(0);
  title->set_top(10);
  title->set_font(make_font("Times New Roman", -21, kMaroon, true));
  for (int i = 0; i < 23; ++i) {
    plat::Label* l = line_label(form, i);
    l->set_left(84);
    l->set_font(make_font("Times New Roman", -16, kMaroon, true));
    l->set_transparent(true);
  }
  plat::Label* see_also = form.Labels[28];
  see_also->set_bounds(83, 462, 70, 18);
  see_also->set_caption("See also:");
  see_also->set_font(make_font("Times New Roman", -16, kMaroon, true));
  const int tops[3] = {464, 480, 497};
  for (int k = 0; k < 3; ++k) {
    plat::Label* link = form.Labels[2 + k];
    link->set_left(154);
    link->set_top(tops[k]);
    link->set_font(make_font("Georgia", -13, kRed, true, true, true));
    link->set_transparent(true);
    link->set_hand_cursor(true);
  }
  form.Image1->set_bounds(605, 432, 180, 86);
  form.Image1->picture = "hlpclose.bmp";
}

void hide_table_widgets(TForm1& form, GameState& game) {
  if (form.TrackBar1->visible()) {
    form.TrackBar1->hide();
    game.bet_slider_on = 0;
    form.TrackBar1->set_top(form.height() - 25);
  }
  form.TrackBar2->hide();
  for (int i = 1; i <= 4; ++i) form.Stak[i]->hide();
  form.Edit1->hide();
  form.RadioButton1->hide();
  form.RadioButton2->hide();
}

// The titles were centred with leading blanks for a face of their own; the label moves so that
// the visible title stands in the middle of the panel with the faces used here.
int centred_title_left(const std::string& title, int panel_width) {
  plat::Canvas measure(1, 1);
  measure.set_font_face("Times New Roman");
  measure.set_font_points(16); // the title's 21 pixels
  measure.set_font_style(true, false, false);
  const size_t first = title.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const int blanks = measure.text_width(title.substr(0, first));
  const int visible = measure.text_width(title.substr(first));
  return std::max(0, (panel_width - visible) / 2 - blanks);
}

// The page a see-also caption names in a game (0: none). Some captions were written for a
// page the game does not have, or name a page by another title; each leads to the page its
// words name.
int page_named(int game_id, std::string caption) {
  while (!caption.empty() && caption.back() == ' ') caption.pop_back();
  auto starts = [&](const char* prefix) { return caption.rfind(prefix, 0) == 0; };
  int page = 0;
  if (starts("Rules of card game") || caption == "Deal and discard")
    page = 1;
  else if (caption == "Scoring")
    page = game_id == GAME_GIN ? 4 : 2;
  else if (caption == "Melds, Ginning, Knocking and Laying-off" || caption == "Poker hand ranking")
    page = 2;
  else if (caption == "Strategy for poker" || caption == "How to learn")
    page = 4;
  else if (caption == "Texas and Omaha features" || caption == "Strategy" || caption == "Bonuses" ||
           caption == "How to bid" || caption == "To lead to the first trick")
    page = 3;
  return page != 0 && has_page(game_id, page) ? page : 0;
}

// The see-also links of a page as drawn: each leads to a page other than this one, none
// twice, in the order the page lists them. Slots left over stay blank.
struct Links {
  const char* caption[3] = {" ", " ", " "};
  int target[3] = {0, 0, 0};
};
Links page_links(int game_id, int page) {
  Links out;
  const HelpPage* p = help_page(game_id, page);
  if (!p) return out;
  int n = 0;
  for (const char* caption : p->links) {
    const int target = page_named(game_id, caption ? caption : "");
    if (target == 0 || target == page) continue;
    if (std::find(out.target, out.target + n, target) != out.target + n) continue;
    out.caption[n] = caption;
    out.target[n++] = target;
  }
  return out;
}

} // namespace

void help_show_page(GameState& game, int page) {
  if (!game.form) return;
  TForm1& form = *game.form;
  plat::Panel* panel = form.Panel1;
  if (form.width() > 840 && panel->left() > 20) {
    panel->set_left((form.width() - panel->width()) / 2);
    panel->set_top((form.height() - panel->height()) / 2);
  }
  hide_table_widgets(form, game);

  const HelpPage* p = help_page(game.game_id, page);
  if (!p) return;
  game.overlay_page = page;
  for (int i = 0; i < 23; ++i) {
    plat::Label* l = line_label(form, i);
    if (i < p->places) l->set_top(p->first_top + i * p->line_step);
    l->set_caption(i < p->places && i < static_cast<int>(p->lines.size()) ? p->lines[i] : " ");
  }
  const Links links = page_links(game.game_id, page);
  for (int k = 0; k < 3; ++k) {
    form.Labels[2 + k]->set_caption(links.caption[k]);
    // A slot without a link shows nothing, not even the underline of a blank.
    form.Labels[2 + k]->set_visible(links.target[k] != 0);
  }
  form.Labels[5]->set_caption(p->title);
  form.Labels[5]->set_left(centred_title_left(p->title, panel->width()));
  // The page lies over the game's own panels (a question box made after it): they neither
  // show through nor take its clicks while it is up.
  panel->set_covering(true);
  panel->show();
}

void help_follow_link(GameState& game, int link) {
  if (game.overlay_page < 1 || game.overlay_page > 4) return;
  if (link < 2 || link > 4) return;
  const int target = page_links(game.game_id, game.overlay_page).target[link - 2];
  if (target != 0) help_show_page(game, target);
}

void help_close(GameState& game) {
  if (!game.form) return;
  TForm1& form = *game.form;
  game.overlay_page = 0;
  form.Panel1->hide();
  if (game.start_screen_on == 1) {
    form.Edit1->show();
    form.RadioButton1->show();
    form.RadioButton2->show();
    return;
  }
  // The Hold'em and Omaha widgets come back only over a table that shows them.
  const GameEntry* e = game_info(game.game_id);
  if (e && e->table_kind == 1 && game.session_on == 1) {
    draw_text(game, 450, 168, "Tactic", 7, -5, 2);
    draw_text(game, 450, 195, "Tide        Agressive", 7, -5, 2);
    form.TrackBar2->show();
    if (game.tournament_on == 0) {
      for (int i = 1; i <= 4; ++i) form.Stak[i]->show();
      if (e->draw_stake_selector) e->draw_stake_selector(game, 13);
    }
  }
  form.changed();
}

void help_wire(TForm1& form) {
  lay_out_panel(form);
  GameState& game = form.game;
  // The pages each bar's Help items open, in their order; a start-screen item first selects
  // its game (0: the item keeps the game on the table).
  struct Item {
    int page;
    int select_game;
  };
  struct Bar {
    const char* name;
    std::vector<Item> items;
  };
  const Bar bars[] = {
      {"MainMenu1", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"MainMenu8", {{1, 0}, {2, 0}, {4, 0}}},
      {"MainMenu5", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"MainMenu3", {{1, 0}, {2, 0}, {4, 0}}},
      {"MainMenu2", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"MainMenu4", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"MainMenu6", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"MainMenu7", {{1, 0}, {2, 0}, {4, 0}}},
      {"MainMenu9",
       {{1, GAME_HOLDEM},
        {1, GAME_PIQUET},
        {1, GAME_GIN},
        {1, GAME_BEZIQUE},
        {1, GAME_BELA},
        {1, GAME_TERTS},
        {1, GAME_THOUSAND}}},
  };
  for (const Bar& b : bars) {
    plat::MenuBar* bar = nullptr;
    for (plat::MenuBar* m : form.MainMenu)
      if (m && m->name == b.name) bar = m;
    if (!bar) continue;
    for (size_t i = 0; i < b.items.size(); ++i) {
      plat::MenuItem* item = bar->find("Help" + std::to_string(i + 1));
      if (!item) continue;
      const Item it = b.items[i];
      item->on_click = [&game, it] {
        // The start screen's items choose the game whose rules they open.
        if (it.select_game != 0 && game.start_screen_on == 1) game.game_id = it.select_game;
        help_show_page(game, it.page);
      };
    }
  }
  for (int link = 2; link <= 4; ++link)
    form.Labels[link]->on_click = [&game, link] { help_follow_link(game, link); };
  form.Image1->on_click = [&game] { help_close(game); };
}
