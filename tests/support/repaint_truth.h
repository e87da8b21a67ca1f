// The table tells the truth: after every step a player sees (a pause, a click), a full repaint
// of the same state drawn on the same canvas must give the same picture. A difference means the
// step left something a repaint would not draw (a stale picture, an erase narrower than what it
// erases) or the repaint draws something the step did not (a picture of another phase).
//
// One line switches it on in any headless play-through:
//     RepaintTruth truth(hg);
// It looks at every pause by itself (the headless platform's pause hook) and after every click
// that goes through the form; a bot that calls a game's click handler directly calls
// truth.check("...") after it. At the end, truth.faults() lists what it found.
#pragma once
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "table/draw.h"

// A difference the check accepts, with why: a game's own transient picture, or a known fault
// that its game's engineer is to fix (then `known` says what it is).
struct RepaintException {
  std::string why;
  int game_id = 0; // 0: any game
  // The difference lies inside this rectangle (x2, y2 exclusive); all zero: anywhere.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Only at pauses (a picture shown while the game waits, taken away after it).
  bool pause_only = false;
  // The picture last drawn there, or that the repaint draws there, contains this text.
  std::string picture;
  // The state in which it is accepted; empty: any.
  std::function<bool(const GameState&)> when;
  bool known = false; // a known fault, kept here until it is fixed
};

struct RepaintDiff {
  std::string step; // where in the play it was seen (the first time)
  int game_id = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the differing pixels' bounds, x2, y2 exclusive
  int pixels = 0;
  std::string table_picture;   // the picture last drawn there on the table
  std::string repaint_picture; // what the repaint drew there last
  bool at_pause = false;
  // The repaint changed what the game's writer saves (no picture, no exception excuses it).
  bool state_change = false;
  int seen = 1; // how many checks showed it
  const RepaintException* excused = nullptr;
  std::string describe() const;
};

class RepaintTruth {
public:
  explicit RepaintTruth(HeadlessGame& hg);
  ~RepaintTruth();
  RepaintTruth(const RepaintTruth&) = delete;
  RepaintTruth& operator=(const RepaintTruth&) = delete;

  void allow(RepaintException e) { exceptions_.push_back(std::move(e)); }
  void allow(const std::vector<RepaintException>& list) {
    for (const auto& e : list) exceptions_.push_back(e);
  }

  // Compares the table with a full repaint of the same state; the state, the canvas and what
  // the platform recorded are as they were afterwards.
  void check(const std::string& step);
  // A label for the steps that follow ("seed 3 click 17").
  void set_step(const std::string& step) { step_ = step; }
  // Stops and starts looking (a test that sets up a position by hand).
  void pause_checks(bool off) { off_ = off; }
  // Writes the first differences found as snapshot pairs named <prefix>_<n>_table/_repaint.
  void keep_snapshots(const std::string& prefix, int count = 4) {
    snapshot_prefix_ = prefix;
    snapshots_left_ = count;
  }

  // Differences no exception accepts, each distinct one once.
  std::vector<RepaintDiff> faults() const;
  // Differences an exception accepted (known faults included).
  std::vector<RepaintDiff> excused() const;
  int checks() const { return checks_; }
  // Every distinct difference, one a line.
  std::string report() const;

private:
  void compare(const QImage& table, const QImage& repaint, bool at_pause,
               const std::vector<DrawCall>& repaint_log);
  void record(RepaintDiff d);

  HeadlessGame& hg_;
  // Kept from check to check, so a check allocates nothing of the table's size.
  QImage table_, repaint_;
  std::unique_ptr<GameState> before_;
  std::vector<RepaintException> exceptions_;
  std::vector<DrawCall> watch_;
  std::vector<RepaintDiff> diffs_;
  std::string step_;
  std::string snapshot_prefix_;
  int snapshots_left_ = 0;
  int checks_ = 0;
  bool busy_ = false;
  bool off_ = false;
  bool in_pause_ = false;
  std::function<void(int, int)> old_mouse_down_;
};
