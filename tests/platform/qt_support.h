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
#include "qt_app.h"

class QWidget;

// Queues a left click (press and release) on `w` at `p`, as the window system would.
void post_click(QWidget* w, QPoint p);
// Sends a key press and release to `w`.
void send_key(QWidget* w, int key, int modifiers = 0, const char* text = "");

// Runs one test of this program in a fresh process of its own, with the environment variable
// `variable` set (the test skips itself without it): for what only a process where nothing
// has happened yet shows, such as the libraries it has loaded.
::testing::AssertionResult passes_in_fresh_process(const char* variable, const char* test);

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
