// A part of the table that a step draws again and again, mostly unchanged (a status panel, a
// seat's plate): its drawing calls go to the canvas as one group, which leaves the pixels as
// they are when the same calls already stand there untouched (plat::Canvas::begin_group).
// Game state is changed as always; only the pixels are spared.
#pragma once
#include "state/game_state.h"
#include "table/form.h"

// The keys of the tables' groups: one per part, so a part is compared with its own last
// drawing only.
enum DrawGroupKey : int {
  kGroupPokerCountColumn = 100,
  kGroupPokerPot,
  kGroupPokerOwed,
  kGroupPokerBetButton,
  kGroupPokerCaptions,
  kGroupPokerStackBox = 110,  // + seat
  kGroupPokerNameplate = 120, // + seat
  kGroupPokerSeat = 130,      // + seat: its bets, stack and move
};

class DrawGroup {
public:
  DrawGroup(GameState& game, int key) : canvas_(game.form ? &game.form->canvas() : nullptr) {
    if (canvas_) canvas_->begin_group(key);
  }
  ~DrawGroup() {
    if (canvas_) canvas_->end_group();
  }
  DrawGroup(const DrawGroup&) = delete;
  DrawGroup& operator=(const DrawGroup&) = delete;

private:
  plat::Canvas* canvas_;
};
