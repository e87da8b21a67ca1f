// Terts game start, the deal, the stock draws and the exchange of the seven of trump.
#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"
#include "table/step_guard.h"

namespace {

void clear_sheet(GameState& game) {
  for (auto& v : game.terts_sheet) v = 0;
}

// Where the turned card lies after trick t's draws.
void draw_turned_card(GameState& game, int t) {
  draw_card(game, 610 + 10 * t, 116 + 6 * t, game.bt_stock_list[13]);
}

// Scans the nine hand slots for the trump seven, whose card id sits at suit times 8. The result is
// a slot from 0 to 8, or -1 when the side lacks the card, so callers must test it before indexing.
int seven_position(const GameState& game, int side) {
  const int* list = side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
  const int seven = game.bt_card_ids[game.trump_suit * 8];
  for (int k = 0; k < 9; ++k)
    if (list[k] == seven) return k;
  return -1;
}

} // namespace

void terts_clear_deal_state(GameState& game) {
  for (auto& v : game.terts_quartet_open) v = 1;
  for (int r = 0; r < 3; ++r)
    for (auto& v : game.suit_codes[r]) v = 0;
  game.terts_quartet_code = 0;
  for (auto& v : game.terts_meld_cells) v = 0;
  for (int s = 0; s < 4; ++s) game.bt_played_weights[s] = game.bt_played_counts[s] = 0;
  for (auto& v : game.terts_declared) v = 0;
}

// The backs go down first and the turned card last, so it lies on top. A negative t leaves it out:
// terts_deal passes -1 because that card is not known until the end of its shuffle loop.
void terts_draw_stock_pile(GameState& game, int backs, int t) {
  for (int k = 0; k < backs; ++k) draw_card(game, 686 - 5 * k, 154 - 3 * k, 0);
  if (t >= 0) draw_turned_card(game, t);
}

void terts_new_game(GameState& game) {
  const StepGuard step(game.bt_step_running);
  game.advance_flag = 0;
  game.play_mode = MODE_TRUE;
  // terts_deal flips the leader once a won game or points are on record. Both are zeroed here, so
  // this 1 stands and side 1 leads the first deal.
  game.leader = 1;
  game.terts_games_won[0] = game.terts_games_won[1] = 0;
  clear_sheet(game);
  game.aux_code = 1;
  terts_clear_deal_state(game);
  game.game_speed = 10;
  game.session_on = 1;
  if (game.sound_on) play_sound(game, "st2.wav", false);
  game.deal_no = 0;
  game.deal_phase = 0;
  terts_deal(game);
}

void terts_restart(GameState& game) {
  const StepGuard step(game.bt_step_running);
  // The sheet is cleared but the won games are kept, so terts_deal turns this 0 into 1 when either
  // side has won a game; with none won, side 0 leads.
  game.leader = 0;
  game.aux_code = 1;
  clear_sheet(game);
  terts_clear_deal_state(game);
  game.deal_no = 0;
  game.deal_phase = 0;
  terts_deal(game);
}

void terts_deal(GameState& game) {
  game.terts_comp_meld_marker = game.terts_human_meld_marker = -1;
  game.trick_no = 0;
  game.trick_values[0] = game.trick_values[1] = 0;
  game.bt_hand_list0[9] = game.bt_hand_list1[9] = 0;
  erase_rect(game, 0, 595, 0, 796);
  game.table_closed = 0;
  terts_draw_stock_pile(game, 13, -1);

  for (int i = 0; i < 32; ++i) game.bt_shuffle_deck[i] = i + 1;
  // Each turn takes one card out of the 32 - i still in the deck and closes the gap, so no card
  // comes twice. The first nine go to side 1, the next nine to side 0 and the last 14 to the
  // stock.
  for (int i = 0; i < 32; ++i) {
    const int j = pick_random(32 - i);
    const int card = game.bt_shuffle_deck[j];
    for (int k = j; k < 31 - i; ++k) game.bt_shuffle_deck[k] = game.bt_shuffle_deck[k + 1];
    if (i < 9)
      game.bt_hand_list1[i] = card;
    else if (i < 18)
      game.bt_hand_list0[i - 9] = card;
    else {
      game.bt_stock_list[i - 18] = card;
      // The talon mirrors the stock backwards with card numbers from 0: the turned card, dealt at
      // i = 31, is stock slot 13 and talon slot 0.
      game.bt_talon_list[31 - i] = card - 1;
    }
    if (i == 31) {
      draw_card(game, 610, 116, card);
      game.led_suit = (card - 1) / 8;
    }
  }

  draw_game_picture(game, 738, 667, 0);
  draw_game_picture(game, game.led_suit + 1, 720, 22);
  draw_picture(game, 302, 650, 69, 0);
  draw_game_picture(game, 737, 569, 285);
  draw_game_picture(game, terts_mode_marker(game.play_mode), 654, 342);
  draw_picture(game, 747, 0, 0, 0);
  draw_game_picture(game, game.sound_on ? 10 : 11, 524, 372);

  game.trump_suit = game.led_suit;
  terts_pack_hand(game, 1, 9);
  terts_pack_hand(game, 2, 9);
  terts_list_hand(game, 0, 9);
  terts_list_hand(game, 1, 9);
  for (int i = 0; i < 32; ++i) game.bt_shuffle_deck[i] = i + 1;

  erase_rect(game, 0, 419, 0, 400);
  for (int side = 0; side < 2; ++side) {
    if (game.sound_on) {
      play_sound(game, "zvcart1.wav", true);
      pause(game, 7, 30000);
    }
    terts_draw_hand(game, side, 9);
  }

  game.terts_meld_list_on = game.meld_rows = game.terts_meld_owner = 0;
  game.terts_list_rows = 0;
  if (game.terts_games_won[0] || game.terts_games_won[1] || game.terts_sheet[kTertsTotals] ||
      game.terts_sheet[kTertsTotals + 1])
    game.leader = 1 - game.leader;
  terts_draw_lead_marker(game);

  game.terts_bela_offer = game.seven_exchange = game.terts_quartet_offer = 0;
  game.terts_meld_suit = game.terts_saved_meld = -1;
  game.terts_no_melds = 0;
  game.terts_melds_done = game.terts_comp_melds_shown = 0;
  game.deal_phase = 1;
  game.advance_flag = 1;

  // When the computer plays both sides, a leader without a run leaves the comparison to the
  // other side's first card.
  const bool both_played = game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
  const bool check = !both_played || terts_side_has_new_run(game, game.leader);
  if (!check) game.terts_no_melds = 1;
  if (check && terts_declare_melds(game, game.leader, -1) != 0) {
    // The melds of the first look already won the game: the sheet stays up.
    terts_score_sheet(game);
    return;
  }

  if (game.leader == 0) {
    terts_choose_lead(game, 0);
    draw_card(game, 25, 131, game.bt_hand_list0[9]);
  }

  terts_draw_name(game, 0);
  terts_draw_name(game, 1);
  draw_game_picture(game, 736, 414, 2);
  draw_game_picture(game, 736, 343, 420);
  terts_draw_score(game);

  const int k = seven_position(game, 1);
  // Offered in every mode, so that a Demo or Test watcher sees the choice the computer makes
  // for the human's side at the first draw.
  if (k >= 0) {
    // Stored one up, so that 0 can mean no offer: a seven in slot 4 gives 5.
    game.seven_exchange = k + 1;
    terts_announce(game, 4);
  }
  write_prompt(game, 1);
}

void terts_swap_seven(GameState& game, int side, int pos) {
  int* list = side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
  const int seven = list[pos];
  list[pos] = game.bt_stock_list[13];
  game.bt_stock_list[13] = seven;
  game.bt_talon_list[0] = seven - 1;
}

// Gives the side its card after a trick. The caller must have set leader to the trick's winner and
// freed slot 8 of the hand, which is overwritten. The winner takes the earlier card of a pair: at
// trick 2 stock slot 4 against slot 5, and at trick 6 slot 12, while the loser gets the turned
// card in slot 13.
void terts_draw_stock(GameState& game, int seven_index, int side) {
  const int t = game.trick_no;
  int* list = side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
  const bool won = game.leader == side;
  if (t < 6)
    list[8] = game.bt_stock_list[won ? 2 * t : 2 * t + 1];
  else
    list[8] = won ? game.bt_stock_list[12] : game.bt_stock_list[13];
  terts_pack_hand(game, side + 1, 9);

  // Would the turned card in place of the seven make the side's trump runs better?
  const int tr = game.trump_suit, row = side == 0 ? 0 : 1;
  const int scale = side == 0 ? 1 : 100;
  // A meld cell holds side 0's digit in the units and side 1's in the hundreds: 302 reads 2 for
  // side 0 and 3 for side 1.
  auto digit = [&](int cell) { return (game.terts_meld_cells[cell] / scale) % 10; };
  const int l0 = digit(tr), f0 = digit(4 + tr), t0 = digit(8 + tr);
  int low = game.suit_codes[row][tr], count = game.suit_codes[row][4 + tr];
  const int turned_raw = (game.bt_stock_list[13] - 1) % 8;
  // The human chooses its own exchange in True game and Sharper, until the sixth trick.
  const bool computer_plays =
      side == 0 || game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
  bool improves = false;
  if (computer_plays && t < 6 && terts_pos_held(low, count, 0) &&
      (game.bt_stock_list[13] - 1) / 8 == tr) {
    // Change in the low and count codes when the turned card replaces the seven, indexed by its
    // raw rank. The low code weighs seven, eight, queen, king, ten and ace as 1, 2, 10, 20, 100
    // and 200, so a queen adds 10 - 1 = 9. A nine or jack has no weight there, hence -1, and
    // raises the count code by 6 or 13 instead.
    static const int kLowDelta[8] = {0, 1, -1, -1, 9, 19, 99, 199};
    static const int kCountDelta[8] = {0, 0, 6, 13, 0, 0, 0, 0};
    low += kLowDelta[turned_raw];
    count += kCountDelta[turned_raw];
    const int saved[3] = {game.terts_meld_cells[tr], game.terts_meld_cells[4 + tr],
                          game.terts_meld_cells[8 + tr]};
    const int saved_code = game.terts_quartet_code;
    // The trial writes into cells that both sides share, so they are emptied first and put back
    // afterwards, together with the quartet code; otherwise the imagined hand would pass for the
    // real one.
    game.terts_meld_cells[tr] = game.terts_meld_cells[4 + tr] = game.terts_meld_cells[8 + tr] = 0;
    terts_find_melds(game, low, count, tr + 4, side + 1);
    const int l1 = digit(tr), f1 = digit(4 + tr), t1 = digit(8 + tr);
    improves = l1 > l0 || (l1 == l0 && (f1 > f0 || (f1 == f0 && t1 > t0)));
    game.terts_meld_cells[tr] = saved[0];
    game.terts_meld_cells[4 + tr] = saved[1];
    game.terts_meld_cells[8 + tr] = saved[2];
    game.terts_quartet_code = saved_code;
  }

  const int pos = seven_position(game, side);
  // Trick 5 is the last chance, as the turned card is handed out at trick 6, so a held seven is
  // then exchanged even without a gain, for a human side too.
  if (t < 6 && (improves || t == 5) && pos >= 0) {
    if (game.sound_on) play_sound(game, "open.wav", true);
    write_prompt(game, side == 0 ? 2 : 3);
    pause_long(game);
    if (side == 0)
      erase_rect(game, 120, 244, 192, 395);
    else
      erase_rect(game, 271, 366, 216, 345);
    game.seven_exchange = 0;
    erase_rect(game, 95, 283, 570, 796);
    terts_swap_seven(game, side, pos);
    game.bt_talon_list[0] = seven_index;
    terts_draw_stock_pile(game, 11 - 2 * t, t);
    terts_pack_hand(game, side + 1, 9);
  }
}
