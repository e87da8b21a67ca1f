/*
 * Builds the main window's controls and menu bars, then turns their events into calls on the
 * shell, which work on the one game state the form holds by reference. The constructor creates the
 * widgets first, lets the registered games fill their bars, and only then wires events, because
 * wiring looks menu items up by name. Most handlers hold no logic of their own and pass the state
 * straight to a shell function. Games must be registered before a form is built, since their menu
 * and wiring hooks are run here, during construction.
 */
#include "table/form.h"

#include <string>

#include "table/game_table.h"
#include "app/shell.h"
#include "help/help.h"
#include "table/draw.h"
#include "table/menus.h"
#include "table/step_guard.h"
#include "platform/platform.h"
#include "state/game_state.h"

// The main program assigns this only after the constructor has returned and clears it before the
// form is destroyed, so a hook called during construction must work with what it is handed
// instead.
TForm1* Form1 = nullptr;

namespace {

// Hands the control back with its own type, so that making, placing and storing it fit in one
// expression. An empty caption is not applied, which leaves the control's present one.
template <class T>
T* place(T* c, int left, int top, int width, int height, const std::string& caption = {}) {
  c->set_bounds(left, top, width, height);
  if (!caption.empty()) c->set_caption(caption);
  return c;
}

} // namespace

TForm1::TForm1(GameState& g) : plat::Form("Form1"), game(g) {
  // Set before anything is built, so code called further down that reaches the form through the
  // state finds this one. A control can be used only after its own build step has run.
  game.form = this;
  set_caption("Kelvaro");
  set_bounds(299, 180, 855, 650);
  set_color(kClGreen);
  set_font(make_font("System", -13));

  // Later controls lie over earlier ones: the table's widgets first, then the lobby, the help
  // panel and the small panels that open over everything.
  build_start_widgets();
  build_poker_widgets();
  build_lobby();
  Panel1 = make<plat::Panel>("Panel1");
  Panel1->set_bounds(0, 0, 791, 527);
  Panel1->set_color(kClCream);
  Panel1->hide();
  // The array is filled from 1 to match the numbers in the control names; element 0 is not set
  // here.
  for (int i = 1; i <= 28; ++i) Labels[i] = make<plat::Label>("Label" + std::to_string(i), Panel1);
  Image1 = make<plat::Image>("Image1", Panel1);
  build_panels();
  build_menus();
  wire_events();

  set_redraw_handler(redraw_game);
  game.bar_redraw_mark = 75;
  game.bet_widgets_off = 117;

  // Each game wires its own menu items and panels.
  for (int id = 1; id <= kGameCount; ++id)
    if (const GameEntry* e = game_entry(id); e && e->wire_menu) e->wire_menu(*this);

  help_wire(*this);
}

// The state may point to another form by now, and that pointer has to survive; only a pointer to
// this form would be left dangling.
TForm1::~TForm1() {
  if (game.form == this) game.form = nullptr;
}

void TForm1::build_panels() {
  // About.
  Panel3 = place(make<plat::Panel>("Panel3"), 255, 230, 316, 230);
  Panel3->hide();
  // The about box and the name boxes lie over the table: a game's panel beneath neither shows
  // through nor takes the click meant for them.
  Panel3->set_covering(true);
  AboutTitle = place(make<plat::Label>("AboutTitle", Panel3), 2, 2, 312, 20, "  About");
  // The label serves as the title bar: a fixed width of 312 in a panel 316 wide, and opaque so
  // that its blue ground is painted behind the white text.
  AboutTitle->auto_size = false;
  AboutTitle->set_transparent(false);
  AboutTitle->set_color({0, 0, 128});
  AboutTitle->set_font(make_font("Arial", -13, {255, 255, 255}, true));
  AboutIcon = place(make<plat::Image>("AboutIcon", Panel3), 24, 40, 32, 32);
  AboutIcon->picture = "kng.ico";
  ProductName = place(make<plat::Label>("ProductName", Panel3), 80, 36, 200, 28, "Kelvaro");
  ProductName->set_font(make_font("Times New Roman", -24, {0, 0, 128}, true));
  Version = place(make<plat::Label>("Version", Panel3), 82, 68, 200, 18, "Version 7.1");
  Version->set_font(make_font("Arial", -13));
  Greeting = place(make<plat::Label>("Greeting", Panel3), 24, 100, 270, 70,
                   "Nine card games on one green table.\nThank you for playing, "
                   "and good cards to you!");
  Greeting->set_font(make_font("Arial", -13));
  OKButton = place(make<plat::Button>("OKButton", Panel3), 120, 186, 75, 25, "OK");

  // Restore and Save: a name box with two buttons.
  auto name_panel = [&](const char* name, int height, plat::Label*& l1, plat::Label*& l2,
                        plat::Edit*& edit, const char* edit_name, plat::Button*& ok,
                        const char* ok_name, const char* ok_caption, plat::Button*& cancel,
                        const char* cancel_name) {
    // The text box and buttons are placed from the bottom edge, so one layout serves both heights:
    // at 77 the box is at y 46 and the buttons at 44, at 74 they are at 43 and 41. The pointers
    // come in by reference because the form's own members are filled here.
    auto* p = place(make<plat::Panel>(name), 308, 200, 225, height);
    p->hide();
    p->set_covering(true);
    l1 = place(make<plat::Label>(std::string(name) + "Label1", p), 8, 4, 150, 16,
               "Please enter file name");
    l2 = place(make<plat::Label>(std::string(name) + "Label2", p), 8, 20, 150, 16,
               "( 3 - 8 symbols )");
    edit = place(make<plat::Edit>(edit_name, p), 8, height - 31, 92, 21);
    edit->set_text("Myhand1");
    ok = place(make<plat::Button>(ok_name, p), 106, height - 33, 56, 25, ok_caption);
    cancel = place(make<plat::Button>(cancel_name, p), 164, height - 33, 56, 25, "Cancel");
    return p;
  };
  // The numbers do not run in pairs: restoring uses Panel6, Edit4, Button5 and, to cancel,
  // Button7; saving uses Panel7, Edit3, Button6 and Button8. The handlers further down rely on
  // this pairing.
  Panel6 = name_panel("Panel6", 77, RestoreLabel1, RestoreLabel2, Edit4, "Edit4", Button5,
                      "Button5", "Restore", Button7, "Button7");
  Panel7 = name_panel("Panel7", 74, SaveLabel1, SaveLabel2, Edit3, "Edit3", Button6, "Button6",
                      "Save", Button8, "Button8");
}

void TForm1::build_start_widgets() {
  Edit1 = place(make<plat::Edit>("Edit1"), 249, 443, 117, 20);
  Edit1->set_font(make_font("Times New Roman", -12));
  Edit1->set_text("Guest");
  const plat::Font radio = make_font("Times New Roman", -16, kClYellow, true);
  RadioButton1 = place(make<plat::RadioButton>("RadioButton1"), 250, 389, 50, 20, "On");
  RadioButton1->set_font(radio);
  RadioButton1->set_transparent(true);
  RadioButton2 = place(make<plat::RadioButton>("RadioButton2"), 309, 389, 50, 20, "Off");
  RadioButton2->set_font(radio);
  RadioButton2->set_transparent(true);
  // Off is the starting choice. The click handlers set both buttons, so one is on whenever the
  // other is off.
  RadioButton2->set_checked(true);
  Label58 = place(make<plat::Label>("Label58"), 451, 443, 96, 20, "Send e-mail");
  Label58->auto_size = false;
  Label58->set_font(make_font("Arial", -16, kClYellow, true, true, true));
  Label58->set_transparent(true);
}

void TForm1::build_poker_widgets() {
  TrackBar1 = place(make<plat::TrackBar>("TrackBar1"), 0, 0, 200, 12);
  TrackBar1->set_max(3500);
  TrackBar1->set_min(40);
  TrackBar1->hide();
  TrackBar2 = place(make<plat::TrackBar>("TrackBar2"), 0, 0, 100, 12);
  TrackBar2->set_position(10);
  TrackBar2->hide();
  // The empty first text lets the index match the button number, 1 to 4.
  const char* stakes[] = {"", "20", "40", "100", "200"};
  for (int i = 1; i <= 4; ++i) {
    Stak[i] = place(make<plat::Button>("Stak" + std::to_string(i)), 0, 0, 29, 20, stakes[i]);
    Stak[i]->hide();
  }
  // Second names for the same four buttons, not further controls.
  Stak1 = Stak[1];
  Stak2 = Stak[2];
  Stak3 = Stak[3];
  Stak4 = Stak[4];
}

void TForm1::build_lobby() {
  TournamentsPanel = place(make<plat::Panel>("TournamentsPanel"), 0, 0, 801, 590);
  TournamentsPanel->hide();
  plat::Panel* lobby = TournamentsPanel;
  Label41 = place(make<plat::Label>("Label41", lobby), 270, 10, 300, 24);
  Label41->set_font(make_font("Times New Roman", -20, {0, 0, 128}, true));

  Panel8 = place(make<plat::Panel>("Panel8", lobby), 5, 48, 150, 125);
  const char* captions[] = {
      "Entrants:  ", "Remaining:  ", "Level:  ", "Largest:  ", "Average:  ", "Smallest:  "};
  // Holds the addresses of the members, so the loop can store each new label in its own field. The
  // three arrays must stay in the same order, or a value would stand beside the wrong caption.
  plat::Label** values[] = {&entr_, &rema_, &leve_, &larg_, &aver_, &smal_};
  const char* value_names[] = {"entr_", "rema_", "leve_", "larg_", "aver_", "smal_"};
  for (int i = 0; i < 6; ++i) {
    place(make<plat::Label>(std::string("Caption_") + value_names[i], Panel8), 6, 6 + 19 * i, 75,
          16, captions[i]);
    *values[i] = place(make<plat::Label>(value_names[i], Panel8), 84, 6 + 19 * i, 60, 16, "0");
  }
  // Takes the seventh row of the same spacing, 6 + 19 * 6 = 120, but has no caption and starts
  // hidden.
  vseg_ = place(make<plat::Label>("vseg_", Panel8), 84, 120, 60, 16, "0");
  vseg_->hide();

  Panel10 = place(make<plat::Panel>("Panel10", lobby), 5, 178, 150, 378);
  ListBox1 = place(make<plat::ListBox>("ListBox1", Panel10), 3, 3, 144, 314);
  Panel9 = place(make<plat::Panel>("Panel9", lobby), 158, 48, 163, 509);
  ListBox2 = place(make<plat::ListBox>("ListBox2", Panel9), 3, 3, 156, 475);
  Button4 = place(make<plat::Button>("Button4", lobby), 328, 551, 90, 25, "Return");

  // The grid: a frame, caption and header per table, a name and a chip label per entrant.
  // trn_start lays them out for each tournament; these are their design places.
  const plat::Font small = make_font("Arial", -11);
  for (int k = 0; k < 18; ++k) {
    // Five tables to a row. For k = 7 the column is 2 and the row 1, giving left 520 and top 170;
    // its controls are named with 8, as the names count from 1.
    int left = 340 + (k % 5) * 90, top = 40 + (k / 5) * 130;
    auto* shape =
        place(make<plat::Shape>("Shape" + std::to_string(k + 1), lobby), left + 16, top, 85, 180);
    shape->brush_clear = true;
    shape->pen = {255, 255, 255};
    auto* number = place(make<plat::Label>("Tnumber" + std::to_string(k + 1), lobby), left, top + 1,
                         14, 14, std::to_string(k + 1));
    number->set_font(small);
    auto* header = place(make<plat::Label>("THeader" + std::to_string(k + 1), lobby), left + 21,
                         top + 12, 80, 14, "Player      Chips");
    header->set_font(small);
  }
  for (int e = 0; e < 108; ++e) {
    // The name is the table number followed by the seat number, both from 1 and ten seats to a
    // table: entrant 0 gives 11, entrant 9 gives 110, entrant 99 gives 1010. The last eight sit at
    // table 11, so entrant 100 gives 111 and entrant 107 gives 118. No two entrants share a
    // suffix, since a table has no eleventh seat. Code that finds these labels by name must build
    // it in the same way.
    std::string suffix = e < 100 ? std::to_string(e / 10 + 1) + std::to_string(e % 10 + 1)
                                 : "11" + std::to_string(e - 99);
    int top = e < 100 ? 66 + 15 * (e % 10) : 445 + 15 * (e - 100);
    int left = 361 + (e / 10 % 5) * 90;
    place(make<plat::Label>("PName" + suffix, lobby), left, top, 55, 15)->set_font(small);
    place(make<plat::Label>("PScore" + suffix, lobby), left + 56, top, 40, 15)->set_font(small);
  }
}

void TForm1::build_menus() {
  // All the bars must exist before the games are asked to fill theirs, because a game's bar is
  // found by comparing names.
  for (int i = 1; i <= 9; ++i) MainMenu[i] = make_menu_bar("MainMenu" + std::to_string(i));
  MainMenu1 = MainMenu[1];
  MainMenu2 = MainMenu[2];
  MainMenu3 = MainMenu[3];
  MainMenu4 = MainMenu[4];
  MainMenu5 = MainMenu[5];
  MainMenu6 = MainMenu[6];
  MainMenu7 = MainMenu[7];
  MainMenu8 = MainMenu[8];
  MainMenu9 = MainMenu[9];

  // Each game fills its own bar; games sharing a bar (Hold'em and Omaha) fill it once.
  for (int id = 1; id <= kGameCount; ++id) {
    const GameEntry* e = game_info(id);
    if (!e || !e->build_menu || !e->menu_bar) continue;
    // Looks back for a lower id that names the same bar and can fill it. The lowest such id does
    // the filling and later ones are passed over, otherwise the shared bar would hold its items
    // twice. Names are compared as strings, since equal names need not share a pointer.
    bool filled = false;
    for (int other = 1; other < id; ++other)
      if (const GameEntry* o = game_info(other);
          o && o->menu_bar && o->build_menu && std::string(o->menu_bar) == e->menu_bar)
        filled = true;
    if (filled) continue;
    for (int i = 1; i <= 9; ++i)
      if (MainMenu[i]->name == e->menu_bar) e->build_menu(*MainMenu[i]);
  }
  // These items are looked up only now because the bar's owner adds them in the loop above.
  TournamentStart1 = MainMenu1->find("TournamentStart1");
  ShowTournamentLobby1 = MainMenu1->find("ShowTournamentLobby1");

  // This bar is filled by hand here. Its quit item carries the same name as in the other bars, so
  // the common wiring picks it up as well.
  plat::MenuItem* start_game = MainMenu9->add("Game", "Game");
  start_game->add("QuitKelvaro1", "Quit Kelvaro", "Ctrl+F10");
  add_help_menu(*MainMenu9,
                {"Rules of the game Poker", "Rules of card game Piquet", "Gin Rummy Rules",
                 "Bezique Rules", "Bela rules", "Terts rules", "Thousand rules"});

  set_menu(MainMenu1);
}

void TForm1::wire_events() {
  on_activate = [this] { FormActivate(); };
  on_close = [this] { FormClose(); };
  on_mouse_down = [this](int x, int y) { FormMouseDown(x, y); };
  on_paint = [this] { FormPaint(); };
  on_resize = [this] { FormResize(); };
  on_key_down = [this](int key) { FormKeyDown(key); };

  OKButton->on_click = [this] { OKButtonClick(); };
  Button5->on_click = [this] { Button5Click(); };
  Button7->on_click = [this] { Button7Click(); };
  Button6->on_click = [this] { Button6Click(); };
  Button8->on_click = [this] { Button8Click(); };
  Edit3->on_key_up = [this](int key) { Edit3KeyUp(key); };
  Edit4->on_key_up = [this](int key) { Edit4KeyUp(key); };
  Edit1->on_change = [this] { Edit1Change(); };
  RadioButton1->on_click = [this] { RadioButton1Click(); };
  RadioButton2->on_click = [this] { RadioButton2Click(); };
  Label58->on_click = [this] { Label58Click(); };
  Label58->on_mouse_move = [this](int, int) { Label58MouseMove(); };
  Label58->on_mouse_leave = [this] { Label58MouseLeave(); };
  Button4->on_click = [this] { TournamentsPanel->hide(); };

  // A bar without the named item is passed over, so the same list can be offered to every bar
  // whatever its game put there.
  auto wire = [](plat::MenuBar* bar, const char* item, std::function<void()> fn) {
    if (plat::MenuItem* m = bar->find(item)) m->on_click = std::move(fn);
  };
  for (int i = 1; i <= 9; ++i) {
    plat::MenuBar* bar = MainMenu[i];
    wire(bar, "Newgame1", [this] { Newgame1Click(); });
    wire(bar, "Restore1", [this] { Restore1Click(); });
    wire(bar, "Save1", [this] { Save1Click(); });
    wire(bar, "Quit1", [this] { Quit1Click(); });
    wire(bar, "QuitKelvaro1", [this] { QuitKelvaro1Click(); });
    wire(bar, "Speedup1", [this] { Speedup1Click(); });
    wire(bar, "Speeddown1", [this] { Speeddown1Click(); });
    wire(bar, "Sound1", [this] { Sound1Click(); });
    wire(bar, "About1", [this] { About1Click(); });
  }
  // "Setup" of the poker bars is the shell's; the other games wire their own.
  wire(MainMenu1, "Setup1", [this] { Setup1Click(); });
  wire(MainMenu8, "Setup1", [this] { Setup1Click(); });
}

// A null or unknown name leaves the present bar in place.
void TForm1::use_menu(const char* bar_name) {
  if (!bar_name) return;
  for (int i = 1; i <= 9; ++i)
    if (MainMenu[i]->name == bar_name) {
      set_menu(MainMenu[i]);
      return;
    }
}

// Counts only the about box and the two name boxes. An open help page or the tournament lobby does
// not hold back a new game.
bool TForm1::panel_open() const {
  return Panel3->visible() || Panel6->visible() || Panel7->visible();
}

// --- handlers --------------------------------------------------------------------------

void TForm1::FormActivate() {
  // Runs once, at the form's first showing.
  if (activated_) return;
  // Set before the sequence runs, so an activation that arrives while it is still working returns
  // at once and does not start it again.
  activated_ = true;
  startup_sequence(game);
}

void TForm1::FormClose() {
  close_program(game);
}
void TForm1::FormMouseDown(int x, int y) {
  dispatch_click(game, x, y);
}
void TForm1::FormPaint() {
  paint_table(game);
}
void TForm1::FormResize() {
  resize_table(game);
}

void TForm1::FormKeyDown(int key) {
  if (key != 27) return;
  // Esc closes what lies over the table, the uppermost first, as its own button would.
  if (Panel3->visible())
    OKButtonClick();
  else if (Panel7->visible())
    Button8Click();
  else if (Panel6->visible())
    Button7Click();
  else if (Panel1->visible() && game.overlay_page >= 1 && game.overlay_page <= 4)
    help_close(game);
}

void TForm1::Newgame1Click() {
  // The running flag is tested before the guard is given that same flag, so a second request made
  // during a table step is dropped, not queued.
  if (game.start_screen_on == 1 || panel_open() || game.table_step_running) return;
  const StepGuard step(game.table_step_running);
  const GameEntry* e = game_entry(game.game_id);
  // The tournament must be restarted before the table. A game with no entry or no such hook goes
  // straight to the ordinary restart.
  if (game.tournament_on == 1 && e && e->tournament_restart) e->tournament_restart(game);
  restart_game(game);
}

void TForm1::Save1Click() {
  open_name_panel(game, false);
}
void TForm1::Restore1Click() {
  open_name_panel(game, true);
}

void TForm1::Button6Click() {
  named_save(game);
}
void TForm1::Edit3KeyUp(int key) {
  // Enter calls the same function as the Save button, so both ways of confirming follow one path.
  if (key == 13) named_save(game);
  if (key == 27) Panel7->hide(); // Esc, as the Cancel button
}
void TForm1::Button8Click() {
  Panel7->hide();
}
void TForm1::Button5Click() {
  named_restore(game);
}
void TForm1::Edit4KeyUp(int key) {
  if (key == 13) named_restore(game);
  if (key == 27) Panel6->hide(); // Esc, as the Cancel button
}
void TForm1::Button7Click() {
  Panel6->hide();
}

void TForm1::Quit1Click() {
  exit_current_game(game);
}
void TForm1::QuitKelvaro1Click() {
  quit_program(game);
}

void TForm1::Speedup1Click() {
  speed_up(game);
}
void TForm1::Speeddown1Click() {
  speed_down(game);
}
void TForm1::Sound1Click() {
  toggle_sound(game);
}

void TForm1::RadioButton1Click() {
  RadioButton1->set_checked(true);
  RadioButton2->set_checked(false);
}
void TForm1::RadioButton2Click() {
  RadioButton2->set_checked(true);
  RadioButton1->set_checked(false);
}

void TForm1::Edit1Change() {
  set_player_name(game, Edit1->text());
}

void TForm1::About1Click() {
  // The box is centred over the start screen or an overlay page, and otherwise moved 110 left and
  // 2 up. With the form at 855 by 650 and the box at 316 by 230, that is 269, 210 centred and 159,
  // 208 over a table. The place is worked out at each opening, so it follows a resized window.
  bool centred = game.overlay_page != 0 || game.start_screen_on == 1;
  int left = (width() - Panel3->width()) / 2, top = (height() - Panel3->height()) / 2;
  if (!centred) {
    left -= 110;
    top -= 2;
  }
  Panel3->set_left(left);
  Panel3->set_top(top);
  Panel3->show();
}
void TForm1::OKButtonClick() {
  Panel3->hide();
}

void TForm1::Setup1Click() {
  open_setup(game);
}

void TForm1::Label58Click() {
  open_mail_link();
}
void TForm1::Label58MouseMove() {
  // Works on a copy of the font and changes only the colour, which keeps the size and style given
  // when the label was built.
  plat::Font f = Label58->font();
  f.color = kClRed;
  Label58->set_font(f);
  Label58->set_hand_cursor(true);
}
void TForm1::Label58MouseLeave() {
  plat::Font f = Label58->font();
  // Must match the colour set in build_start_widgets, or the label would not return to its first
  // look after the pointer leaves.
  f.color = kClYellow;
  Label58->set_font(f);
}
