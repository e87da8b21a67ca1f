// Bela's fields of `game`.
#pragma once
#include "bela_terts/bt_state.h"

struct BelaState : BtState {};
