// The picture table: which .bmp file belongs to each picture id, and the cell widths of the
// strips. A game's entry may give some ids files of its own.
#include <string>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"

namespace {

// Card faces: suit x 13 + rank, ranks two to ace.
std::string card_face_file(int id) {
  static const char* const kInfix[4] = {"sp", "cl", "dm", "hr"};
  static const char kInitial[4] = {'s', 'c', 'd', 'h'};
  // Since id is suit x 13 + rank, id 21 splits into suit 1 and rank 8, the ten of clubs, and
  // yields "card_c10.bmp".
  const int suit = id / 13, rank = id % 13;
  if (id == 37) return "card_hrd.bmp"; // the king of diamonds has a file name of its own
  // Tens use the one-letter suit initial and jacks the "cardj_" prefix, so both must return before
  // the letter table is read.
  if (rank == 8) return std::string("card_") + kInitial[suit] + "10.bmp";
  if (rank == 9) return std::string("cardj_") + kInfix[suit] + ".bmp";
  // Ranks 8 and 9 hold 0 because the returns above have already dealt with them; the two slots
  // only keep queen, king and ace at indexes 10 to 12.
  static const char kLetter[13] = {'2', '3', '4', '5', '6', '7', '8', '9', 0, 0, 'q', 'k', 'a'};
  return std::string("card_") + kInfix[suit] + kLetter[rank] + ".bmp";
}

struct Entry {
  int id;
  const char* file;
};

// Default files, found by a linear search, so the order of rows is free but an id listed twice
// would only ever give its first file.
constexpr Entry kTable[] = {
    {53, "shar.bmp"},      {54, "noshar.bmp"},    {55, "declar.bmp"},    {56, "knock.bmp"},
    {57, "pass.bmp"},      {58, "mirror34.bmp"},  {101, "Spad1.bmp"},    {102, "Club1.bmp"},
    {103, "Diam1.bmp"},    {104, "Hear1.bmp"},    {105, "Lead.bmp"},     {110, "matiuk.bmp"},
    {121, "Spad2.bmp"},    {122, "Club2.bmp"},    {123, "Diam2.bmp"},    {124, "Hear2.bmp"},
    {111, "matiukof.bmp"}, {302, "trsuit.bmp"},   {333, "knp23.bmp"},    {334, "knp35.bmp"},
    {335, "knp36.bmp"},    {362, "knp33b.bmp"},   {366, "knp15b.bmp"},   {393, "knp25.bmp"},
    {636, "knp33.bmp"},    {637, "knp38_.bmp"},   {638, "knp33_.bmp"},   {641, "lrn_game.bmp"},
    {642, "tr_game.bmp"},  {643, "dem_game.bmp"}, {644, "shr_game.bmp"}, {697, "knp3.bmp"},
    {698, "knp2.bmp"},     {699, "cntn.bmp"},     {720, "ontb2.bmp"},    {721, "ontb6.bmp"},
    {722, "ontb8.bmp"},    {723, "ontb10.bmp"},   {724, "ontb9.bmp"},    {725, "on_table.bmp"},
    {727, "suit_crd.bmp"}, {728, "dealer3.bmp"},  {729, "dead1_.bmp"},   {730, "lay4_.bmp"},
    {731, "runs4_.bmp"},   {732, "sets1_.bmp"},   {733, "knp27.bmp"},    {734, "bet3__.bmp"},
    {735, "knp11c.bmp"},   {736, "fhand2.bmp"},   {737, "mirror33.bmp"}, {738, "mirror1.bmp"},
    {739, "alumtr1.bmp"},  {740, "sorry.bmp"},    {741, "winnr.bmp"},    {742, "max_bet1.bmp"},
    {743, "min_bet1.bmp"}, {744, "alum.bmp"},     {745, "alm.bmp"},      {746, "alum_tr1.bmp"},
    {747, "lin.bmp"},      {749, "knp11f.bmp"},   {750, "drop.bmp"},     {751, "nakl.bmp"},
    {752, "zstv4.bmp"},    {753, "pot.bmp"},      {754, "amoun.bmp"},    {755, "winner.bmp"},
    {756, "f_hand2.bmp"},  {757, "b1_.bmp"},      {758, "flop.bmp"},     {759, "turn.bmp"},
    {760, "river.bmp"},    {761, "cannot.bmp"},   {762, "knp11a.bmp"},   {763, "knp362.bmp"},
    {764, "barrel.bmp"},   {765, "knp38.bmp"},    {766, "knp15.bmp"},    {767, "knp12.bmp"},
    {768, "knp11e.bmp"},   {769, "knp361.bmp"},   {770, "bet3.bmp"},     {771, "digits.bmp"},
    {772, "newdig3.bmp"},  {775, "names.bmp"},    {776, "bets.bmp"},     {777, "names1.bmp"},
    {778, "combin.bmp"},   {779, "fon.bmp"},      {7720, "newdig1.bmp"},
};

} // namespace

// Resolves an id in a fixed order: card faces and the card back first, which a game therefore
// cannot replace, then the game's own hook, then the shared defaults. A null from the hook means
// the game has no file of its own for that id, and the search goes on.
std::string picture_file(const GameState& game, int id, int extra) {
  if (id >= 0 && id < 52) return card_face_file(id);
  if (id == PIC_CARD_BACK) return "card_shr.bmp";
  if (const GameEntry* e = game_info(game.game_id); e && e->picture_file)
    if (const char* own = e->picture_file(game, id, extra)) return own;
  // These two defaults come after the hook, so a game may still supply its own picture for either
  // id.
  if (id == 748) return "coin.bmp";
  if (id == 773) return "big_dig.bmp";
  for (const Entry& e : kTable)
    if (e.id == id) return e.file;
  // Id 774 has no default here, so it ends up empty unless the current game's hook names a file.
  return "";
}

int strip_cell_width(const GameState& game, int id) {
  switch (id) {
  case 771:
  case 772:
  case 7720:
    return 6;
  case 773:
  case 774: {
    // The big digits' width belongs to the game, since its hook may swap their picture; 12 applies
    // when the current game is not registered.
    const GameEntry* e = game_info(game.game_id);
    return e ? e->big_digit_width : 12;
  }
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
