// The picture table: which .bmp file belongs to each picture id, and the cell widths of the
// strips. A few ids change file with the game on the table.
#include <string>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"

namespace {

int table_kind(int game_id) {
  const GameEntry* e = game_info(game_id);
  return e ? e->table_kind : 0;
}

bool bet_slider_table(int game_id) {
  return table_kind(game_id) == 1;
}

// Card faces: suit x 13 + rank, ranks two to ace.
std::string card_face_file(int id) {
  static const char* const kInfix[4] = {"sp", "cl", "dm", "hr"};
  static const char kInitial[4] = {'s', 'c', 'd', 'h'};
  const int suit = id / 13, rank = id % 13;
  if (id == 37) return "card_hrd.bmp"; // the king of diamonds has a file name of its own
  if (rank == 8) return std::string("card_") + kInitial[suit] + "10.bmp";
  if (rank == 9) return std::string("cardj_") + kInfix[suit] + ".bmp";
  static const char kLetter[13] = {'2', '3', '4', '5', '6', '7', '8', '9', 0, 0, 'q', 'k', 'a'};
  return std::string("card_") + kInfix[suit] + kLetter[rank] + ".bmp";
}

struct Entry {
  int id;
  const char* file;  // in Hold'em and Omaha, or in every game when `other` is null
  const char* other; // in every other game
};

constexpr Entry kTable[] = {
    {53, "shar.bmp", nullptr},        {54, "noshar.bmp", nullptr},
    {55, "declar.bmp", nullptr},      {56, "knock.bmp", nullptr},
    {57, "pass.bmp", nullptr},        {58, "mirror34.bmp", nullptr},
    {101, "Spad1.bmp", nullptr},      {102, "Club1.bmp", nullptr},
    {103, "Diam1.bmp", nullptr},      {104, "Hear1.bmp", nullptr},
    {105, "Lead.bmp", nullptr},       {110, "matiuk.bmp", nullptr},
    {121, "Spad2.bmp", nullptr},      {122, "Club2.bmp", nullptr},
    {123, "Diam2.bmp", nullptr},      {124, "Hear2.bmp", nullptr},
    {111, "matiukof.bmp", nullptr},   {302, "trsuit.bmp", nullptr},
    {333, "knp23.bmp", nullptr},      {334, "knp35.bmp", nullptr},
    {335, "knp36.bmp", nullptr},      {362, "knp33b.bmp", nullptr},
    {366, "knp15b.bmp", nullptr},     {393, "knp25.bmp", nullptr},
    {636, "knp33.bmp", nullptr},      {637, "knp38_.bmp", nullptr},
    {638, "knp33_.bmp", nullptr},     {641, "lrn_game.bmp", nullptr},
    {642, "tr_game.bmp", nullptr},    {643, "dem_game.bmp", nullptr},
    {644, "shr_game.bmp", nullptr},   {697, "knp3.bmp", nullptr},
    {698, "knp2.bmp", nullptr},       {699, "cntn.bmp", nullptr},
    {720, "ontb2.bmp", nullptr},      {721, "ontb6.bmp", nullptr},
    {722, "ontb8.bmp", nullptr},      {723, "ontb10.bmp", nullptr},
    {724, "ontb9.bmp", nullptr},      {725, "on_table.bmp", nullptr},
    {727, "suit_crd.bmp", nullptr},   {728, "bet44.bmp", "dealer3.bmp"},
    {729, "bet46.bmp", "dead1_.bmp"}, {730, "bet47.bmp", "lay4_.bmp"},
    {731, "enim.bmp", "runs4_.bmp"},  {732, "nm_pl.bmp", "sets1_.bmp"},
    {733, "knp27.bmp", nullptr},      {734, "bet3__.bmp", nullptr},
    {735, "knp11c.bmp", nullptr},     {736, "fhand2.bmp", nullptr},
    {737, "mirror33.bmp", nullptr},   {738, "mirror1.bmp", nullptr},
    {739, "alumtr1.bmp", nullptr},    {740, "sorry.bmp", nullptr},
    {741, "winnr.bmp", nullptr},      {742, "max_bet1.bmp", nullptr},
    {743, "min_bet1.bmp", nullptr},   {744, "alum.bmp", nullptr},
    {745, "alm.bmp", nullptr},        {746, "alum_tr1.bmp", nullptr},
    {747, "lin.bmp", nullptr},        {749, "knp11f.bmp", nullptr},
    {750, "drop.bmp", nullptr},       {751, "nomrrs.bmp", "nakl.bmp"},
    {752, "zstv4.bmp", nullptr},      {753, "pot.bmp", nullptr},
    {754, "amoun.bmp", nullptr},      {755, "winner.bmp", nullptr},
    {756, "f_hand2.bmp", nullptr},    {757, "b1_.bmp", nullptr},
    {758, "flop.bmp", nullptr},       {759, "turn.bmp", nullptr},
    {760, "river.bmp", nullptr},      {761, "bet1.bmp", "cannot.bmp"},
    {762, "kn11a.bmp", "knp11a.bmp"}, {763, "knp362.bmp", nullptr},
    {764, "bet_2.bmp", "barrel.bmp"}, {765, "knp38.bmp", nullptr},
    {766, "knp15.bmp", nullptr},      {767, "knp12.bmp", nullptr},
    {768, "knp11e.bmp", nullptr},     {769, "knp361.bmp", nullptr},
    {770, "bet4_.bmp", "bet3.bmp"},   {771, "digits.bmp", nullptr},
    {772, "newdig3.bmp", nullptr},    {775, "names.bmp", nullptr},
    {776, "bets.bmp", nullptr},       {777, "names1.bmp", nullptr},
    {778, "combin.bmp", nullptr},     {779, "fon.bmp", nullptr},
    {7720, "newdig1.bmp", nullptr},
};

// Chip stacks by the chip mode's last digit; other digits have no picture.
constexpr const char* kChips[6] = {"chips4_.bmp", "chips6_.bmp", "chips3_.bmp",
                                   "chips2_.bmp", "chips5_.bmp", "chips7_.bmp"};

} // namespace

std::string picture_file(const GameState& game, int id, int extra) {
  if (id >= 0 && id < 52) return card_face_file(id);
  if (id == PIC_CARD_BACK) return "card_shr.bmp";
  if (id == 748) {
    // The tall chip pictures belong to the large table's chip rows; the small table lays
    // out coins, whatever the screen.
    if (bet_slider_table(game.game_id) && game.layout_dx != 0) {
      int mode = extra % 10;
      return mode >= 0 && mode < 6 ? kChips[mode] : "";
    }
    return "coin.bmp";
  }
  if (id == 773) return table_kind(game.game_id) != 0 ? "big_dig_.bmp" : "big_dig.bmp";
  for (const Entry& e : kTable) {
    if (e.id != id) continue;
    if (e.other && !bet_slider_table(game.game_id)) return e.other;
    return e.file;
  }
  return "";
}

int strip_cell_width(const GameState& game, int id) {
  switch (id) {
  case 771:
  case 772:
  case 7720:
    return 6;
  case 773:
  case 774:
    return table_kind(game.game_id) != 0 ? 10 : 12;
  case 775:
  case 776:
  case 777:
    return 37;
  case 778:
    return 100;
  default:
    return 0;
  }
}
