/*
 * Moves the program between the start screen and a running game, and passes clicks, repaints,
 * resizes and saves on to the current game. What differs between games sits in a GameEntry looked
 * up by game_id, whose optional hooks are tested for null before they are called. A click on the
 * start screen sets game_id and goes through launch_game, which ends in restore_path or
 * fresh_path; leave_table and autosave_on_leave lead back out. The steps share flags in GameState:
 * start_screen_on, session_on, table_closed, overlay_page and game_speed, where 0 means that no
 * game is running. Many steps depend on the order in which these change, above all that saving
 * comes before game_id is reset.
 */
#include "app/shell.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "table/game_table.h"
#include "table/form.h"
#include "app/settings.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/saves.h"
#include "table/services.h"
#include "table/step_guard.h"

namespace {

// The large table's window, as the launch gives it.
constexpr int kLargeWidth = 1000, kLargeHeight = 750;

// The card tables: a game whose repaint is its whole redraw.
bool is_card_table(int id) {
  // An id without an entry counts as no card table, so resize_table then leaves the window's size
  // alone.
  const GameEntry* e = game_info(id);
  return e && !e->full_redraw;
}

// N comes from the array itself, so a plain char pointer does not compile here. Text longer than N
// - 1 bytes is cut and the buffer still ends in a zero; the cut counts bytes, not characters.
template <size_t N> void set_text(char (&buf)[N], const std::string& text) {
  std::snprintf(buf, N, "%s", text.c_str());
}

void notice(const std::string& text, const char* caption) {
  plat::platform().message_box(text, caption, plat::MsgButtons::Ok);
}

// The smallest window that still shows all of what is on view: the game's table, or the start
// screen within 800 x 592.
void fit_window_limit(GameState& game) {
  // Reads start_screen_on and game_id as they stand at the call, so callers change those first.
  const GameEntry* e = game_info(game.game_id);
  game.form->set_min_size(800, game.start_screen_on == 0 && e ? e->min_window_height : 592);
}

// The radio buttons are hidden by the time a game starts, but their checked state still holds the
// choice: RadioButton2 means sound off.
void sound_from_start_screen(GameState& game) {
  game.sound_on = game.form->RadioButton2->checked() ? 0 : 1;
}

// --- leaving a game -----------------------------------------------------------------------

void hide_game_controls(GameState& game) {
  const GameEntry* e = game_info(game.game_id);
  if (e && e->leave) e->leave(game);
}

// The automatic save of the game on the table. Runs at most once per session: the session
// ends with it, so a second way out of the same game (the window closing after "Quit
// Kelvaro") writes nothing more.
void autosave_on_leave(GameState& game) {
  // The name is built from game_id and player_name, the same pair launch_game uses to look for the
  // file, so this must run before either one changes.
  const std::string file = autosave_name(game.game_id, game.player_name);
  erase_rect(game, 0, 595, 0, 796);
  // "Saving game... please wait" only when a file will be written: a guest has none, and a
  // tournament is no cash table: leaving one keeps the cash table's save as it was.
  if (!is_guest_name(game.player_name) && game.tournament_on == 0) {
    draw_picture(game, 768, 282, 230, 0);
    pause(game, 28, 0);
    pause(game, 28, 0);
    if (const GameEntry* e = game_entry(game.game_id)) {
      SaveResult r = write_game_file(game, *e, file);
      if (!r.ok) notice("The game could not be saved to " + file + ".\n" + r.message, "Error");
    }
  }
  // Cleared for a guest, a tournament and a failed write as well, so leaving goes on and the save
  // is not tried again.
  game.session_on = 0;
}

// Steps shared by the three ways out of a game.
void leave_table(GameState& game, bool erase_low_first) {
  TForm1& f = *game.form;
  if (const GameEntry* e = game_info(game.game_id); e && e->stow_controls) e->stow_controls(game);
  hide_game_controls(game);
  // The name boxes belong to the game being left.
  f.Panel6->hide();
  f.Panel7->hide();
  // On the start screen there is no table to erase and no session to save; only the controls and
  // name boxes needed hiding.
  if (game.start_screen_on != 0) return;
  if (erase_low_first) erase_rect(game, 0, 568, 0, 796);
  erase_rect(game, 0, 595, 0, 796);
  // Set before the automatic save, so that a paint_table call during its pauses returns without
  // drawing the table again.
  game.table_closed = 1;
  if (game.session_on == 1) autosave_on_leave(game);
}

// --- launch -----------------------------------------------------------------------------

bool wants_large_window(const GameEntry& e) {
  // A game without this hook stays in the small window; the others decide from the width of the
  // screen, not of the window.
  return e.wants_large_window && e.wants_large_window(plat::platform().screen_width());
}

// Restores the automatic save; false when the reader refused it (the game is untouched).
bool restore_path(GameState& game, const GameEntry& e, const std::string& file) {
  TForm1& f = *game.form;
  // Keeps whole copies of both names, because the defaults below overwrite them before it is known
  // whether the file can be read.
  char old_name[sizeof game.opponent_name], old_name2[sizeof game.opponent_name2];
  std::memcpy(old_name, game.opponent_name, sizeof old_name);
  std::memcpy(old_name2, game.opponent_name2, sizeof old_name2);
  // The defaults go in before the read, so names the reader stores replace them and not the other
  // way round.
  set_text(game.opponent_name2, e.opponent_name2 ? e.opponent_name2 : "Rur ");
  set_text(game.opponent_name, e.opponent_name ? e.opponent_name : "Zod ");
  // Not undone when the file is refused: the fresh start that follows sets the same menu bar again
  // in enter_game.
  if (!e.menu_after_restore) f.use_menu(e.menu_bar);
  SaveResult r = read_game_file(game, e, file);
  if (!r.ok) {
    std::memcpy(game.opponent_name, old_name, sizeof old_name);
    std::memcpy(game.opponent_name2, old_name2, sizeof old_name2);
    // The new game's automatic save would take the refused file's place: a file refused here
    // (one from a wider screen, say) may still read elsewhere, so it is moved aside first.
    const std::string kept = keep_refused_save(file);
    notice("The saved game " + file + " could not be restored.\n" + r.message +
               (kept.empty() ? "" : "\nIt is kept as " + kept + ".") +
               "\nA new game starts instead.",
           "Error");
    // launch_game goes on to fresh_path after this, with launch_declined set just as if the player
    // had turned the offer down.
    return false;
  }
  if (e.menu_after_restore) f.use_menu(e.menu_bar);

  // Must be set before the drawing below, since redraw_game stops early at speed 0. Coming after
  // the read, these values also win over any the file brought.
  game.game_speed = e.start_speed;
  game.session_on = 1;
  game.overlay_page = 0;
  sound_from_start_screen(game);
  if (wants_large_window(e)) use_large_layout(game);
  game.table_closed = 0;
  // exit_current_game leaves this at 2, and redraw_game takes a value above 1 as a request for a
  // new session. Without the reset, the redraw below could start a new session over the restored
  // one.
  game.table_request = 0;
  if (e.after_restore) e.after_restore(game);
  if (e.full_redraw)
    redraw_game(game);
  else if (e.repaint)
    e.repaint(game);
  if (e.show_controls) e.show_controls(game);
  if (e.launched) e.launched(game);
  return true;
}

// Starts the game without a save. The large layout comes first so that the controls and the game's
// own start find the final window size and offsets.
void fresh_path(GameState& game, const GameEntry& e, bool declined) {
  if (wants_large_window(e)) use_large_layout(game);
  if (e.show_controls) e.show_controls(game);
  sound_from_start_screen(game);
  // Holds 1 only while the game's start hooks run, and only if a saved game was offered and then
  // declined or refused. With a guest or no file it is 0.
  game.launch_declined = declined ? 1 : 0;
  for (int& v : game.trick_values) v = 0;
  enter_game(game);
  if (e.launched) e.launched(game);
  game.launch_declined = 0;
}

// The lobby's control tables and grid geometry, from the form layout.
void fill_lobby_tables(GameState& game) {
  // The lookup gives nullptr for a control that is absent or of another kind, so code using these
  // tables has to expect null entries.
  TForm1& f = *game.form;
  auto label = [&](const std::string& name) -> plat::Label* {
    plat::Control* c = f.TournamentsPanel->find(name);
    return c && c->kind() == plat::Kind::Label ? static_cast<plat::Label*>(c) : nullptr;
  };
  for (int e = 0; e < 108; ++e) {
    // The first 100 names are a row and a column, both counted from 1 and joined without a
    // separator; the last eight belong to row 11. So e = 0 gives "11", 37 gives "48", 99 gives
    // "1010", 100 gives "111" and 107 gives "118".
    std::string suffix = e < 100 ? std::to_string(e / 10 + 1) + std::to_string(e % 10 + 1)
                                 : "11" + std::to_string(e - 99);
    game.trn_name_labels[e] = label("PName" + suffix);
    game.trn_chip_labels[e] = label("PScore" + suffix);
  }
  for (int k = 0; k < 18; ++k) {
    game.trn_number_labels[k] = label("Tnumber" + std::to_string(k + 1));
    game.trn_header_labels[k] = label("THeader" + std::to_string(k + 1));
    plat::Control* s = f.TournamentsPanel->find("Shape" + std::to_string(k + 1));
    game.trn_table_shapes[k] =
        s && s->kind() == plat::Kind::Shape ? static_cast<plat::Shape*>(s) : nullptr;
  }
  // The grid's geometry is taken from the first shape and the last chip label; if one is absent,
  // its values stay as they were.
  if (plat::Shape* first = game.trn_table_shapes[0]) {
    game.trn_grid_top = first->top();
    game.trn_frame_height = first->height();
  }
  if (plat::Label* last = game.trn_chip_labels[107])
    game.trn_grid_bottom = last->top() + last->height() + 5;
}

void start_screen_click(GameState& game, int x, int y) {
  TForm1& f = *game.form;
  plat::Platform& p = plat::platform();
  const StartArea* area = start_screen_area(x, y);
  if (area) {
    // Checked before anything changes, so a click on a game that cannot be played leaves game_id
    // and the caption alone.
    if (!game_entry(area->game_id)) {
      notice(std::string(area->caption) +
                 " is not available in this version yet. Please choose another game.",
             "Notice");
      return;
    }
    game.game_id = area->game_id;
    f.set_caption(area->caption);
    if (const GameEntry* e = game_entry(area->game_id); e->chosen) e->chosen(game);
  }
  // Narrower screens ignore the strip; startup_sequence has already set 8 seats for them.
  if (on_table_size_strip(x, y) && p.screen_width() > 999) {
    game.table_seats = table_size_at(x);
    draw_table_size_strip(game);
  }
  if (area) {
    launch_game(game);
    // fresh_path does not clear this flag itself. After an earlier exit it is still 1 during the
    // launch, which keeps paint_table from drawing a game that is only half started.
    game.table_closed = 0;
  }
  if (on_quit_area(x, y)) p.quit();
}

} // namespace

// --- start-up ---------------------------------------------------------------------------

void startup_sequence(GameState& game) {
  TForm1& f = *game.form;
  plat::Platform& p = plat::platform();
  set_text(game.player_name, "Guest");
  set_text(game.opponent_name2, "Guest");
  set_text(game.seat_name, "Guest");
  game.session_on = 0;
  game.trn_clock_start = p.now_seconds();
  fill_lobby_tables(game);
  // launch_game goes past its first steps only at speed 0, so this value marks that no game is
  // running yet.
  game.game_speed = 0;
  game.shown_button = 999;
  // Each game's start-up part: the poker table's default session, Thousand's settings, ...
  for (int id = 1; id <= kGameCount; ++id)
    if (const GameEntry* e = game_info(id); e && e->startup) e->startup(game);
  seed_random(static_cast<long>(p.now_seconds()));
  game.overlay_page = 0;
  // Centres the window: a 1920 x 1080 screen gives left 560 and top 240.
  f.set_bounds((p.screen_width() - 800) / 2, (p.screen_height() - 600) / 2, 800, 592);
  if (p.screen_width() < 1000) game.table_seats = 8;
  // The icon is optional: without the file the window keeps the desktop's default.
  const std::string& dir = f.canvas().picture_dir();
  if (p.file_exists(dir.empty() ? "kng.ico" : dir + "/kng.ico")) f.set_icon("kng.ico");
  f.TrackBar2->set_position(4);
  show_start_screen(game);
  fit_window_limit(game);
}

// --- launch and new game ------------------------------------------------------------------

void use_large_layout(GameState& game) {
  TForm1& f = *game.form;
  plat::Platform& p = plat::platform();
  // Centred with 30 pixels of extra height counted in, which lifts the window by 15: a 1920 x 1080
  // screen gives left 460 and top 150.
  f.set_bounds((p.screen_width() - 1000) / 2, (p.screen_height() - 750 - 30) / 2, 1000, 750);
  game.layout_dy_low = 145;
  game.layout_dy = 70;
  game.layout_dx = 100;
  // These places are the ones launch_game sets for the small window, moved 80 right and 70 down
  // (2, 2 becomes 82, 72). launch_game sets its own first, so this has to run after it.
  f.Panel1->set_left(82);
  f.Panel1->set_top(72);
  f.Panel3->set_left(324);
  f.Panel3->set_top(215);
}

void launch_game(GameState& game) {
  TForm1& f = *game.form;
  f.Edit1->hide();
  f.RadioButton1->hide();
  f.RadioButton2->hide();
  f.Label58->hide();
  f.set_color(kClActiveBorder);
  game.start_screen_on = 0;
  fit_window_limit(game);
  // A speed other than 0 means a game is already running, so only the start screen's controls are
  // put away and nothing is started again.
  if (game.game_speed != 0) return;

  const int id = game.game_id;
  const GameEntry* e = game_entry(id);
  if (!e) return;
  if (!e->keeps_panel_places) {
    f.Panel1->set_left(2);
    f.Panel1->set_top(2);
    f.Panel3->set_left(244);
    f.Panel3->set_top(145);
    for (plat::Panel* panel : {f.Panel6, f.Panel7}) {
      panel->set_left(275);
      panel->set_top(200);
    }
  }
  if (e->fit_to_window) e->fit_to_window(game, 1000);

  const std::string file = autosave_name(id, game.player_name);
  // A guest is not offered a save, even if a file with the matching name exists.
  const bool offered = !is_guest_name(game.player_name) && plat::platform().file_exists(file);
  bool restore = false;
  if (offered)
    restore = plat::platform().message_box(
                  "Previously played game is saved. Would you like to restore this game?", "Offer",
                  plat::MsgButtons::OkCancel) == plat::MsgResult::Ok;
  // restore_path runs only when the player accepts. If it refuses the file, control falls through
  // to the fresh start, so a launch ends in a playable game either way.
  if (restore && restore_path(game, *e, file)) return;
  fresh_path(game, *e, offered);
}

// The launch values are set before the game's own enter hook, which can therefore rely on them and
// on the menu bar being in place.
void enter_game(GameState& game) {
  TForm1& f = *game.form;
  const GameEntry* e = game_entry(game.game_id);
  if (!e) return;
  if (e->launch_values) e->launch_values(game);
  f.use_menu(e->menu_bar);
  if (e->enter) e->enter(game);
  if (e->prompt_after_enter) f.nadp(1);
}

void restart_game(GameState& game) {
  const GameEntry* e = game_entry(game.game_id);
  if (e && e->new_game) e->new_game(game);
}

// --- repaint ------------------------------------------------------------------------------

void redraw_game(GameState& game) {
  const int id = game.game_id;
  const GameEntry* e = game_entry(id);
  game.shown_button = 999;

  // A pending request replaces the redraw: the game starts a new session and nothing else is drawn
  // here. The value is 3 while new_session runs and 0 afterwards, so the next redraw is an
  // ordinary one.
  if (game.table_request > 1 && e && e->new_session) {
    game.table_request = 3;
    e->new_session(game);
    game.table_request = 0;
    return;
  }

  // Runs before the start screen and speed tests, so the layout is brought up to date even when no
  // game is drawn.
  if (const GameEntry* info = game_info(id); info && info->lay_out) info->lay_out(game);

  if (game.start_screen_on == 1) show_start_screen(game);
  if (game.game_speed == 0 || !e) return;

  if (e->fit_to_window) e->fit_to_window(game, 1010);

  // A table with an options page keeps every page over it (the options, help).
  if (game.overlay_page != 0 && e->options_screen) {
    if (game.overlay_page == 5 && e->options_screen) {
      // The options page is drawn with page_code 16, and the old value is put back so that a
      // repaint leaves no trace in the state.
      const int kept = game.page_code;
      game.page_code = 16;
      e->options_screen(game);
      game.page_code = kept;
    }
    return;
  }
  if (e->full_redraw) erase_rect(game, 0, 581, 0, 796);
  if (e->repaint) e->repaint(game);
}

void paint_table(GameState& game) {
  // With the table closed only the start screen is repainted, and only when no overlay page is
  // open over it.
  if (game.table_closed != 0) {
    if (game.start_screen_on == 1 && game.overlay_page == 0) show_start_screen(game);
    return;
  }
  const GameEntry* info = game_info(game.game_id);
  if (!info) return;
  // Card tables draw themselves whole in their repaint hook, so they skip the layout pass, the
  // erase and the painted hook used below.
  if (!info->full_redraw) {
    const GameEntry* e = game_entry(game.game_id);
    if (e && e->repaint) e->repaint(game);
    return;
  }
  redraw_game(game);
  if (info->painted) info->painted(game);
}

void resize_table(GameState& game) {
  TForm1& f = *game.form;
  plat::Platform& p = plat::platform();
  // The block below is for screens wider than 1050 or higher than 800: 1024 x 768 skips it, 1280 x
  // 720 enters by its width. Its last test lets in either no entry or one with a resized hook,
  // which is why the hook can be called there without another check.
  const GameEntry* e = game_info(game.game_id);
  // Before a game is chosen the window follows the start screen's own sizes.
  if ((p.screen_width() > 1050 || p.screen_height() > 800) && (!e || e->resized)) {
    // A table seating the fifth column keeps the window that holds it: made smaller, the
    // small table would leave those seats outside.
    if (e && e->needs_large_table && game.table_closed == 0 && e->needs_large_table(game) &&
        (f.width() < kLargeWidth || f.height() < kLargeHeight))
      f.set_bounds(f.left(), f.top(), std::max(f.width(), kLargeWidth),
                   std::max(f.height(), kLargeHeight));
    // Read after the window may have been enlarged above, so the game is laid out for the size it
    // really has.
    game.laid_width = f.width();
    game.laid_height = f.height();
    const bool changed =
        game.laid_width != game.prev_laid_width || game.laid_height != game.prev_laid_height;
    if (e)
      e->resized(game, game.table_closed == 0 && changed && game.laid_width != 0 &&
                           game.laid_height != 0);
  }
  // Puts a card table in play back to 800 wide. The limit of 830 lies above that width, so the
  // resize made here does not meet the condition again.
  if (f.width() > 830 && is_card_table(game.game_id) && game.session_on == 1)
    f.set_bounds((p.screen_width() - 800) / 2, 0, 800, 585);
}

// --- the mouse ----------------------------------------------------------------------------

void dispatch_click(GameState& game, int x, int y) {
  TForm1& f = *game.form;
  // Every game alike: a click that comes while a step waits in a pause is dropped.
  if (game.table_step_running) return;
  if (f.panel_open()) return;
  // Table clicks wait while a help page is up.
  if (game.overlay_page >= 1 && game.overlay_page <= 4 && f.Panel1->visible()) return;
  if (game.start_screen_on == 1) {
    // The guard lives until the end of this block and so covers a whole launch; clicks arriving
    // meanwhile are dropped by the first test.
    const StepGuard step(game.table_step_running);
    start_screen_click(game, x, y);
    return;
  }
  const GameEntry* e = game_entry(game.game_id);
  if (!e) return;
  if (game.overlay_page == 5 && e->options_click) {
    const StepGuard step(game.table_step_running);
    // The same screen width limit as for the table size strip, so both places offer the same
    // largest table.
    const int max_seats = plat::platform().screen_width() > 999 ? 10 : 8;
    if (e->options_click) e->options_click(game, x, y + 10, max_seats);
    return;
  }
  table_click(game, x, y);
}

// --- saves and leaving ----------------------------------------------------------------------

void open_name_panel(GameState& game, bool restore) {
  TForm1& f = *game.form;
  if (game.tournament_on == 1) {
    notice(restore ? "Restore option isn't available in tournaments. Play tournaments without "
                     "pauses."
                   : "Save option isn't available in tournaments. Play tournaments without "
                     "pauses.",
           "Notice");
    return;
  }
  if (game.start_screen_on == 1 || f.panel_open()) return;
  plat::Panel* panel = restore ? f.Panel6 : f.Panel7;
  // Centres the panel in the current window and lifts it by 30: a panel 200 high in a window 592
  // high gets top 166.
  panel->set_left((f.width() - panel->width()) / 2);
  panel->set_top((f.height() - panel->height()) / 2 - 30);
  panel->show();
  (restore ? f.Edit4 : f.Edit3)->focus_and_select();
}

namespace {

// Compared without case: on some file systems the two names are one file.
bool is_reserved_save(const GameEntry& e, const std::string& file) {
  if (!e.reserved_save_name) return false;
  const std::string reserved = std::string(e.reserved_save_name) + ".mmr";
  // Giving both ends makes names of different length unequal without reading past the shorter one.
  // The casts are needed because tolower is undefined for negative char values, which bytes above
  // 127 can be.
  return std::equal(file.begin(), file.end(), reserved.begin(), reserved.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

} // namespace

void named_save(GameState& game) {
  TForm1& f = *game.form;
  std::string file, why;
  // A rejected name returns before the panel is hidden, so the player can correct it in place. The
  // same holds for a reserved name below.
  if (!named_save_file(f.Edit3->text(), file, why)) {
    notice(why, "Error");
    return;
  }
  const GameEntry* e = game_entry(game.game_id);
  if (e && is_reserved_save(*e, file)) {
    notice(std::string("The name ") + e->reserved_save_name +
               " is taken by the game's own checkpoint file. Please choose another name.",
           "Error");
    return;
  }
  f.Panel7->hide();
  if (!e || game.start_screen_on == 1 || game.game_speed == 0) return;
  SaveResult r = write_game_file(game, *e, file);
  if (!r.ok) notice("The game could not be saved to " + file + ".\n" + r.message, "Error");
}

void named_restore(GameState& game) {
  TForm1& f = *game.form;
  std::string file, why;
  if (!named_save_file(f.Edit4->text(), file, why, 1)) {
    notice(why, "Error");
    return;
  }
  // Closed before the file is looked for, so after a missing or refused file the player has to
  // open the panel again.
  f.Panel6->hide();
  const GameEntry* e = game_entry(game.game_id);
  if (!e || game.start_screen_on == 1 || game.game_speed == 0) return;
  // A mistyped name must not look like a restore that worked.
  if (!plat::platform().file_exists(file)) {
    notice("File don't exist", "Not found");
    return;
  }
  // Reads into the running game. Unlike in restore_path, a refused file stays where it is, because
  // no new game starts and no automatic save replaces it here.
  SaveResult r = read_game_file(game, *e, file);
  if (!r.ok) {
    notice("The game could not be restored from " + file + ".\n" + r.message, "Error");
    return;
  }
  // redraw_game calls the repaint hook itself. Other tables are repainted only if their entry asks
  // for it.
  if (e->full_redraw)
    redraw_game(game);
  else if (e->repaint_after_restore && e->repaint)
    e->repaint(game);
}

void close_program(GameState& game) {
  leave_table(game, true);
  // Comes after leave_table, so the automatic save still sees the speed the game was played at.
  game.game_speed = 0;
  plat::platform().quit();
}

void exit_current_game(GameState& game) {
  TForm1& f = *game.form;
  plat::Platform& p = plat::platform();
  if (game.start_screen_on == 1) {
    p.quit();
    return;
  }
  // Has to come before game_id is reset below, or the automatic save would be written under
  // another game's name.
  leave_table(game, false);
  f.set_caption("Kelvaro");
  // Takes back the offsets of use_large_layout, so the next game starts from the small layout
  // unless it asks for the large one.
  game.layout_dy_low = game.layout_dy = game.layout_dx = 0;
  f.set_bounds((p.screen_width() - 800) / 2, (p.screen_height() - 600) / 2, 800, 592);
  game.table_request = 2;
  game.game_id = GAME_HOLDEM;
  game.session_on = 0;
  erase_rect(game, 0, 595, 0, 796);
  game.aux_code = 1;
  show_start_screen(game);
  fit_window_limit(game);
  // Without this launch_game would take the next chosen game for one already running and return
  // early.
  game.game_speed = 0;
  for (int& v : game.last_action) v = -1;
  for (int& v : game.to_act) v = 0;
}

void quit_program(GameState& game) {
  TForm1& f = *game.form;
  hide_game_controls(game);
  // Kept because the flag is cleared on the next line, while the save below must still know
  // whether a game was on the table.
  const bool was_start_screen = game.start_screen_on == 1;
  game.start_screen_on = 0;
  f.Edit1->hide();
  f.RadioButton1->hide();
  f.RadioButton2->hide();
  f.Label58->hide();
  f.TrackBar1->hide();
  f.TrackBar2->hide();
  for (int i = 1; i <= 4; ++i) f.Stak[i]->hide();
  if (!was_start_screen && game.session_on == 1) autosave_on_leave(game);
  plat::platform().quit();
}

// --- small commands -------------------------------------------------------------------------

void speed_up(GameState& game) {
  if (game.start_screen_on == 1) return;
  game.game_speed = faster_speed(game.game_speed);
  draw_picture(game, 747, 0, 0, 0);
}

void speed_down(GameState& game) {
  if (game.start_screen_on == 1) return;
  game.game_speed = slower_speed(game.game_speed);
  const GameEntry* e = game_info(game.game_id);
  if (e && e->draw_speed_marks) e->draw_speed_marks(game);
  draw_picture(game, 747, 0, 0, 0);
}

void toggle_sound(GameState& game) {
  if (game.start_screen_on == 1) return;
  // A value other than 1 switches the sound on, so the result is always 0 or 1.
  const int on = game.sound_on == 1 ? 0 : 1;
  game.sound_on = on;
  game.sound_result = on;
  const GameEntry* e = game_info(game.game_id);
  if (e && e->draw_sound_mark) e->draw_sound_mark(game, on != 0);
}

void set_player_name(GameState& game, const std::string& text) {
  // The short form goes into the automatic save's name, so players whose names start with the same
  // 7 letters share a file: "Alexandra" and "Alexandre" both become "Alexand". The seat keeps up
  // to 16.
  set_text(game.player_name, utf8_prefix(text, 7));
  set_text(game.seat_name, utf8_prefix(text, 16));
}

void open_setup(GameState& game) {
  TForm1& f = *game.form;
  if (game.start_screen_on == 1 || f.panel_open()) return;
  const GameEntry* e = game_entry(game.game_id);
  // Without an options screen the overlay would block the table for good.
  if (!e || !e->options_screen) return;
  f.Panel1->hide();
  // From here dispatch_click sends clicks to the options_click hook, if there is one, and
  // redraw_game draws the options instead of the table.
  game.overlay_page = 5;
  game.page_code = 16;
  if (e->stow_controls) e->stow_controls(game);
  e->options_screen(game);
  game.page_code = 0;
}

void open_mail_link() {
  // Without a mail program the click would otherwise do nothing at all.
  if (!plat::platform().open_url(std::string("mailto:") + kContactMail))
    notice(std::string("No mail program could be opened. Please write to ") + kContactMail + ".",
           "Notice");
}
