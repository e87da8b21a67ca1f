// A game's step (a click, a new game, a mode change) marked as running in a flag of the game's
// own for as long as it lasts, pauses included: a click that reaches the game meanwhile finds
// the flag set and is dropped, instead of playing on a state half way through the step.
#pragma once

class StepGuard {
public:
  explicit StepGuard(int& running) : flag_(running), before_(running) { flag_ = 1; }
  ~StepGuard() { flag_ = before_; }
  StepGuard(const StepGuard&) = delete;
  StepGuard& operator=(const StepGuard&) = delete;

private:
  int& flag_;
  int before_;
};
