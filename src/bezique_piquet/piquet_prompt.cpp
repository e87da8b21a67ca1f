// Piquet's messages on the prompt line.
#include "bezique_piquet/piquet.h"

#include <string>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"

namespace {

// The messages code 1 stands for, by the phase of the deal. The line keeps the message itself,
// so that a repaint writes again what was shown, whatever the deal did since.
enum Message {
  // These numbers reach the save file through prompt_code, so renumbering them would change the
  // message a saved game shows after loading.
  kMsgDemoNotice = 2,
  kMsgCapot = 5,
  kMsgMustExchange = 6,
  kMsgMayExchange = 7,
  kMsgRefuse = 8,
  kMsgPlay = 9,
};

} // namespace

// Chooses a message without drawing or storing it, so piq_read_save can also call it to fill
// prompt_code for files that lack the value.
int piq_phase_message(const GameState& game) {
  if (prompt_demo_or_test(game)) return kMsgDemoNotice;
  // The flag counts as one more step of the phase: phase 3 with the flag gives 4, the same message
  // as phase 4 without it. Phase 2 is kept out of the branch below and ends at the play message.
  const int s = game.deal_phase + game.advance_flag;
  if (s < 7 && game.deal_phase != 2) {
    if (game.deal_phase < 2) return kMsgCapot;
    // At sum 3 the leader decides: 0 gets the duty to exchange, 1 the optional wording. Sums 5 and
    // 6 give the optional wording for both.
    if (s == 4 || (s == 3 && game.leader == 0)) return kMsgMustExchange;
    return kMsgMayExchange;
  }
  // Eleven is phase 11 without the flag or phase 10 with it.
  if (game.leader != 0 && (game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER) &&
      s == 11)
    return kMsgRefuse;
  return kMsgPlay;
}

// The save check rejects a full file whose code fails here. Code 1 is refused because
// piquet_prompt replaces it with a concrete message before storing. Some accepted codes, such as
// 30 or 1000, draw nothing.
bool piq_prompt_code_valid(int code) {
  return code == 0 || (code >= 2 && code <= 9) || (code >= 30 && code <= 299) ||
         (code >= kPiqMsgComputerExchanges && code < kPiqMsgComputerExchanges + 30) ||
         (code >= 1000 && code <= 1199);
}

void piquet_prompt(GameState& game, int code) {
  if (code == 1) {
    code = piq_phase_message(game);
    game.prompt_code = code;
  }
  if (code >= 100 && code <= 999 && code % 100 < 30) {
    // Only the first digit of n is printed: code 204 gives n = 4 and shows a 4.
    const int n = code < 200 ? code - 100 : code < 300 ? code - 200 : code - 300;
    // The computer's own count names him: "Player" beside the human's own exchange read as
    // the human's number.
    const std::string who = code >= kPiqMsgComputerExchanges
                                ? stored_name(game.opponent_name, sizeof game.opponent_name)
                                : std::string("Player");
    const std::string text = who + " exchanges " + std::to_string(n).substr(0, 1) + " cards.";
    // With the human as elder, the hint about the remaining cards needs an elder's exchange below
    // five. At five, a code below kPiqMsgComputerExchanges writes nothing.
    if (game.leader == 0)
      prompt_write(game, 91, 496, text);
    else if (game.piq_exchange_count[0] < 5)
      prompt_write(game, 51, 496, text + " He can look at remained cards.");
    else if (code >= kPiqMsgComputerExchanges)
      prompt_write(game, 91, 496, text);
    return;
  }
  switch (code) {
  case kMsgDemoNotice:
    prompt_demo_notice(game, 1);
    break;
  case kMsgCapot:
    prompt_write(
        game,
        {{21, 485, "    Capot - a player scores 40 points for 12 won tricks. If capot is"},
         {11, 496, "announced before cards exchange, player scores 80 points (opened capot). "}});
    break;
  case kMsgMustExchange:
    prompt_write(
        game,
        {{18, 485, "You must exchange at least one card. If either player exchanges fewer"},
         {11, 496, "than the maximum allowed they must announce this before picking up cards."},
         {21, 507, "Choose cards number by clicking mouse button on corresponding digit."}});
    break;
  case kMsgMayExchange:
    prompt_write(
        game, {{16, 485, "Now you can exchange cards to improve the hand, collect longest"},
               {11, 496, "run of consecutive cards, best set of cards of the same rank and most"},
               {14, 507, "cards in one suit. Click mouse button on chosen for exchange cards."}});
    break;
  case kMsgRefuse:
    prompt_write(game,
                 {{11, 485, "If you suppose that opponent will win set of cards of the same"},
                  {11, 496, "rank, click button 'refuse of set'. If you suppose that opponent"},
                  {11, 507, " will win run of consecutive cards click button 'refuse of run'."}});
    break;
  case kMsgPlay:
    prompt_write(game, 91, 489, "Play a card face up.");
    break;
  // Codes 3 and 4 are not results of piq_phase_message; a caller has to pass them itself.
  case 3:
    prompt_write(game, {{41, 496, "Players have runs of consecutive cards in one suit"},
                        {41, 507, "of equal length. In this case neither player scores."}});
    break;
  case 4:
    if (game.trick_no <= 1) break;
    // The box (252 high) ends above the speed panel, whose label it would cover lower down.
    draw_picture(game, 58, 396, kPiqPaymentBoxY, 0);
    static const PromptLine kPayment[] = {
        {441, kPiqPaymentBoxY + 39, "The winner is the player who has a higher"},
        {441, kPiqPaymentBoxY + 61, "  score at the end of partie. If the loser"},
        {441, kPiqPaymentBoxY + 83, " has scored at least 100 points, he pays"},
        {449, kPiqPaymentBoxY + 105, " the winner the difference between the"},
        {449, kPiqPaymentBoxY + 127, "players' scores plus 100. Otherwise the"},
        {449, kPiqPaymentBoxY + 149, " loser pays the winner the SUM of the"},
        {449, kPiqPaymentBoxY + 171, "    players' scores plus 100 points."},
    };
    // The lines follow the picture, which would otherwise be painted over them.
    for (const PromptLine& l : kPayment) draw_text(game, l.x, l.y, l.text, 5, -1, 2);
    break;
  default:
    break;
  }
}
