// The drawing layer's own log of what it drew (see set_draw_log in draw.h).
#pragma once
#include "table/draw.h"

void record_draw_call(DrawCall call);
