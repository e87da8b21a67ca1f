#include "app/sdimain.h"

#include "state/game_state.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(GameState& g) : plat::Form("Form1"), game(g) {
  game.form = this;
  set_caption("Kelvaro");
  set_bounds(299, 180, 855, 650);
  set_color({0, 128, 0});

  Panel1 = make<plat::Panel>("Panel1");
  Panel1->set_bounds(0, 0, 791, 527);
  Panel1->set_color({255, 251, 240});
  Panel1->hide();
  for (int i = 1; i <= 28; ++i) Labels[i] = make<plat::Label>("Label" + std::to_string(i), Panel1);
  Image1 = make<plat::Image>("Image1", Panel1);

  TrackBar1 = make<plat::TrackBar>("TrackBar1");
  TrackBar1->set_bounds(0, 0, 200, 12);
  TrackBar1->set_min(40);
  TrackBar1->set_max(3500);
  TrackBar1->hide();
  TrackBar2 = make<plat::TrackBar>("TrackBar2");
  TrackBar2->set_bounds(0, 0, 100, 12);
  TrackBar2->set_position(10);
  TrackBar2->hide();

  game.bar_redraw_mark = 75;
  game.bet_widgets_off = 117;
}

TForm1::~TForm1() {
  if (game.form == this) game.form = nullptr;
}
