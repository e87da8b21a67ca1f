// A Qt widgets application for the window tests, and a form shown in a real (offscreen) window.
#pragma once
#include <QPoint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_platform.h"

class QWidget;

// Runs the event loop for `ms` milliseconds.
void run_events(int ms = 40);
// Runs the event loop until `done` holds (true) or `ms` milliseconds have passed (false).
bool run_until(const std::function<bool()>& done, int ms = 5000);
// Queues a left click (press and release) on `w` at `p`, as the window system would.
void post_click(QWidget* w, QPoint p);
// Sends a key press and release to `w`.
void send_key(QWidget* w, int key, int modifiers = 0, const char* text = "");

class QtWindowTest : public ::testing::Test {
protected:
  QtWindowTest();
  ~QtWindowTest() override;
  // Gives the form its window, shows it and lets the start-up handler run.
  void open();

  plat::QtPlatform platform;
  std::unique_ptr<plat::Form> form;
  plat::FormWindow* window = nullptr;
  std::vector<std::string> log;
};
