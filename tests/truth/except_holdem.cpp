#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// A difference of one family of pictures, inside the rectangle where the drives met it. At a
// pause the table is caught mid-animation: the state already holds where the chips and figures
// end. The known ones are faults of the poker table painters still to be fixed.
RepaintException entry(int game_id, int x1, int y1, int x2, int y2, const char* picture,
                       bool pause_only, bool known, const char* why) {
  RepaintException e = known_exception(game_id, why, x1, y1, x2, y2, picture);
  e.pause_only = pause_only;
  e.known = known;
  return e;
}

} // namespace

TruthExceptions holdem_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {
      entry(GAME_HOLDEM, 0, 0, 924, 678, "alm.bmp", true, true,
            "at a pause: a seat's nameplate is redrawn at another place or in another order than "
            "the table painter draws it"),
      entry(GAME_OMAHA, 1, 0, 924, 678, "alm.bmp", true, true,
            "at a pause: a seat's nameplate is redrawn at another place or in another order than "
            "the table painter draws it"),
      entry(GAME_HOLDEM, 10, 1, 861, 672, "alum_tr1", true, true,
            "at a pause: the card backs' edge or a stack box left by a fold's erase"),
      entry(GAME_OMAHA, 1, 0, 930, 678, "alum_tr1", true, true,
            "at a pause: the card backs' edge or a stack box left by a fold's erase"),
      entry(GAME_HOLDEM, 4, 145, 539, 568, "bet", true, true,
            "at a pause: the betting panel left or taken away in a step where the table painter "
            "draws another"),
      entry(GAME_OMAHA, 251, 396, 539, 568, "bet", true, true,
            "at a pause: the betting panel left or taken away in a step where the table painter "
            "draws another"),
      entry(GAME_HOLDEM, 0, 120, 797, 568, "bets.bmp", true, true,
            "at a pause: a seat's action label (Fold, Call, Blind) is drawn a few pixels from "
            "where the table painter puts it"),
      entry(GAME_OMAHA, 30, 132, 797, 568, "bets.bmp", true, true,
            "at a pause: a seat's action label (Fold, Call, Blind) is drawn a few pixels from "
            "where the table painter puts it"),
      entry(GAME_HOLDEM, 0, 222, 336, 438, "big_dig_", true, false,
            "the pot figure counts up as the chips reach the pot"),
      entry(GAME_OMAHA, 0, 248, 166, 452, "big_dig_", true, false,
            "the pot figure counts up as the chips reach the pot"),
      entry(GAME_HOLDEM, 2, 0, 841, 672, "card", true, false,
            "at the showdown the cards are turned one seat a pause"),
      entry(GAME_OMAHA, 315, 0, 805, 585, "card", true, false,
            "at the showdown the cards are turned one seat a pause"),
      entry(GAME_HOLDEM, 0, 109, 924, 672, "chips", true, false,
            "chips are laid down one a pause, to the stacks and the pot, while the state holds "
            "where they end"),
      entry(GAME_OMAHA, 0, 109, 870, 678, "chips", true, false,
            "chips are laid down one a pause, to the stacks and the pot, while the state holds "
            "where they end"),
      entry(GAME_HOLDEM, 460, 181, 476, 239, "combin", true, false,
            "the winning hand's mark shows while the pot is paid out"),
      entry(GAME_HOLDEM, 193, 567, 493, 737, "control", true, true,
            "at a pause: the bet slider shown while a step paused"),
      entry(GAME_OMAHA, 293, 725, 493, 737, "control", true, true,
            "at a pause: the bet slider shown while a step paused"),
      entry(GAME_HOLDEM, 2, 0, 924, 678, "digits", true, false,
            "a seat's stack figure follows its chips as they are laid down"),
      entry(GAME_OMAHA, 90, 0, 987, 678, "digits", true, false,
            "a seat's stack figure follows its chips as they are laid down"),
      entry(GAME_HOLDEM, 623, 178, 949, 378, "enim", true, true,
            "at a pause: the player-count panel drawn over the info panel"),
      entry(GAME_OMAHA, 819, 248, 949, 378, "enim", true, true,
            "at a pause: the player-count panel drawn over the info panel"),
      entry(GAME_HOLDEM, 631, 554, 680, 559, "erased", true, true,
            "at a pause: an erase wider than the table painter's"),
      entry(GAME_OMAHA, 808, 120, 832, 559, "erased", true, true,
            "at a pause: an erase wider than the table painter's"),
      entry(GAME_HOLDEM, 118, 1, 875, 562, "f_hand2", true, false,
            "at the showdown the hands' frames are drawn one seat a pause"),
      entry(GAME_OMAHA, 183, 33, 915, 585, "f_hand2", true, false,
            "at the showdown the hands' frames are drawn one seat a pause"),
      entry(GAME_HOLDEM, 151, 145, 601, 446, "flop", true, false,
            "the street's banner shows while the cards are dealt"),
      entry(GAME_OMAHA, 251, 242, 601, 446, "flop", true, false,
            "the street's banner shows while the cards are dealt"),
      entry(GAME_HOLDEM, 189, 175, 408, 195, "kn", true, true,
            "at a pause: the raise panel's buttons after the raise entry is left"),
      entry(GAME_HOLDEM, 0, 172, 739, 527, "matiuk", true, true,
            "at a pause: the sound mark drawn under another picture"),
      entry(GAME_HOLDEM, 2, 0, 987, 473, "mirror1", true, true,
            "at a pause: the player-count panel drawn over the info panel"),
      entry(GAME_OMAHA, 819, 248, 987, 473, "mirror1", true, true,
            "at a pause: the player-count panel drawn over the info panel"),
      entry(GAME_HOLDEM, 6, 109, 841, 672, "names1", true, true,
            "at a pause: an opponent's name plate is erased short of its bottom rows"),
      entry(GAME_OMAHA, 1, 109, 878, 672, "names1", true, true,
            "at a pause: an opponent's name plate is erased short of its bottom rows"),
      entry(GAME_HOLDEM, 4, 132, 888, 568, "newdig", true, false,
            "a seat's bet figure follows its chips as they are laid down"),
      entry(GAME_OMAHA, 4, 120, 902, 568, "newdig", true, false,
            "a seat's bet figure follows its chips as they are laid down"),
      entry(GAME_OMAHA, 819, 248, 949, 378, "nm_pl", true, true,
            "at a pause: the player-count panel drawn over the info panel"),
      entry(GAME_HOLDEM, 151, 176, 601, 446, "river", true, false,
            "the street's banner shows while the card is dealt"),
      entry(GAME_OMAHA, 360, 320, 532, 403, "river", true, false,
            "the street's banner shows while the card is dealt"),
      entry(GAME_HOLDEM, 0, 0, 787, 412, "sorry", true, true,
            "at a pause: the refusal notice over the table"),
      entry(GAME_HOLDEM, 0, 0, 902, 678, "text", true, true,
            "at a pause: a text (amount, name, Total:) drawn where the table painter draws "
            "something else"),
      entry(GAME_OMAHA, 4, 109, 888, 678, "text", true, true,
            "at a pause: a text (amount, name, Total:) drawn where the table painter draws "
            "something else"),
      entry(GAME_HOLDEM, 151, 145, 601, 446, "turn", true, false,
            "the street's banner shows while the card is dealt"),
      entry(GAME_OMAHA, 251, 246, 541, 446, "turn", true, false,
            "the street's banner shows while the card is dealt"),
      entry(GAME_HOLDEM, 291, 145, 307, 179, "winner", true, false,
            "the winner's mark shows while the pot is paid out"),
      entry(GAME_OMAHA, 187, 0, 617, 498, "winner", true, false,
            "the winner's mark shows while the pot is paid out"),
      entry(GAME_HOLDEM, 664, 500, 680, 536, "zstv4", true, true,
            "at a pause: a stack picture left after its erase"),
      entry(GAME_HOLDEM, 4, 128, 836, 576, "alm.bmp", false, true,
            "after a step: a seat's nameplate is redrawn at another place or in another order than "
            "the table painter draws it"),
      entry(GAME_OMAHA, 90, 128, 836, 672, "alm.bmp", false, true,
            "after a step: a seat's nameplate is redrawn at another place or in another order than "
            "the table painter draws it"),
      entry(GAME_HOLDEM, 10, 1, 861, 670, "alum_tr1", false, true,
            "after a step: the card backs' edge or a stack box left by a fold's erase"),
      entry(GAME_OMAHA, 5, 1, 879, 672, "alum_tr1", false, true,
            "after a step: the card backs' edge or a stack box left by a fold's erase"),
      entry(GAME_HOLDEM, 151, 176, 539, 446, "bet", false, true,
            "after a step: the betting panel left or taken away in a step where the table painter "
            "draws another"),
      entry(GAME_OMAHA, 251, 396, 539, 446, "bet", false, true,
            "after a step: the betting panel left or taken away in a step where the table painter "
            "draws another"),
      entry(GAME_HOLDEM, 4, 132, 797, 552, "bets.bmp", false, true,
            "after a step: a seat's action label (Fold, Call, Blind) is drawn a few pixels from "
            "where the table painter puts it"),
      entry(GAME_OMAHA, 30, 132, 797, 552, "bets.bmp", false, true,
            "after a step: a seat's action label (Fold, Call, Blind) is drawn a few pixels from "
            "where the table painter puts it"),
      entry(GAME_HOLDEM, 408, 28, 805, 495, "card", false, true,
            "after a step: at the showdown the cards are turned one seat a pause"),
      entry(GAME_OMAHA, 138, 25, 879, 576, "card", false, true,
            "after a step: at the showdown the cards are turned one seat a pause"),
      entry(GAME_HOLDEM, 4, 164, 648, 559, "chips", false, true,
            "after a step: chips are laid down one a pause, to the stacks and the pot, while the "
            "state holds where they end"),
      entry(GAME_OMAHA, 4, 181, 846, 559, "chips", false, true,
            "after a step: chips are laid down one a pause, to the stacks and the pot, while the "
            "state holds where they end"),
      entry(GAME_HOLDEM, 73, 439, 127, 498, "combin", false, true,
            "after a step: the winning hand's mark shows while the pot is paid out"),
      entry(GAME_OMAHA, 452, 439, 468, 498, "combin", false, true,
            "after a step: the winning hand's mark shows while the pot is paid out"),
      entry(GAME_HOLDEM, 499, 561, 875, 562, "f_hand2", false, true,
            "after a step: at the showdown the hands' frames are drawn one seat a pause"),
      entry(GAME_OMAHA, 354, 561, 915, 562, "f_hand2", false, true,
            "after a step: at the showdown the hands' frames are drawn one seat a pause"),
      entry(GAME_HOLDEM, 4, 164, 605, 371, "kn", false, true,
            "after a step: the raise panel's buttons after the raise entry is left"),
      entry(GAME_HOLDEM, 560, 371, 700, 408, "matiuk", false, true,
            "after a step: the sound mark drawn under another picture"),
      entry(GAME_HOLDEM, 10, 426, 816, 672, "names1", false, true,
            "after a step: an opponent's name plate is erased short of its bottom rows"),
      entry(GAME_OMAHA, 39, 570, 816, 575, "names1", false, true,
            "after a step: an opponent's name plate is erased short of its bottom rows"),
      entry(GAME_HOLDEM, 5, 132, 636, 568, "newdig", false, true,
            "after a step: a seat's bet figure follows its chips as they are laid down"),
      entry(GAME_OMAHA, 18, 132, 821, 568, "newdig", false, true,
            "after a step: a seat's bet figure follows its chips as they are laid down"),
      entry(GAME_HOLDEM, 0, 100, 772, 672, "text", false, true,
            "after a step: a text (amount, name, Total:) drawn where the table painter draws "
            "something else"),
      entry(GAME_OMAHA, 185, 100, 767, 672, "text", false, true,
            "after a step: a text (amount, name, Total:) drawn where the table painter draws "
            "something else"),
      entry(GAME_HOLDEM, 249, 246, 597, 498, "winner", false, true,
            "after a step: the winner's mark shows while the pot is paid out"),
      entry(GAME_OMAHA, 189, 181, 541, 498, "winner", false, true,
            "after a step: the winner's mark shows while the pot is paid out"),

  };
  e.fit = {
      {"holdem_large", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"omaha", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
      {"holdem_small", "control over picture: control TrackBar1 / bet4_.bmp",
       "intended: the bet slider lies on its own panel"},
  };
  return e;
}
