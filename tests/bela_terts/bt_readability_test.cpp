// The Bela and Terts tables as a player reads them: in the human's meld lists each suit icon
// lies whole inside its place and the rank labels of a row stand apart, readable, within the
// row; the words that mark the trump's chooser stand out from the felt.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bela_test_util.h"
#include "contrast.h"
#include "platform/canvas.h"
#include "table/draw.h"
#include "terts_test_util.h"

namespace {

// [x1, x2) x [y1, y2) on the canvas.
struct Box {
  int x1, y1, x2, y2;
};

bool suit_icon(const DrawCall& c) {
  return c.kind == DrawCall::Picture && (c.what.starts_with("Spad") || c.what.starts_with("Club") ||
                                         c.what.starts_with("Diam") || c.what.starts_with("Hear"));
}

Box picture_box(plat::Canvas& canvas, const DrawCall& c) {
  int w = 0, h = 0;
  EXPECT_TRUE(canvas.picture_size(c.what, w, h)) << c.what;
  return {c.x, c.y, c.x + w, c.y + h};
}

Box text_box(plat::Canvas& canvas, const DrawCall& c) {
  canvas.set_font_face(c.face);
  canvas.set_font_points(c.points);
  return {c.x, c.y, c.x + canvas.text_width(c.what), c.y + (c.points * 96 + 36) / 72};
}

void expect_inside(const Box& b, const Box& place, const std::string& what) {
  EXPECT_TRUE(b.x1 >= place.x1 && b.x2 <= place.x2 && b.y1 >= place.y1 && b.y2 <= place.y2)
      << what << " at " << b.x1 << "," << b.y1 << " .. " << b.x2 << "," << b.y2 << " leaves "
      << place.x1 << "," << place.y1 << " .. " << place.x2 << "," << place.y2;
}

// The rank labels written between rows top and bottom (exclusive): at least 11 pixels high,
// inside [x1, x2), and apart from their neighbours by at least a space of their own size.
// Returns how many there are.
size_t expect_labels_readable(plat::Canvas& canvas, const std::vector<DrawCall>& log, int top,
                              int bottom, int x1, int x2, const std::string& row) {
  static const std::vector<std::string> kRanks = {"7", "8", "9", "10", "J", "Q", "K", "A"};
  std::vector<DrawCall> labels;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Text && c.y >= top && c.y < bottom &&
        std::find(kRanks.begin(), kRanks.end(), c.what) != kRanks.end())
      labels.push_back(c);
  std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  for (size_t i = 0; i < labels.size(); ++i) {
    const Box b = text_box(canvas, labels[i]);
    EXPECT_GE(b.y2 - b.y1, 11) << row << " " << labels[i].what;
    expect_inside({b.x1, 0, b.x2, 0}, {x1, 0, x2, 0}, row + " label " + labels[i].what);
    if (i == 0) continue;
    const Box before = text_box(canvas, labels[i - 1]);
    canvas.set_font_points(std::min(labels[i].points, labels[i - 1].points));
    EXPECT_GE(b.x1 - before.x2, canvas.text_width(" "))
        << row << ": " << labels[i - 1].what << " and " << labels[i].what << " run together";
  }
  return labels.size();
}

// The contrast of a text's colour against the canvas colour at (x, y).
double contrast(plat::Canvas& canvas, int colour, int x, int y) {
  return contrast_ratio(text_colour(colour), canvas.pixel(x, y));
}

// The contrast of a text against what lies under it: the commonest colour inside its box.
double contrast_under(plat::Canvas& canvas, const DrawCall& c) {
  const Box box = text_box(canvas, c);
  std::map<int, int> seen; // packed colour, pixels
  for (int y = box.y1; y < box.y2; ++y)
    for (int x = box.x1; x < box.x2; ++x) {
      const plat::Color p = canvas.pixel(x, y);
      ++seen[p.r << 16 | p.g << 8 | p.b];
    }
  if (seen.empty()) return 0;
  const int most = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
                     return a.second < b.second;
                   })->first;
  const plat::Color under{static_cast<uint8_t>(most >> 16), static_cast<uint8_t>(most >> 8),
                          static_cast<uint8_t>(most)};
  return contrast_ratio(text_colour(c.colour), under);
}

// Every text in the log reads at 7:1 against what lies under it.
void expect_texts_contrast(plat::Canvas& canvas, const std::vector<DrawCall>& log) {
  int texts = 0;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Text) {
      EXPECT_GE(contrast_under(canvas, c), 7.0) << c.what;
      ++texts;
    }
  EXPECT_GT(texts, 0);
}

class BelaReadability : public belatest::BelaTable {};

TEST_F(BelaReadability, IconsLieInTheirRowsAndLabelsStandApart) {
  // Clubs 10-J-Q-K: the two terzes and the run of four; 7-8-9 and J-Q-K: the two terzes and
  // the pair of them. Each a row with the clubs icon, and the list ends with "DROP".
  for (const char* hand : {"Tc Jc Qc Kc 7h", "7c 8c 9c Jc Qc Kc 7h"}) {
    SCOPED_TRACE(hand);
    start(1);
    fixed_play("7s 8s 9s Ad Kd", hand, 3, 0);
    g.bt_stock_list[18] = belatest::card("8h");
    g.bt_talon_list[0] = belatest::card("9d") - 1;
    std::vector<DrawCall> log;
    set_draw_log(&log);
    bela_declare_melds(g, 0, -1);
    set_draw_log(nullptr);
    ASSERT_GT(g.meld_rows, 0);
    const int top = g.meld_rows - 6;
    int rows = 0;
    for (const DrawCall& c : log) {
      if (c.y < top - 5 || c.x < 340 || c.x > 470) continue;
      // Row r is framed at top + 19r and top + 19r + 19; its texts start a little above.
      const int r = (c.y - top + 5) / 19;
      const std::string row = "row " + std::to_string(r);
      if (suit_icon(c)) {
        expect_inside(picture_box(hg.canvas(), c), {345, top + 19 * r + 1, 466, top + 19 * r + 19},
                      row + " icon");
        if (c.what.starts_with("Club"))
          expect_labels_readable(hg.canvas(), log, top + 19 * r - 5, top + 19 * r + 14, 363, 466,
                                 row);
        ++rows;
      } else if (c.kind == DrawCall::Text) {
        const Box b = text_box(hg.canvas(), c);
        expect_inside({b.x1, 0, b.x2, 0}, {345, 0, 466, 0}, row + " text " + c.what);
        EXPECT_GE(contrast(hg.canvas(), c.colour, 463, top + 19 * r + 10), 7.0)
            << row << " text " << c.what;
      }
    }
    EXPECT_EQ(rows, 3);
    if (std::string(hand).starts_with("7c")) {
      g.deal_phase = 7;
      bela_repaint(g);
      hg.snapshot("bela_meld_list_two_terz");
    }
  }
}

// The words written straight on the felt: the taker's mark of either side, and the meld
// dialogue of a contested twenty. No text colour reaches 7:1 on this felt; the light ones
// stand out at least as far as body text must.
constexpr double kOnFelt = 4.5;

TEST_F(BelaReadability, WordsOnTheFeltStandOut) {
  start(1);
  std::vector<DrawCall> log;
  set_draw_log(&log);
  bela_draw_risk(g, 0);
  bela_draw_risk(g, 1);
  // Demo: the computer's twenty, then the human's higher one, shown and scored.
  g.play_mode = MODE_DEMO;
  fixed_play("7s 8s 9s", "Tc Jc Qc", 3, 0);
  bela_declare_melds(g, 0, -1);
  set_draw_log(nullptr);
  ASSERT_EQ(g.bela_pending_melds[1], 20);
  std::set<std::string> seen;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Text && (c.what == "I RISK" || c.what.starts_with("I have") ||
                                     c.what == "Good" || c.what == "Mine is higher")) {
      // Each stands where the felt lies again once its step is over.
      EXPECT_GE(contrast(hg.canvas(), c.colour, c.x - 1, c.y + 10), kOnFelt) << c.what;
      seen.insert(c.what);
    }
  EXPECT_EQ(seen.size(), 4u);
}

// The words on the cream plate of the computer's seven exchange in a red trump.
TEST_F(BelaReadability, WordsOnThePlatesRead) {
  start(1);
  g.trump_suit = 3;
  std::vector<DrawCall> log;
  set_draw_log(&log);
  bela_draw_exchange_notice(g, 0, 130);
  set_draw_log(nullptr);
  expect_texts_contrast(hg.canvas(), log);
}

class TertsReadability : public tertstest::TertsTable {};

// The offers on their buttons in a red trump: the exchange, the set, and the computer's
// exchange notice.
TEST_F(TertsReadability, WordsOnTheButtonsRead) {
  start(5);
  clean_deal();
  g.seven_exchange = 1;
  g.bt_stock_list[13] = tertstest::card("Th");
  std::vector<DrawCall> log;
  set_draw_log(&log);
  terts_announce(g, 1);
  terts_announce(g, 0);
  g.seven_exchange = 0;
  g.terts_quartet_offer = 1;
  terts_announce(g, 3);
  set_draw_log(nullptr);
  expect_texts_contrast(hg.canvas(), log);
}

// A whole suit: the list ends with the seven- and eight-card runs, the longest rows there are.
TEST_F(TertsReadability, IconFitsItsColumnAndLongRunsStayReadable) {
  start(5);
  clean_deal();
  g.leader = 1;
  set_hand(1, "7s 8s 9s Ts Js Qs Ks As 7h");
  set_hand(0, "7c 8d Tc Jd Qh Kc 9d 8c 9c");
  terts_declare_melds(g, 1, -1);
  ASSERT_GT(g.meld_rows, 0);
  ASSERT_GT(g.terts_list_rows, 0);
  std::vector<DrawCall> log;
  set_draw_log(&log);
  terts_draw_meld_list(g);
  set_draw_log(nullptr);
  const int rows = g.terts_list_rows, dy = (9 - rows) * 19;
  int icons = 0;
  for (const DrawCall& c : log)
    if (suit_icon(c)) {
      expect_inside(picture_box(hg.canvas(), c), {345, dy + 124, 370, 301}, "suit icon");
      ++icons;
    }
  EXPECT_EQ(icons, 1);
  for (int r = 0; r < rows; ++r) {
    const int key = g.terts_list_code[r];
    if ((key >= 7 && key <= 9) || key == 16 || key == 17) continue;
    const int y = r * 19 + dy + 127;
    const std::string row = "row " + std::to_string(r) + " key " + std::to_string(key);
    EXPECT_GE(expect_labels_readable(hg.canvas(), log, y - 4, y + 15, 370, 490, row), 5u) << row;
  }
  EXPECT_EQ(g.terts_list_code[rows - 1], 50);
  terts_repaint(g);
  hg.snapshot("terts_meld_list_whole_suit");
}

} // namespace
