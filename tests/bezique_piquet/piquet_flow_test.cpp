// The partie around the deals: panels in their phases, New game and the modes, the tenth
// deal and the end of a partie.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "piquet_test_util.h"
#include "table/draw.h"
#include "table/prompt.h"

using namespace piqtest;

namespace {

using PiquetFlow = PiquetTable;

TEST_F(PiquetFlow, PanelsAnswerOnlyInTheirPhase) {
  start(41);
  ASSERT_EQ(g.leader, 1);
  EXPECT_TRUE(shown("Begin_game"));
  EXPECT_TRUE(shown("Open_capot"));
  EXPECT_FALSE(shown("Quest_how"));
  // A count button or a refusal label pressed now changes nothing.
  control("three")->click();
  control("Ref_All")->click();
  EXPECT_EQ(g.piq_exchange_count[0], 0);
  EXPECT_EQ(g.piq_declare_step, 0);
  EXPECT_EQ(g.trick_no, -1);

  press("Open_capot");
  EXPECT_EQ(g.piq_opened_capot, 1);
  press("Begin_game");
  EXPECT_FALSE(shown("Begin_game"));
  EXPECT_FALSE(shown("Open_capot"));
  EXPECT_TRUE(shown("Quest_how"));
  EXPECT_TRUE(shown("five"));
  EXPECT_FALSE(shown("six"));
  control("seven")->click(); // hidden: beyond the elder's five
  EXPECT_EQ(g.piq_exchange_count[0], 0);
  press("Begin_game"); // no longer live
  EXPECT_EQ(g.deal_phase, 3);
  press("two");
  EXPECT_EQ(g.piq_exchange_count[0], 2);
  EXPECT_FALSE(shown("Quest_how"));

  // Two discards complete the exchange; the refusal labels wait and the table is still.
  click_card(g.piq_hand_list[1][11] - 1);
  click_card(g.piq_hand_list[1][10] - 1);
  EXPECT_EQ(g.deal_phase, 10);
  EXPECT_TRUE(shown("ref_terz"));
  click_table();
  click_table();
  EXPECT_EQ(g.trick_no, -1);
  press("Ann_All");
  EXPECT_FALSE(shown("ref_terz"));
  EXPECT_EQ(g.trick_no, 0);
  EXPECT_EQ(piq_check_cards(g), "");
}

TEST_F(PiquetFlow, UnmarkingADiscardClosesTheMarksUp) {
  start(43);
  press("Begin_game");
  press("three");
  const int a = g.piq_hand_list[1][0] - 1, b = g.piq_hand_list[1][4] - 1;
  const int c = g.piq_hand_list[1][8] - 1;
  click_card(a);
  click_card(b);
  click_card(a); // unmarked
  EXPECT_EQ(g.piq_marks_made[1], 1);
  EXPECT_EQ(g.piq_discard_marks[0], b + 1);
  EXPECT_EQ(g.piq_discard_marks[7], 3);
  EXPECT_EQ(g.trick_no, -1);
  click_card(c);
  click_card(a);
  EXPECT_EQ(g.deal_phase, 10) << "the third mark completes the exchange";
  EXPECT_FALSE(holds(1, a) || holds(1, b) || holds(1, c));
}

TEST_F(PiquetFlow, NewGameCreditsOnlyALeadInAPartieInProgress) {
  start(47);
  auto lead = [&](int computer, int human) {
    g.piq_score_sheet[18] = computer;
    g.piq_score_sheet[19] = human;
    g.deal_no = 1;
    g.piq_score_sheet[0] = computer;
    g.piq_score_sheet[1] = human;
  };
  lead(45, 20);
  piq_set_mode(g, MODE_DEMO); // leaving True game for Demo credits nothing
  EXPECT_EQ(g.piq_games_won[0], 0);
  lead(45, 20);
  piq_set_mode(g, MODE_TRUE); // the new mode is True game: the lead counts
  EXPECT_EQ(g.piq_games_won[0], 1);
  lead(25, 20);
  piq_new_game(g);
  EXPECT_EQ(g.piq_games_won[0], 1) << "a small lead is no win";

  // A partie that ended was credited by its last deal; New game adds nothing.
  g.deal_no = 5;
  g.trick_no = 12;
  g.piq_score_sheet[18] = 150;
  g.piq_score_sheet[19] = 40;
  piq_new_game(g);
  EXPECT_EQ(g.piq_games_won[0], 1);
}

TEST_F(PiquetFlow, TheTenthDealKeepsItsOwnRowAndThePlayerNameStaysAsTyped) {
  start(53);
  std::snprintf(g.player_name, sizeof g.player_name, "%s", "Mixed");
  piq_set_mode(g, MODE_DEMO);
  // Nine deals tied, the tenth to play.
  g.deal_no = 9;
  for (int d = 0; d < 9; ++d) g.piq_score_sheet[d * 2] = g.piq_score_sheet[d * 2 + 1] = 10;
  g.piq_score_sheet[18] = g.piq_score_sheet[19] = 90;
  piq_clear_deal_tables(g);
  piq_deal(g);
  piq_set_deal_phase(g);
  for (int i = 0; i < 200 && g.trick_no != 12; ++i) click_table();
  ASSERT_EQ(g.trick_no, 12);
  const int c = g.piq_tenth_deal[0], h = g.piq_tenth_deal[1];
  EXPECT_GT(c + h, 0);
  EXPECT_EQ(g.piq_score_sheet[18], 90 + c);
  EXPECT_EQ(g.piq_score_sheet[19], 90 + h);
  EXPECT_EQ(g.piq_games_won[0] + g.piq_games_won[1], 1);
  EXPECT_EQ(g.piq_games_won[h > c ? 1 : 0], 1);
  EXPECT_STREQ(g.player_name, "Mixed");
  click_next_deal();
  EXPECT_EQ(g.deal_no, 0);
  EXPECT_EQ(g.piq_score_sheet[18] + g.piq_score_sheet[19], 0);
}

TEST_F(PiquetFlow, TheComputerElderExchangesFirstAndTheHumanYoungerGetsTheRest) {
  ASSERT_NO_FATAL_FAILURE(deal_computer_elder(59));
  const int e = g.piq_exchange_count[0];
  EXPECT_GE(e, 1);
  EXPECT_LE(e, 5);
  int buttons = 0;
  for (const char* b : {"One", "two", "three", "four", "five", "six", "seven"})
    buttons += shown(b) ? 1 : 0;
  EXPECT_EQ(buttons, 8 - e);
  EXPECT_EQ(piq_check_cards(g), "");
}

TEST_F(PiquetFlow, AReplyOfAnotherSuitIsRefusedWhileTheLedSuitIsHeld) {
  start(41);
  g.deal_phase = 7;
  g.trick_no = 3;
  g.leader = 0;
  give(1, "As 7s Kc 9c 8d");
  g.led_suit = 0;
  g.trick_values[0] = 5;
  const size_t boxes = hg.platform().boxes.size();
  // The king of clubs: refused with the message, nothing played.
  EXPECT_FALSE(piq_human_card_click(g, 1, card_x(card("Kc")), 430));
  ASSERT_EQ(hg.platform().boxes.size(), boxes + 1);
  EXPECT_EQ(hg.platform().boxes.back().text, "Wrong lead. Follow rules.");
  EXPECT_EQ(held(1), 5);
  // The seven of spades is played as clicked.
  EXPECT_TRUE(piq_human_card_click(g, 1, card_x(card("7s")), 430));
  EXPECT_EQ(g.piq_hand_list[1][12], card("7s") + 1);
  EXPECT_EQ(held(1), 4);
}

TEST_F(PiquetFlow, TheDealsFirstPromptIsTheStepItIsAt) {
  // Leaving a deal in its exchange or its play for a new partie: the human elder's first
  // step is "Begin the Game", and the prompt line speaks of it.
  std::vector<DrawCall> log;
  for (long seed = 1; seed < 40; ++seed) {
    start(seed);
    if (g.leader != 1) continue;
    press("Begin_game");
    press("two");
    ASSERT_GE(g.deal_phase, 3);
    for (int mode : {0, static_cast<int>(MODE_TRUE)}) {
      set_draw_log(&log);
      log.clear();
      if (mode == 0)
        piq_new_game(g);
      else
        piq_set_mode(g, mode);
      set_draw_log(nullptr);
      if (g.leader != 1) break;
      std::string said;
      for (auto& d : log)
        if (d.kind == DrawCall::Text && d.y >= 480) said = d.what;
      EXPECT_NE(said.find("opened capot"), std::string::npos) << said;
      press("Begin_game");
      press("two");
    }
    return;
  }
  FAIL() << "no seed gave the human the first deal";
}

// What the prompt line shows, as one text.
std::string band_text() {
  std::string text;
  for (const PromptShownLine& l : prompt_shown().lines) text += l.text + " ";
  return text;
}

// The human elder exchanges two: every count the line gives under the name "Player" is his;
// the computer's own count names the computer.
TEST_F(PiquetFlow, TheExchangeCountsNameWhoseTheyAre) {
  int checked = 0;
  for (long seed = 1; seed < 40 && checked < 5; ++seed) {
    start(seed);
    if (g.leader != 1) continue;
    press("Begin_game");
    press("two");
    std::vector<std::string> shown;
    hg.platform().on_wait = [&](uint32_t) { shown.push_back(band_text()); };
    for (int i = 0; i < 2; ++i) {
      int first = -1;
      for (int c = 0; c < 32 && first < 0; ++c)
        if (holds(1, c) && std::find(g.piq_discard_marks, g.piq_discard_marks + 7, c + 1) ==
                               g.piq_discard_marks + 7)
          first = c;
      click_card(first);
    }
    hg.platform().on_wait = nullptr;
    ASSERT_GE(g.deal_phase, 10) << "seed " << seed;
    for (const std::string& t : shown) {
      const size_t at = t.find("Player exchanges ");
      if (at != std::string::npos) {
        EXPECT_EQ(t.substr(at, 18), "Player exchanges 2") << t;
      }
    }
    const std::string computer = std::string(g.opponent_name) + " exchanges " +
                                 std::to_string(g.piq_exchange_count[1]) + " cards.";
    EXPECT_NE(
        std::find_if(shown.begin(), shown.end(),
                     [&](const std::string& t) { return t.find(computer) != std::string::npos; }),
        shown.end())
        << computer;
    ++checked;
  }
  EXPECT_EQ(checked, 5);
}

// The human younger: the exchange's guide is gone while the point's box is up, and once his
// exchange, the declarations and the computer's lead are done the line tells him to play,
// also when his combinations were shown after that lead.
TEST_F(PiquetFlow, TheYoungerReadsWhatToDoAfterHisExchange) {
  for (long seed = 1; seed < 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_NO_FATAL_FAILURE(deal_computer_elder(seed));
    press("One");
    size_t seen = hg.platform().boxes.size();
    std::vector<int> under_the_box;
    hg.platform().on_wait = [&](uint32_t) {
      const auto& boxes = hg.platform().boxes;
      if (boxes.size() > seen && boxes.back().caption == "Most Cards")
        under_the_box.push_back(g.prompt_code);
      seen = boxes.size();
    };
    for (int c = 0; c < 32; ++c)
      if (holds(1, c)) {
        click_card(c);
        break;
      }
    hg.platform().on_wait = nullptr;
    ASSERT_EQ(g.deal_phase, 6);
    ASSERT_EQ(g.advance_flag, 1);
    ASSERT_FALSE(under_the_box.empty());
    for (int code : under_the_box) EXPECT_EQ(code, 0);
    EXPECT_EQ(band_text(), "Play a card face up. ");
  }
}

TEST_F(PiquetFlow, TheLeadMarkerLeavesNothingOfItself) {
  start(41);
  auto redraw = [&] { piq_redraw(g, 1); };
  for (int leader : {0, 1, 0}) {
    g.leader = leader;
    piq_draw_lead_marker(g);
    EXPECT_EQ(repaint_differs(hg.canvas(), 355, 85, 140, 320, redraw), "") << leader;
  }
}

TEST_F(PiquetFlow, EveryPictureAndControlEndsInsideTheWindow) {
  start(41);
  std::vector<DrawCall> log;
  set_draw_log(&log);
  piq_redraw(g, 0);
  set_draw_log(nullptr);
  EXPECT_EQ(pictures_outside(hg.canvas(), log), "");
  const int right = 800 - plat::Form::kFrameWidth;
  for (plat::Control* c : hg.form().children())
    if (c->visible()) {
      EXPECT_LE(c->left() + c->width(), right) << c->name();
    }
  // The exchange question is not cut: its label is as wide as the text.
  plat::Control* how = control("How_many");
  ASSERT_NE(how, nullptr);
  hg.canvas().set_font_face("Arial");
  hg.canvas().set_font_points(10);
  hg.canvas().set_font_style(true, false, false);
  EXPECT_LE(hg.canvas().text_width("How many cards do you exchange?"), how->width());
}

TEST_F(PiquetFlow, TheSheetFiguresReadAgainstTheFelt) {
  start(41);
  for (int i = 0; i < 18; ++i) g.piq_score_sheet[i] = 10 + i;
  g.deal_no = 8;
  std::vector<DrawCall> log;
  set_draw_log(&log);
  piq_draw_score_sheet(g);
  set_draw_log(nullptr);
  // Relative luminance and contrast as the usual readability rule counts them.
  auto lum = [](double r, double gr, double b) {
    auto lin = [](double c) {
      c /= 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(gr) + 0.0722 * lin(b);
  };
  const plat::Color felt = hg.canvas().pixel(790, 590);
  const double lf = lum(felt.r, felt.g, felt.b);
  int figures = 0;
  for (const DrawCall& d : log) {
    if (d.kind != DrawCall::Text || d.what.empty() || !std::isdigit(d.what[0])) continue;
    ++figures;
    const TextColour c = text_colour(d.colour);
    const double lt = lum(c.r, c.g, c.b);
    const double ratio = (std::max(lt, lf) + 0.05) / (std::min(lt, lf) + 0.05);
    // The felt's own colour (luminance about 0.11) lets no text colour of the table reach
    // 7:1; the figures are lighter than the felt and reach about 4.5:1 (purple gave 1.4:1).
    EXPECT_GT(lt, lf) << d.what << " in colour " << d.colour;
    EXPECT_GE(ratio, 4.45) << d.what << " in colour " << d.colour;
  }
  EXPECT_GT(figures, 10);
}

} // namespace

// A repaint draws the table again and nothing else: the game, the saved file, the prompt line's
// message, the sounds and the clock stay as they were, at every step of a deal and on the sheet.
TEST_F(PiquetFlow, ARepaintChangesNothing) {
  plat::HeadlessPlatform& p = hg.platform();
  auto check_repaint = [&](const std::string& when) {
    const std::string file = saved("before.mmr");
    const int prompt = g.prompt_code;
    const size_t sounds = p.sounds.size();
    const uint64_t waited = p.waited_ms;
    hg.form().paint();
    hg.form().paint();
    EXPECT_EQ(saved("after.mmr"), file) << when;
    EXPECT_EQ(g.prompt_code, prompt) << when;
    EXPECT_EQ(p.sounds.size(), sounds) << when;
    EXPECT_EQ(p.waited_ms, waited) << when;
  };
  for (int mode : {MODE_DEMO, MODE_TRUE}) {
    start(41);
    g.sound_on = 1;
    piq_set_mode(g, mode);
    for (int i = 0; i < 200 && !(g.trick_no == 12 && g.deal_phase == 7); ++i) {
      check_repaint("mode " + std::to_string(mode) + " step " + std::to_string(i));
      if (g.trick_no < 0 && shown("Begin_game"))
        press("Begin_game");
      else if (g.trick_no < 0 && shown("Quest_how"))
        press("One");
      else if (g.trick_no < 0 && shown("ref_terz"))
        control("Ann_All")->click();
      else if (mode == MODE_TRUE && g.trick_no >= 0)
        for (int x = 8, t = g.trick_no; x < 300 && g.trick_no == t && g.trick_values[1] == 0;
             x += 11)
          click(x, 430);
      else if (mode == MODE_TRUE)
        for (int x = 8; x < 300; x += 22) click(x, 430);
      else
        click_table();
    }
    ASSERT_EQ(g.trick_no, 12) << mode;
    check_repaint("the sheet, mode " + std::to_string(mode));
  }
}

// While a trick is played and decided the game waits with its cards on the table and its points
// on the panels: a repaint at any of those waits draws the same.
TEST_F(PiquetFlow, ATrickWaitsWithTheTableTheGameHolds) {
  start(41);
  piq_set_mode(g, MODE_DEMO);
  std::string first;
  int checked = 0;
  hg.platform().on_wait = [&](uint32_t) {
    if (!first.empty() || g.trick_no < 1 || g.trick_no > 11) return;
    ++checked;
    const std::string at = repaint_differs(hg.canvas(), 0, 0, 620, 480, [&] { hg.form().paint(); });
    if (!at.empty())
      first = "trick " + std::to_string(g.trick_no) + " values " +
              std::to_string(g.trick_values[0]) + "/" + std::to_string(g.trick_values[1]) + " at " +
              at;
  };
  for (int i = 0; i < 80 && g.trick_no < 12; ++i) click_table();
  hg.platform().on_wait = nullptr;
  EXPECT_GT(checked, 30);
  EXPECT_EQ(first, "");
}

// The markers under the rows (the talon cards taken into the hand slots, the player's marked
// discards) stay while the exchange waits, and a repaint at any of those waits draws the same
// markers: in Demo (both elders) and in True game (the player marking as elder and as younger).
TEST_F(PiquetFlow, TheExchangeMarkersWaitWithTheTableTheGameHolds) {
  std::string first;
  int checked = 0;
  hg.platform().on_wait = [&](uint32_t) {
    // Up to the declarations, which show their own cards in the middle while they wait.
    bool declaring = false;
    for (int v : g.piq_shown_cards) declaring = declaring || v != 0;
    if (!first.empty() || g.trick_no >= 0 || declaring || g.piq_carte_blanche[0] ||
        g.piq_carte_blanche[1])
      return;
    ++checked;
    // The strips under the computer's row (left of the elder's talon marker) and above the
    // player's.
    std::string at = repaint_differs(hg.canvas(), 0, 119, 232, 10, [&] { hg.form().paint(); });
    if (at.empty()) at = repaint_differs(hg.canvas(), 0, 355, 300, 10, [&] { hg.form().paint(); });
    if (!at.empty())
      first = "mode " + std::to_string(g.play_mode) + " elder " + std::to_string(g.leader) +
              " phase " + std::to_string(g.deal_phase) + " at " + at;
  };
  for (int mode : {MODE_DEMO, MODE_TRUE}) {
    start(43);
    piq_set_mode(g, mode);
    for (int deal = 0; deal < 4 && first.empty(); ++deal) {
      for (int i = 0; i < 40 && g.trick_no < 0; ++i) {
        if (shown("Begin_game"))
          press("Begin_game");
        else if (shown("Quest_how"))
          press("three");
        else if (shown("ref_terz"))
          press("Ann_All");
        else if (mode == MODE_TRUE && (g.deal_phase == 5 || g.deal_phase == 6))
          click_card(g.piq_hand_list[1][i % 12] - 1);
        else
          click_table();
      }
      ASSERT_GE(g.trick_no, 0) << "mode " << mode << " deal " << deal << " phase " << g.deal_phase
                               << " adv " << g.advance_flag << " marks " << g.piq_marks_made[1]
                               << " count " << g.piq_exchange_count[0];
      // The rest of the deal is played by the computer for both sides.
      piq_set_mode(g, MODE_DEMO);
      for (int i = 0; i < 60 && !(g.trick_no == 12 && g.advance_flag); ++i) click_table();
      click_next_deal();
      piq_set_mode(g, mode);
    }
  }
  hg.platform().on_wait = nullptr;
  EXPECT_GT(checked, 100);
  EXPECT_EQ(first, "");
}
