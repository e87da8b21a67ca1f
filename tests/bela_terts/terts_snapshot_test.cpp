// Pictures of the table for a look by eye: the stock phase, the human's meld list with the Bela
// and set buttons, and the score sheet.
#include <QImage>
#include <cstdio>

#include "platform/canvas_impl.h"
#include "terts_test_util.h"

using namespace tertstest;

namespace {

using TertsSnapshot = TertsTable;

bool settled(const GameState& g) {
  return g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
}

// Plays the human's first allowed card.
void play_first_allowed(TertsTable& t, GameState& g) {
  for (int k = 0; k < held(g, 1); ++k) {
    const int id = g.bt_hand_list1[k];
    if (terts_card_allowed(g, 1, suit_of(id), pos_of(g, id))) {
      terts_click(g, k * 22 + 12 * suit_of(id) + 6, 450);
      return;
    }
  }
  (void)t;
}

TEST_F(TertsSnapshot, StockMeldsAndSheet) {
  g.sound_on = 1;
  start(31);
  hg.snapshot("terts_deal");
  for (int i = 0; i < 3 && !settled(g); ++i) play_first_allowed(*this, g);
  ASSERT_LT(g.trick_no, 7);
  hg.snapshot("terts_stock_phase");
  terts_repaint(g);
  hg.snapshot("terts_stock_phase_repainted");

  // The human holds a terz, Bela and four jacks: the list and both buttons wait.
  terts_clear_deal_state(g);
  g.trick_values[0] = g.trick_values[1] = 0;
  g.leader = 1;
  g.meld_rows = 0;
  const std::string t(1, "scdh"[g.trump_suit]), r(1, "scdh"[(g.trump_suit + 1) % 4]);
  // Formatted, not added up: GCC 12 wrongly sees a bounds fault in the inlined additions.
  char hand[40];
  std::snprintf(hand, sizeof hand, "Js Jc Jd Jh 7%c 8%c 9%c K%c Q%c", r[0], r[0], r[0], t[0], t[0]);
  set_hand(1, hand);
  terts_declare_melds(g, 1, -1);
  terts_repaint(g);
  hg.snapshot("terts_meld_offers");

  terts_set_mode(g, MODE_DEMO);
  for (int i = 0; i < 400 && !settled(g); ++i) click(400, 300);
  ASSERT_TRUE(settled(g));
  hg.snapshot("terts_score_sheet");
  terts_repaint(g);
  hg.snapshot("terts_score_sheet_repainted");
}

// The Bela and exchange buttons keep their words clear of the trump sign; a Bela button that
// goes, by a click or by playing the pair's king, leaves the table as a repaint draws it.
TEST_F(TertsSnapshot, BelaAndExchangeButtons) {
  const QRect buttons(90, 276, 260, 72);
  for (const bool by_click : {true, false}) {
    start(31);
    clean_deal(2);
    g.trick_values[0] = g.trick_values[1] = 0;
    g.leader = 1;
    g.meld_rows = 0;
    const std::string t(1, "scdh"[g.trump_suit]), r(1, "scdh"[(g.trump_suit + 1) % 4]);
    set_hand(1, "7" + t + " K" + t + " Q" + t + " 7" + r + " 9" + r + " J" + r + " A" + r + " 8" +
                    r + " T" + r);
    g.seven_exchange = 1;
    terts_declare_melds(g, 1, -1);
    terts_repaint(g);
    ASSERT_TRUE(g.terts_bela_offer);
    if (by_click) {
      hg.snapshot("terts_bela_and_exchange");
      click_bela_button();
    } else {
      play("K" + t);
    }
    ASSERT_FALSE(g.terts_bela_offer);
    const QImage after = hg.canvas().impl().image.copy(buttons);
    terts_repaint(g);
    EXPECT_TRUE(after == hg.canvas().impl().image.copy(buttons))
        << (by_click ? "declared" : "king played");
  }
}

} // namespace
