// The main form: every control the shell and the games work with, and its handlers.
#pragma once
#include "platform/controls.h"

struct GameState;

// The form's colours.
inline constexpr plat::Color kClGreen{0, 128, 0};
inline constexpr plat::Color kClActiveBorder{180, 180, 180};
inline constexpr plat::Color kClCream{255, 251, 240};
inline constexpr plat::Color kClYellow{255, 255, 0};
inline constexpr plat::Color kClRed{255, 0, 0};

// A control's font: a face, a height (negative: in pixels), a colour and its styles.
inline plat::Font make_font(const char* face, int height, plat::Color color = {0, 0, 0},
                            bool bold = false, bool italic = false, bool underline = false) {
  plat::Font f;
  f.face = face;
  f.height = height;
  f.color = color;
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  return f;
}

class TForm1 : public plat::Form {
public:
  explicit TForm1(GameState& game);
  ~TForm1() override;

  GameState& game;

  // --- components --------------------------------------------------------------------
  plat::Panel* Panel1 = nullptr; // help pages
  plat::Label* Labels[29] = {};  // Label1..Label28 of the help panel (index = number)
  plat::Image* Image1 = nullptr;
  plat::Panel* Panel3 = nullptr; // About
  plat::Label* AboutTitle = nullptr;
  plat::Image* AboutIcon = nullptr;
  plat::Label* ProductName = nullptr;
  plat::Label* Version = nullptr;
  plat::Label* Greeting = nullptr;
  plat::Button* OKButton = nullptr;
  plat::Panel* Panel6 = nullptr; // Restore
  plat::Label* RestoreLabel1 = nullptr;
  plat::Label* RestoreLabel2 = nullptr;
  plat::Edit* Edit4 = nullptr;
  plat::Button* Button5 = nullptr;
  plat::Button* Button7 = nullptr;
  plat::Panel* Panel7 = nullptr; // Save
  plat::Label* SaveLabel1 = nullptr;
  plat::Label* SaveLabel2 = nullptr;
  plat::Edit* Edit3 = nullptr;
  plat::Button* Button6 = nullptr;
  plat::Button* Button8 = nullptr;
  plat::Edit* Edit1 = nullptr; // start screen name box
  plat::RadioButton* RadioButton1 = nullptr;
  plat::RadioButton* RadioButton2 = nullptr;
  plat::Label* Label58 = nullptr; // "Send e-mail"
  plat::TrackBar* TrackBar1 = nullptr;
  plat::TrackBar* TrackBar2 = nullptr;
  plat::Button* Stak1 = nullptr;
  plat::Button* Stak2 = nullptr;
  plat::Button* Stak3 = nullptr;
  plat::Button* Stak4 = nullptr;
  plat::Button* Stak[5] = {}; // Stak1..Stak4 (index = number)

  // Tournament lobby: statistics, table list, ranking and the grid of every table.
  plat::Panel* TournamentsPanel = nullptr;
  plat::Label* Label41 = nullptr; // title
  plat::Panel* Panel8 = nullptr;  // statistics
  plat::Label *entr_ = nullptr, *rema_ = nullptr, *leve_ = nullptr, *larg_ = nullptr,
              *aver_ = nullptr, *smal_ = nullptr, *vseg_ = nullptr;
  plat::Panel* Panel9 = nullptr; // ranking
  plat::ListBox* ListBox2 = nullptr;
  plat::Panel* Panel10 = nullptr; // table list
  plat::ListBox* ListBox1 = nullptr;
  plat::Button* Button4 = nullptr; // "Return"

  plat::MenuBar* MainMenu[10] = {}; // MainMenu1..MainMenu9 (index = number)
  plat::MenuBar* MainMenu1 = nullptr;
  plat::MenuBar* MainMenu2 = nullptr;
  plat::MenuBar* MainMenu3 = nullptr;
  plat::MenuBar* MainMenu4 = nullptr;
  plat::MenuBar* MainMenu5 = nullptr;
  plat::MenuBar* MainMenu6 = nullptr;
  plat::MenuBar* MainMenu7 = nullptr;
  plat::MenuBar* MainMenu8 = nullptr;
  plat::MenuBar* MainMenu9 = nullptr;
  plat::MenuItem* TournamentStart1 = nullptr;     // in MainMenu1
  plat::MenuItem* ShowTournamentLobby1 = nullptr; // in MainMenu1

  // Shows the bar with this name ("MainMenu7"); unknown names change nothing.
  void use_menu(const char* bar_name);
  // True while the About, Save or Restore panel is open.
  bool panel_open() const;

  // --- event handlers ----------------------------------------------------------------
  void FormActivate();
  void FormClose();
  void FormMouseDown(int x, int y);
  void FormPaint();
  void FormResize();
  void FormKeyDown(int key);
  void Newgame1Click();
  void Save1Click();
  void Restore1Click();
  void Button6Click();
  void Edit3KeyUp(int key);
  void Button8Click();
  void Button5Click();
  void Edit4KeyUp(int key);
  void Button7Click();
  void Quit1Click();
  void QuitKelvaro1Click();
  void Speedup1Click();
  void Speeddown1Click();
  void Sound1Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void Edit1Change();
  void About1Click();
  void OKButtonClick();
  void Setup1Click();
  void Label58Click();
  void Label58MouseMove();
  void Label58MouseLeave();

  // --- drawing helpers of the form ---------------------------------------------------------
  void setcolor(int code);
  void line_(int x1, int y1, int x2, int y2);
  void nadp(int code);

private:
  void build_panels();
  void build_start_widgets();
  void build_poker_widgets();
  void build_lobby();
  void build_menus();
  void wire_events();

  bool activated_ = false;
};

// The program's form (nullptr in tests that make their own).
extern TForm1* Form1;
