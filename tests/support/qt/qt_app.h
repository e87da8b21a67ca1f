// The widgets application the window tests need, and waiting on its event loop.
#pragma once
#include <functional>

// Runs the event loop for `ms` milliseconds.
void run_events(int ms = 40);
// Runs the event loop until `done` holds (true) or `ms` milliseconds have passed (false).
bool run_until(const std::function<bool()>& done, int ms = 5000);
