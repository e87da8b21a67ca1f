// Draw Poker's fields of `game`.
#pragma once

struct DrawPokerState {};
