// The form's Piquet controls: "Begin the Game", "Open capot", the exchange question with its
// count buttons, and the four refusal labels; and the play-mode items of the menu bar.
#include "table/form.h"
#include "bezique_piquet/piquet_internal.h"

namespace {

// Index i is the button that answers i + 1. piq_wire_form creates the buttons under these names
// and piq_show_panel looks them up by the same array, so both loops depend on its order and
// length.
const char* const kCountNames[7] = {"One", "two", "three", "four", "five", "six", "seven"};
// Top to bottom on the form. The order runs in step with the labels and which arrays in
// piq_wire_form, so a change here has to be made there too.
const char* const kRefusalPanels[4] = {"ref_terz", "RefSet", "RefAll", "AnnAll"};

// Null when there is no form or no control of that name. The helpers below test for it, so the
// flow code can ask for panels without a form.
plat::Control* control(const GameState& game, const char* name) {
  return game.form ? game.form->find(name) : nullptr;
}

void set_visible(const GameState& game, const char* name, bool on) {
  if (plat::Control* c = control(game, name)) c->set_visible(on);
}

bool visible(const GameState& game, const char* name) {
  const plat::Control* c = control(game, name);
  return c && c->visible();
}

plat::Font font(const char* face, int height, plat::Color color = {0, 0, 0}, bool bold = false) {
  plat::Font f;
  f.face = face;
  f.height = height;
  f.color = color;
  f.bold = bold;
  return f;
}

// A control starts hidden. Labels placed inside a panel are shown straight after this, so that
// they appear together with their parent.
template <class T>
T* make(TForm1& form, const std::string& name, plat::Control* parent, int left, int top, int width,
        int height, const std::string& caption) {
  T* c = form.make<T>(name, parent);
  c->set_bounds(left, top, width, height);
  c->set_caption(caption);
  c->hide();
  return c;
}

} // namespace

// Tells from the game state alone whether a panel's click may act now, whatever is on the screen.
// The phases come in pairs because piq_mouse_down adds one to deal_phase on the first table click
// after a step: a stray click turns 1 into 2 or 3 into 4, and the panel has to stay usable.
bool piq_panel_live(const GameState& game, PiqPanel which) {
  if (game.game_id != GAME_PIQUET || game.start_screen_on != 0 || game.session_on == 0 ||
      !piq_true_or_sharper(game) || game.trick_no >= 0)
    return false;
  switch (which) {
  case PiqPanel::BeginGame:
  case PiqPanel::OpenCapot:
    return game.leader == 1 && (game.deal_phase == 1 || game.deal_phase == 2);
  case PiqPanel::Question:
    return game.deal_phase == 3 || game.deal_phase == 4;
  case PiqPanel::Refusals:
    return game.leader == 1 && (game.deal_phase == 10 || game.deal_phase == 11);
  }
  return false;
}

// The exchange question and its count buttons: wide enough for the whole question.
constexpr int kQuestX = 202, kQuestW = 232;

// With the computer as elder, the human may take what it left of the eight talon cards: after an
// exchange of 5, three buttons. A human elder gets five. The clamp keeps the result within the
// seven buttons that exist.
int piq_count_buttons(const GameState& game) {
  int n = game.leader == 0 ? 8 - game.piq_exchange_count[0] : 5;
  if (n < 1) n = 1;
  if (n > 7) n = 7;
  return n;
}

void piq_show_panel(GameState& game, PiqPanel which, bool on, int buttons) {
  switch (which) {
  case PiqPanel::BeginGame:
    set_visible(game, "Begin_game", on);
    break;
  case PiqPanel::OpenCapot:
    if (plat::Control* c = control(game, "Open_capot")) {
      // The colour is chosen only when the panel goes from hidden to shown, so a repeated call
      // leaves a visible panel's colour alone.
      if (on && !c->visible()) {
        // A fresh offer shows in black; an announced capot turns it red.
        plat::Font f = c->font();
        f.color = game.piq_opened_capot ? plat::Color{255, 0, 0} : plat::Color{0, 0, 0};
        c->set_font(f);
      }
      c->set_visible(on);
    }
    break;
  case PiqPanel::Question: {
    set_visible(game, "Quest_how", on);
    // Hiding gives n = 0, so the loop below hides all seven buttons, including those left from a
    // wider offer.
    const int n = on ? (buttons < 1 ? 1 : buttons > 7 ? 7 : buttons) : 0;
    for (int i = 0; i < 7; ++i) {
      plat::Control* b = control(game, kCountNames[i]);
      if (!b) continue;
      if (i < n) {
        // The shown buttons share the width of the question: five are 46 wide each, seven are 33.
        // Whole division leaves a few pixels over at the right.
        const int w = kQuestW / n;
        b->set_bounds(kQuestX + i * w, 238, w, 29);
      }
      b->set_visible(i < n);
    }
    break;
  }
  case PiqPanel::Refusals:
    for (const char* name : kRefusalPanels) set_visible(game, name, on);
    break;
  }
}

bool piq_panel_shown(const GameState& game, PiqPanel which) {
  switch (which) {
  case PiqPanel::BeginGame:
    return visible(game, "Begin_game");
  case PiqPanel::OpenCapot:
    return visible(game, "Open_capot");
  case PiqPanel::Question:
    return visible(game, "Quest_how");
  case PiqPanel::Refusals:
    // The four refusal panels are switched together, so the first one answers for the group.
    return visible(game, "ref_terz");
  }
  return false;
}

void piq_hide_all_panels(GameState& game) {
  for (PiqPanel p :
       {PiqPanel::BeginGame, PiqPanel::OpenCapot, PiqPanel::Question, PiqPanel::Refusals})
    piq_show_panel(game, p, false);
}

// Only hides what the state no longer allows. A panel that has become live still needs its own
// piq_show_panel call.
void piq_sync_panels(GameState& game) {
  for (PiqPanel p :
       {PiqPanel::BeginGame, PiqPanel::OpenCapot, PiqPanel::Question, PiqPanel::Refusals})
    if (!piq_panel_live(game, p)) piq_show_panel(game, p, false);
}

void piq_setcolor(GameState& game, int code) {
  if (game.form) game.form->setcolor(code);
}

void piq_line(GameState& game, int x1, int y1, int x2, int y2) {
  if (game.form) game.form->line_(x1, y1, x2, y2);
}

// Builds the controls once and ties their clicks to the game. The handlers hold a reference to the
// game, so it must outlive the form's controls. Each handler asks piq_panel_live again at the
// click, since the state may have moved on since the panel was shown.
void piq_wire_form(TForm1& form) {
  GameState& game = form.game;
  const plat::Font big = font("Times New Roman", -19, {0, 0, 128}, true);
  auto* begin = make<plat::Panel>(form, "Begin_game", nullptr, 219, 239, 193, 41, "Begin the Game");
  begin->set_font(big);
  begin->set_hand_cursor(true);
  begin->on_click = [&game] {
    if (piq_panel_live(game, PiqPanel::BeginGame)) piq_begin_game(game);
  };
  auto* capot = make<plat::Panel>(form, "Open_capot", nullptr, 219, 198, 193, 41, "Open capot");
  capot->set_font(big);
  capot->set_hand_cursor(true);
  capot->on_click = [&game] {
    if (piq_panel_live(game, PiqPanel::OpenCapot)) piq_open_capot(game);
  };

  auto* quest = make<plat::Panel>(form, "Quest_how", nullptr, kQuestX, 211, kQuestW, 27, "");
  auto* how = make<plat::Label>(form, "How_many", quest, 6, 5, kQuestW - 10, 18,
                                "How many cards do you exchange?");
  how->set_font(font("Arial", -13, {0, 0, 128}, true));
  how->show();
  for (int i = 0; i < 7; ++i) {
    auto* b = make<plat::Panel>(form, kCountNames[i], nullptr, kQuestX + 32 * i, 238, 32, 29,
                                std::to_string(i + 1));
    b->set_font(font("Arial Black", -16, {128, 0, 0}));
    b->set_hand_cursor(true);
    b->on_click = [&game, i] {
      // Only a shown button within the allowed count answers.
      if (piq_panel_live(game, PiqPanel::Question) && piq_panel_shown(game, PiqPanel::Question) &&
          i < piq_count_buttons(game))
        piq_answer_exchange_count(game, i + 1);
    };
  }

  const char* const labels[4][2] = {{"ref_run", "Refuse of run"},
                                    {"Ref_Set", "Refuse of set"},
                                    {"Ref_All", "Refuse of all"},
                                    {"Ann_All", "Announce all "}};
  // The code handed to piq_refusal for each row. The bottom row, which announces everything, sends
  // 0 and the three refusals send 1 to 3.
  const int which[4] = {1, 2, 3, 0};
  for (int k = 0; k < 4; ++k) {
    auto* p = make<plat::Panel>(form, kRefusalPanels[k], nullptr, 227, 190 + 26 * k, 175, 24, "");
    auto* l = make<plat::Label>(form, labels[k][0], p, 4, 2, 167, 20, labels[k][1]);
    l->set_font(font("Arial", -15, {0, 0, 128}, true));
    l->set_hand_cursor(true);
    l->show();
    // Copied into the handler by value, because the which array is gone once this function
    // returns.
    const int w = which[k];
    l->on_click = [&game, w] {
      if (piq_panel_live(game, PiqPanel::Refusals) && piq_panel_shown(game, PiqPanel::Refusals))
        piq_refusal(game, w);
    };
  }

  // Play modes of the Options menu.
  plat::MenuBar* bar = form.MainMenu5;
  // Without a menu bar the rest is skipped, so wiring that doesn't need the menu belongs above
  // this line.
  if (!bar) return;
  const char* const modes[4] = {"TrueGame1", "Demo1", "Test1", "Sharper1"};
  for (int m = 0; m < 4; ++m)
    if (plat::MenuItem* item = bar->find(modes[m])) {
      TForm1* f = &form;
      item->on_click = [f, m] {
        if (f->game.start_screen_on == 1 || f->panel_open()) return;
        // The item's place in the array plus one becomes play_mode, so the array must follow the
        // order of the MODE_ values. Choosing a mode also restarts the partie.
        piq_set_mode(f->game, m + 1);
      };
    }
}
