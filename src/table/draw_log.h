// The drawing layer's own log of what it drew (see set_draw_log in draw.h).
#pragma once
#include "table/draw.h"

void record_draw_call(DrawCall call);

// A second log, kept by the checks that compare the table with a full repaint, beside any log a
// test keeps (nullptr stops it). The felt goes in as one copy per erase.
void set_draw_watch(std::vector<DrawCall>* log);
// The log a test keeps (set_draw_log), or nullptr.
std::vector<DrawCall>* current_draw_log();
