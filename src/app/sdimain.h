// The main form: every control the shell and the games work with, and its handlers.
#pragma once
#include "platform/controls.h"

struct GameState;

class TForm1 : public plat::Form {
public:
  explicit TForm1(GameState& game);
  ~TForm1() override;

  GameState& game;

  // --- components --------------------------------------------------------------------
  plat::Panel* Panel1 = nullptr;  // help pages
  plat::Label* Labels[29] = {};   // Label1..Label28 of the help panel (index = number)
  plat::Image* Image1 = nullptr;
  plat::Panel* Panel3 = nullptr;  // About
  plat::Button* OKButton = nullptr;
  plat::Panel* Panel6 = nullptr;  // Restore
  plat::Edit* Edit4 = nullptr;
  plat::Button* Button5 = nullptr;
  plat::Button* Button7 = nullptr;
  plat::Panel* Panel7 = nullptr;  // Save
  plat::Edit* Edit3 = nullptr;
  plat::Button* Button6 = nullptr;
  plat::Button* Button8 = nullptr;
  plat::Edit* Edit1 = nullptr;  // start screen name box
  plat::RadioButton* RadioButton1 = nullptr;
  plat::RadioButton* RadioButton2 = nullptr;
  plat::Label* Label58 = nullptr;  // "Send e-mail"
  plat::TrackBar* TrackBar1 = nullptr;
  plat::TrackBar* TrackBar2 = nullptr;
  plat::Button* Stak1 = nullptr;
  plat::Button* Stak2 = nullptr;
  plat::Button* Stak3 = nullptr;
  plat::Button* Stak4 = nullptr;
  plat::Panel* TournamentsPanel = nullptr;
  plat::MenuBar* MainMenu[10] = {};  // MainMenu1..MainMenu9 (index = number)

  // --- drawing helpers of the form ---------------------------------------------------------
  void setcolor(int code);
  void line_(int x1, int y1, int x2, int y2);
  void nadp(int code);
};

// The program's form (nullptr in tests that make their own).
extern TForm1* Form1;
