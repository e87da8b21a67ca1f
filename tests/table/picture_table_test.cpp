// Picture ids to files, the game-dependent ids, and the card mappings of the 32-card games.
#include "table_fixture.h"

namespace {

// One lookup: the game, the picture id, the extra argument and the screen width that may change
// the answer.
struct FileCase {
  int game_id;
  int id;
  int extra;
  int screen_w;     // the large table is laid out from 1000 pixels up
  const char* file; // "" when the id has no picture
};

// Built on the table fixture, so each case starts from a freshly set up game.
class PictureFileTest : public TableTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PictureFileTest, MapsIdToFile) {
  const FileCase& c = GetParam();
  game().game_id = c.game_id;
  // Width and offset are set together so that the two agree on which table is in use; the file for
  // id 748 changes with it.
  platform().screen_w = c.screen_w;
  game().layout_dx = c.screen_w >= 1000 ? 100 : 0;
  EXPECT_EQ(picture_file(game(), c.id, c.extra), c.file)
      << "game " << c.game_id << " id " << c.id << " extra " << c.extra;
}

// Ids 0 to 51 are suit times 13 plus rank, with the suits in the order spades, clubs, diamonds,
// hearts and the ranks from two to ace. So 21 = 13 + 8 is the ten of clubs and 37 = 26 + 11 the
// king of diamonds. For the chips only the last digit of the extra argument counts: 31 gives the
// file for 1 and 25 the one for 5, while 6 has none.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureFileTest,
    ::testing::Values(
        // Card faces, with the ten, the jack and the king of diamonds named apart.
        FileCase{GAME_HOLDEM, 0, 0, 1280, "card_sp2.bmp"},
        FileCase{GAME_HOLDEM, 7, 0, 1280, "card_sp9.bmp"},
        FileCase{GAME_HOLDEM, 8, 0, 1280, "card_s10.bmp"},
        FileCase{GAME_HOLDEM, 9, 0, 1280, "cardj_sp.bmp"},
        FileCase{GAME_HOLDEM, 10, 0, 1280, "card_spq.bmp"},
        FileCase{GAME_HOLDEM, 12, 0, 1280, "card_spa.bmp"},
        FileCase{GAME_HOLDEM, 21, 0, 1280, "card_c10.bmp"},
        FileCase{GAME_HOLDEM, 22, 0, 1280, "cardj_cl.bmp"},
        FileCase{GAME_HOLDEM, 34, 0, 1280, "card_d10.bmp"},
        FileCase{GAME_HOLDEM, 36, 0, 1280, "card_dmq.bmp"},
        FileCase{GAME_HOLDEM, 37, 0, 1280, "card_hrd.bmp"},
        FileCase{GAME_HOLDEM, 38, 0, 1280, "card_dma.bmp"},
        FileCase{GAME_HOLDEM, 47, 0, 1280, "card_h10.bmp"},
        FileCase{GAME_HOLDEM, 50, 0, 1280, "card_hrk.bmp"},
        FileCase{GAME_HOLDEM, 51, 0, 1280, "card_hra.bmp"},
        FileCase{GAME_GIN, 52, 0, 1280, "card_shr.bmp"},
        // Ids whose file follows the game.
        FileCase{GAME_HOLDEM, 770, 0, 1280, "bet4_.bmp"},
        FileCase{GAME_DRAW, 770, 0, 1280, "bet3.bmp"},
        FileCase{GAME_OMAHA, 762, 0, 1280, "kn11a.bmp"},
        FileCase{GAME_BELA, 762, 0, 1280, "knp11a.bmp"},
        FileCase{GAME_HOLDEM, 728, 0, 1280, "bet44.bmp"},
        FileCase{GAME_GIN, 728, 0, 1280, "dealer3.bmp"},
        FileCase{GAME_GIN, 732, 0, 1280, "sets1_.bmp"},
        FileCase{GAME_THOUSAND, 764, 0, 1280, "barrel.bmp"},
        FileCase{GAME_DRAW, 751, 0, 1280, "nakl.bmp"},
        FileCase{GAME_DRAW, 773, 0, 1280, "big_dig_.bmp"},
        FileCase{GAME_PIQUET, 773, 0, 1280, "big_dig.bmp"},
        FileCase{GAME_PIQUET, 7720, 0, 1280, "newdig1.bmp"},
        FileCase{GAME_PIQUET, 779, 0, 1280, "fon.bmp"},
        FileCase{GAME_PIQUET, 747, 0, 1280, "lin.bmp"},
        // Chips by the mode's last digit on the large table; the coin on the small one, also on
        // a screen between 900 and 999 pixels wide.
        FileCase{GAME_HOLDEM, 748, 0, 1280, "chips4_.bmp"},
        FileCase{GAME_HOLDEM, 748, 31, 1280, "chips6_.bmp"},
        FileCase{GAME_OMAHA, 748, 25, 1000, "chips7_.bmp"}, FileCase{GAME_HOLDEM, 748, 6, 1280, ""},
        FileCase{GAME_OMAHA, 748, 25, 960, "coin.bmp"},
        FileCase{GAME_HOLDEM, 748, 3, 899, "coin.bmp"},
        FileCase{GAME_DRAW, 748, 3, 1280, "coin.bmp"},
        // Ids without a file.
        FileCase{GAME_PIQUET, 774, 0, 1280, ""}, FileCase{GAME_PIQUET, 726, 0, 1280, ""},
        FileCase{GAME_PIQUET, -1, 0, 1280, ""}, FileCase{GAME_PIQUET, 100000, 0, 1280, ""}));

// The width is what a digit is multiplied by to find its cell, so it must match the file in use:
// strip 773 has a file of its own in Draw Poker, with cells 10 wide instead of 12. Zero marks an
// id that is no strip.
TEST_F(TableTest, StripCellWidthsFollowTheGame) {
  game().game_id = GAME_DRAW;
  EXPECT_EQ(strip_cell_width(game(), 773), 10);
  game().game_id = GAME_GIN;
  EXPECT_EQ(strip_cell_width(game(), 773), 12);
  EXPECT_EQ(strip_cell_width(game(), 7720), 6);
  EXPECT_EQ(strip_cell_width(game(), 777), 37);
  EXPECT_EQ(strip_cell_width(game(), 778), 100);
  EXPECT_EQ(strip_cell_width(game(), 770), 0);
}

// Leaves out copies and texts, such as felt laid under a button, but keeps order and repeats.
std::vector<std::string> pictures_drawn(const std::vector<DrawCall>& log) {
  std::vector<std::string> out;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Picture) out.push_back(c.what);
  return out;
}

// Gin numbers each suit from the ace, while the files follow the two-to-ace order. Id 0 therefore
// shows the ace of spades, id 1 the two, id 12 the king, and id 13 starts the clubs with their
// ace.
TEST_F(TableTest, GinFacesRunAceToKing) {
  game().game_id = GAME_GIN;
  for (int id : {0, 12, 13, 1}) draw_picture(game(), id, 10, 10, 0);
  EXPECT_EQ(pictures_drawn(log), (std::vector<std::string>{"card_spa.bmp", "card_spk.bmp",
                                                           "card_cla.bmp", "card_sp2.bmp"}));
}

// Id 766 draws nothing in Gin, and both 763 and 769 show the same file. None of the three may
// leave a mark in the fields that remember buttons on screen.
TEST_F(TableTest, GinDropsPicture766AndShowsItsOwnButton) {
  game().game_id = GAME_GIN;
  draw_picture(game(), 766, 10, 10, 0);
  draw_picture(game(), 763, 10, 10, 0);
  draw_picture(game(), 769, 10, 10, 0);
  EXPECT_EQ(pictures_drawn(log), (std::vector<std::string>{"knp33.bmp", "knp33.bmp"}));
  EXPECT_EQ(game().shown_button, 999);
  EXPECT_EQ(game().pic766_upper_on_screen, 0);
}

// A code means different pictures in different games, so the game is part of each case.
struct GameCodeCase {
  int game_id;
  int code;
  const char* file; // "" when nothing is drawn
};

class GamePictureTest : public TableTest, public ::testing::WithParamInterface<GameCodeCase> {};

// The picture must land exactly at the point passed in, as no shift is expected here.
TEST_P(GamePictureTest, MapsCodeToPicture) {
  const GameCodeCase& c = GetParam();
  game().game_id = c.game_id;
  draw_game_picture(game(), c.code, 30, 40);
  std::vector<std::string> drawn = pictures_drawn(log);
  // Looks at the whole log and not just at the pictures, so a code without a picture may not leave
  // felt or text behind either.
  if (*c.file == 0) {
    EXPECT_TRUE(log.empty()) << "code " << c.code;
  } else {
    ASSERT_EQ(drawn.size(), 1u) << "code " << c.code;
    EXPECT_EQ(drawn[0], c.file) << "game " << c.game_id << " code " << c.code;
    EXPECT_EQ(log[0].x, 30);
    EXPECT_EQ(log[0].y, 40);
  }
}

// Code 700 is the card back file and the cards start at 701. Piquet has 8 to a suit in natural
// order, so 704 is the ten and 732 = 701 + 3 * 8 + 7 the ace of hearts. In Bezique, Bela and Terts
// the ten ranks just below the ace: 707 is the ten in Bezique, and 723 = 701 + 2 * 8 + 6 the ten
// of diamonds in Terts. Thousand has 6 to a suit from the nine up, so clubs begin at 707. Code 748
// draws nothing here, although picture id 748 has files.
INSTANTIATE_TEST_SUITE_P(
    Codes, GamePictureTest,
    ::testing::Values(
        GameCodeCase{GAME_PIQUET, 700, "card_shr.bmp"},
        GameCodeCase{GAME_PIQUET, 701, "card_sp7.bmp"},
        GameCodeCase{GAME_PIQUET, 704, "card_s10.bmp"},
        GameCodeCase{GAME_PIQUET, 707, "card_spk.bmp"},
        GameCodeCase{GAME_PIQUET, 708, "card_spa.bmp"},
        GameCodeCase{GAME_PIQUET, 732, "card_hra.bmp"},
        GameCodeCase{GAME_BEZIQUE, 704, "cardj_sp.bmp"},
        GameCodeCase{GAME_BEZIQUE, 707, "card_s10.bmp"},
        GameCodeCase{GAME_BEZIQUE, 708, "card_spa.bmp"},
        GameCodeCase{GAME_BELA, 730, "card_hrk.bmp"}, GameCodeCase{GAME_TERTS, 721, "card_dmq.bmp"},
        GameCodeCase{GAME_TERTS, 722, "card_hrd.bmp"}, // king of diamonds
        GameCodeCase{GAME_TERTS, 723, "card_d10.bmp"},
        GameCodeCase{GAME_THOUSAND, 701, "card_sp9.bmp"},
        GameCodeCase{GAME_THOUSAND, 705, "card_s10.bmp"},
        GameCodeCase{GAME_THOUSAND, 706, "card_spa.bmp"},
        GameCodeCase{GAME_THOUSAND, 707, "card_cl9.bmp"},
        GameCodeCase{GAME_THOUSAND, 724, "card_hra.bmp"}, GameCodeCase{GAME_PIQUET, 3, "Diam1.bmp"},
        GameCodeCase{GAME_PIQUET, 11, "matiukof.bmp"}, GameCodeCase{GAME_PIQUET, 105, "Lead.bmp"},
        GameCodeCase{GAME_BEZIQUE, 733, "knp27.bmp"}, GameCodeCase{GAME_THOUSAND, 733, "knp35.bmp"},
        GameCodeCase{GAME_BELA, 733, "knp23.bmp"}, GameCodeCase{GAME_THOUSAND, 735, "knp36.bmp"},
        GameCodeCase{GAME_GIN, 735, "knp11c.bmp"}, GameCodeCase{GAME_BEZIQUE, 736, "knp33b.bmp"},
        GameCodeCase{GAME_THOUSAND, 736, "knp33_.bmp"}, GameCodeCase{GAME_TERTS, 736, "knp33.bmp"},
        GameCodeCase{GAME_PIQUET, 737, "knp38_.bmp"}, GameCodeCase{GAME_PIQUET, 738, "knp15b.bmp"},
        GameCodeCase{GAME_BEZIQUE, 739, "knp12.bmp"}, GameCodeCase{GAME_BELA, 739, "knp25.bmp"},
        GameCodeCase{GAME_PIQUET, 741, "lrn_game.bmp"},
        GameCodeCase{GAME_PIQUET, 744, "shr_game.bmp"}, GameCodeCase{GAME_PIQUET, 750, "drop.bmp"},
        GameCodeCase{GAME_PIQUET, 733 + 7, ""}, GameCodeCase{GAME_PIQUET, 748, ""},
        GameCodeCase{GAME_PIQUET, 0, ""}, GameCodeCase{GAME_PIQUET, 5, ""},
        GameCodeCase{GAME_PIQUET, 733 + 100, ""}));

// Card numbers run from 0 to 32 and match codes 700 to 732 above; 33 and -1 fall just outside and
// draw nothing. The card is placed 10 left of the x passed in, so 100 becomes 90, while y stays.
TEST_F(TableTest, DrawCardShiftsLeftAndRefusesUnknownCards) {
  game().game_id = GAME_BELA;
  draw_card(game(), 100, 50, 0);
  draw_card(game(), 100, 50, 32);
  draw_card(game(), 100, 50, 33);
  draw_card(game(), 100, 50, -1);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].what, "card_shr.bmp");
  EXPECT_EQ(log[1].what, "card_hra.bmp");
  EXPECT_EQ(log[1].x, 90);
  EXPECT_EQ(log[1].y, 50);
}

} // namespace
