// Every file the picture maker writes, with the size the table's drawing code expects of it.
// Shared by the generator and by the test that checks its output.
#pragma once
#include <string_view>

namespace kv_assets {

struct PictureSize {
  const char* file;
  int width;
  int height;
};

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// Strip cells: one call copies one cell, so the strip width is cells x cell width.
inline constexpr int kSmallDigitCell = 6;
inline constexpr int kPokerBigDigitCell = 10;
inline constexpr int kBigDigitCell = 12;
inline constexpr int kLabelCell = 37;
inline constexpr int kHandNameCell = 100;
inline constexpr int kNameCells = 13;
inline constexpr int kBetCells = 7;
inline constexpr int kHandNameCells = 9;

// The 52 faces in picture-id order (suit x 13 + rank, spades clubs diamonds hearts, two to ace).
inline constexpr const char* kCardFiles[52] = {
    "card_sp2.bmp", "card_sp3.bmp", "card_sp4.bmp", "card_sp5.bmp", "card_sp6.bmp", "card_sp7.bmp",
    "card_sp8.bmp", "card_sp9.bmp", "card_s10.bmp", "cardj_sp.bmp", "card_spq.bmp", "card_spk.bmp",
    "card_spa.bmp", "card_cl2.bmp", "card_cl3.bmp", "card_cl4.bmp", "card_cl5.bmp", "card_cl6.bmp",
    "card_cl7.bmp", "card_cl8.bmp", "card_cl9.bmp", "card_c10.bmp", "cardj_cl.bmp", "card_clq.bmp",
    "card_clk.bmp", "card_cla.bmp", "card_dm2.bmp", "card_dm3.bmp", "card_dm4.bmp", "card_dm5.bmp",
    "card_dm6.bmp", "card_dm7.bmp", "card_dm8.bmp", "card_dm9.bmp", "card_d10.bmp", "cardj_dm.bmp",
    "card_dmq.bmp", "card_hrd.bmp", "card_dma.bmp", "card_hr2.bmp", "card_hr3.bmp", "card_hr4.bmp",
    "card_hr5.bmp", "card_hr6.bmp", "card_hr7.bmp", "card_hr8.bmp", "card_hr9.bmp", "card_h10.bmp",
    "cardj_hr.bmp", "card_hrq.bmp", "card_hrk.bmp", "card_hra.bmp",
};
inline constexpr const char* kCardBackFile = "card_shr.bmp";

// Every other picture of the table.
inline constexpr PictureSize kPictures[] = {
    // Table furniture.
    {"fon.bmp", 50, 50},
    {"zstv4.bmp", 720, 450},
    {"on_table.bmp", 580, 50},
    {"ontb2.bmp", 100, 21},
    {"ontb6.bmp", 100, 21},
    {"ontb8.bmp", 100, 21},
    {"ontb9.bmp", 100, 21},
    {"ontb10.bmp", 100, 21},
    {"suit_crd.bmp", kCardWidth, kCardHeight},
    {"shar.bmp", 10, 10},
    {"noshar.bmp", 10, 10},
    {"Spad1.bmp", 30, 30},
    {"Club1.bmp", 30, 30},
    {"Diam1.bmp", 30, 30},
    {"Hear1.bmp", 30, 30},
    {"Spad2.bmp", 16, 16},
    {"Club2.bmp", 16, 16},
    {"Diam2.bmp", 16, 16},
    {"Hear2.bmp", 16, 16},
    {"Lead.bmp", 104, 25},
    {"trsuit.bmp", 62, 20},
    {"matiuk.bmp", 44, 48},
    {"matiukof.bmp", 44, 48},
    {"lin.bmp", 7, 102},
    {"knp38.bmp", 42, 155},
    {"knp38_.bmp", 165, 205},
    {"mirror33.bmp", 370, 175},
    {"mirror34.bmp", 386, 252},
    {"mirror1.bmp", 130, 130},
    {"lrn_game.bmp", 70, 24},
    {"tr_game.bmp", 70, 24},
    {"dem_game.bmp", 70, 24},
    {"shr_game.bmp", 70, 24},
    // Buttons, notices and plates.
    {"knock.bmp", 125, 70},
    {"declar.bmp", 125, 70},
    {"pass.bmp", 125, 70},
    {"cntn.bmp", 70, 28},
    {"bet1.bmp", 177, 100},
    {"cannot.bmp", 156, 88},
    {"kn11a.bmp", 262, 146},
    {"knp11a.bmp", 175, 68},
    {"knp362.bmp", 168, 158},
    {"knp361.bmp", 168, 158},
    {"flop.bmp", 172, 83},
    {"turn.bmp", 172, 83},
    {"river.bmp", 172, 83},
    {"sorry.bmp", 121, 92},
    {"winnr.bmp", 180, 90},
    {"winner.bmp", 100, 22},
    {"f_hand2.bmp", 24, 24},
    {"fhand2.bmp", 24, 24},
    {"b1_.bmp", 215, 32},
    {"max_bet1.bmp", 130, 45},
    {"min_bet1.bmp", 130, 45},
    {"alm.bmp", 94, 18},
    {"alum_tr1.bmp", 60, 25},
    {"alumtr1.bmp", 57, 46},
    {"alum.bmp", 60, 60},
    {"knp12.bmp", 142, 90},
    {"pot.bmp", 40, 16},
    {"amoun.bmp", 56, 16},
    {"knp15.bmp", 148, 78},
    {"bet3__.bmp", 100, 21},
    {"bet4_.bmp", 290, 200},
    {"bet3.bmp", 265, 200},
    {"bet44.bmp", 185, 45},
    {"bet46.bmp", 185, 45},
    {"bet47.bmp", 185, 45},
    {"bet_2.bmp", 185, 45},
    {"enim.bmp", 40, 33},
    {"nm_pl.bmp", 14, 64},
    {"dealer3.bmp", 64, 20},
    {"dead1_.bmp", 76, 20},
    {"lay4_.bmp", 76, 20},
    {"runs4_.bmp", 40, 20},
    {"sets1_.bmp", 40, 20},
    {"nomrrs.bmp", 290, 30},
    {"nakl.bmp", 160, 28},
    {"barrel.bmp", 40, 44},
    {"chips2_.bmp", 16, 61},
    {"chips3_.bmp", 16, 61},
    {"chips4_.bmp", 16, 61},
    {"chips5_.bmp", 16, 61},
    {"chips6_.bmp", 16, 61},
    {"chips7_.bmp", 16, 61},
    {"coin.bmp", 16, 16},
    {"knp3.bmp", 150, 27},
    {"knp2.bmp", 160, 28},
    {"knp11f.bmp", 238, 86},
    {"knp11e.bmp", 240, 88},
    {"hlpclose.bmp", 180, 86},
    {"drop.bmp", 26, 22},
    // Panels of the trick games.
    {"knp23.bmp", 120, 140},
    {"knp35.bmp", 175, 145},
    {"knp36.bmp", 175, 145},
    {"knp33b.bmp", 250, 64},
    {"knp15b.bmp", 125, 66},
    {"knp25.bmp", 215, 140},
    {"knp33.bmp", 200, 64},
    {"knp33_.bmp", 200, 64},
    {"knp27.bmp", 270, 215},
    {"knp11c.bmp", 185, 70},
    // Strips.
    {"digits.bmp", 10 * kSmallDigitCell, 11},
    {"newdig3.bmp", 10 * kSmallDigitCell, 11},
    {"newdig1.bmp", 10 * kSmallDigitCell, 11},
    {"big_dig_.bmp", 10 * kPokerBigDigitCell, 16},
    {"big_dig.bmp", 10 * kBigDigitCell, 16},
    {"names.bmp", kNameCells* kLabelCell, 13},
    {"names1.bmp", kNameCells* kLabelCell, 13},
    {"bets.bmp", kBetCells* kLabelCell, 13},
    {"combin.bmp", kHandNameCells* kHandNameCell, 15},
};

// The pictures the start screen draws (its felt, its picture of the games and the table-size
// strip), also written as raw pixels (platform/raw_picture.h) that start-up reads undecoded.
inline constexpr const char* kStartPictures[] = {"fon.bmp",   "zstv4.bmp", "on_table.bmp",
                                                 "ontb2.bmp", "ontb6.bmp", "ontb8.bmp",
                                                 "ontb9.bmp", "ontb10.bmp"};
inline bool is_start_picture(const char* file) {
  for (const char* f : kStartPictures)
    if (std::string_view(f) == file) return true;
  return false;
}

inline constexpr const char* kSounds[] = {"bmbm2", "bum",  "drop", "fold", "open", "oyeah",
                                          "pas",   "ping", "play", "rise", "st2",  "zvcart1"};

inline constexpr const char* kIconFile = "kng.ico";
// The same icon as a PNG, which Qt reads without loading an image-format plugin; the window
// takes it in place of the .ico at start-up.
inline constexpr const char* kIconPngFile = "kng.png";

// The transparent colour of every picture drawn whole.
inline constexpr int kTealRed = 0;
inline constexpr int kTealGreen = 128;
inline constexpr int kTealBlue = 128;

} // namespace kv_assets
