// Bezique's fields of `game`.
#pragma once
#include "bezique_piquet/bp_state.h"

// Inherits the fields shared with Piquet, so that they are joined into `game` exactly once.
struct BeziqueState : BezPiqState {};
