/*
 * Drives a form in a real Qt window with queued or sent input and compares the widgets with the
 * control model behind them. A window test usually makes its controls and handlers, calls open()
 * and then acts, going from a control to its widget through plat::control_widget. Handlers append
 * to the fixture's log, so one comparison shows both which of them ran and in what order. Posted
 * clicks need the event loop to run before the result is checked; sent keys do not. Several tests
 * pause inside a handler with wait_ms, which lets further events arrive while the handler is still
 * on the stack.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <filesystem>

#include "platform/qt/control_peers.h"
#include "platform/qt/keys.h"
#include "qt_support.h"

using plat::Control;

namespace {

// A separator has no useful text of its own, so it is listed as "-" to let the expected lists show
// its place.
QStringList action_texts(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

} // namespace

TEST_F(QtWindowTest, ControlsAndTheLiveMenuBarGetRealWidgets) {
  auto* ok = form->make<plat::Button>("OKButton");
  ok->set_caption("OK");
  ok->set_bounds(10, 12, 75, 25);
  auto* panel = form->make<plat::Panel>("Panel6");
  panel->set_bounds(100, 50, 225, 77);
  auto* inner = form->make<plat::Label>("Prompt", panel);
  inner->set_caption("Please enter file name");
  auto* hidden = form->make<plat::Edit>("Edit4");
  hidden->hide();
  auto* bar = form->make_menu_bar("MainMenu9");
  auto* game = bar->add("Game1", "Game");
  game->add("Newgame1", "New game", "F4");
  // An item captioned "-" becomes a separator in the Qt menu, as the action list below confirms.
  game->add("N1", "-");
  game->add("Quit1", "Quit Kelvaro", "Ctrl+F10");
  bar->add("Help1", "Help")->add("About1", "About");
  form->set_menu(bar);
  open();

  auto* button = qobject_cast<QPushButton*>(plat::control_widget(*ok));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), "OK");
  EXPECT_EQ(button->geometry(), QRect(10, 12, 75, 25));
  EXPECT_EQ(button->parentWidget(), window->client());
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(plat::control_widget(*inner)->parentWidget(), plat::control_widget(*panel));
  EXPECT_FALSE(plat::control_widget(*hidden)->isVisible());
  EXPECT_EQ(window->windowTitle(), "Test table");
  // The client area keeps the full 400 x 300 although a menu bar is present: the bar's height is
  // added to the window and not taken from the table.
  EXPECT_EQ(window->client()->size(), QSize(400, 300));

  // Property changes show at once; a control made later gets its widget too.
  ok->set_caption("Cancel");
  ok->set_enabled(false);
  EXPECT_EQ(button->text(), "Cancel");
  EXPECT_FALSE(button->isEnabled());
  auto* later = form->make<plat::CheckBox>("Later");
  later->set_caption("Sound");
  // The widget is looked up with no event loop run in between, so it has to exist as soon as
  // make() returns.
  ASSERT_TRUE(qobject_cast<QCheckBox*>(plat::control_widget(*later)));
  EXPECT_EQ(static_cast<QCheckBox*>(plat::control_widget(*later))->text(), "Sound");

  QMenuBar* mb = window->menuBar();
  EXPECT_EQ(action_texts(mb->actions()), QStringList({"Game", "Help"}));
  QMenu* game_menu = mb->actions()[0]->menu();
  ASSERT_TRUE(game_menu);
  EXPECT_EQ(action_texts(game_menu->actions()),
            QStringList({"New game\tF4", "-", "Quit Kelvaro\tCtrl+F10"}));

  // Items mirror the model once a handler has changed it.
  form->on_mouse_down = [&](int, int) {
    // These are plain members with no setter to announce a change, so the window has to bring the
    // menu up to date after the handler has run.
    bar->find("Newgame1")->enabled = false;
    bar->find("Quit1")->checked = true;
    bar->find("About1")->caption = "About Kelvaro";
    log.push_back("clicked");
  };
  post_click(window->client(), {300, 250});
  run_until([&] { return !log.empty(); });
  EXPECT_FALSE(game_menu->actions()[0]->isEnabled());
  EXPECT_TRUE(game_menu->actions()[2]->isChecked());
  EXPECT_EQ(mb->actions()[1]->menu()->actions()[0]->text(), "About Kelvaro");

  // Switching bars rebuilds the menu from the new bar.
  auto* other = form->make_menu_bar("MainMenu7");
  other->add("Options1", "Options")->add("Speedup1", "Speed up", "F5");
  form->set_menu(other);
  // The same QMenuBar object is kept and only its actions are replaced, so the pointer taken
  // earlier still serves.
  EXPECT_EQ(action_texts(mb->actions()), QStringList({"Options"}));
}

TEST_F(QtWindowTest, UserInputReachesTheControlsAndTheTable) {
  auto* edit = form->make<plat::Edit>("Edit3");
  edit->set_bounds(10, 10, 100, 20);
  auto* slider = form->make<plat::TrackBar>("TrackBar1");
  slider->set_bounds(10, 40, 200, 20);
  // Raising the minimum to 40 also lifts the position to 40, so one single step further down
  // reports 41.
  slider->set_min(40);
  slider->set_max(3500);
  auto* on = form->make<plat::RadioButton>("RadioButton1");
  on->set_bounds(10, 70, 60, 20);
  auto* off = form->make<plat::RadioButton>("RadioButton2");
  off->set_bounds(80, 70, 60, 20);
  // Checked beforehand, so that the click on the other button has something to clear, in the model
  // and in the widget alike.
  off->set_checked(true);
  auto* link = form->make<plat::Label>("Label58");
  link->set_caption("Send e-mail");
  link->set_bounds(200, 100, 96, 20);
  auto* button = form->make<plat::Button>("Button6");
  button->set_bounds(200, 200, 75, 25);
  int changes = 0;
  std::vector<int> keys;
  edit->on_change = [&] { ++changes; };
  edit->on_key_up = [&](int k) { keys.push_back(k); };
  slider->on_change = [&] { log.push_back("slider " + std::to_string(slider->position())); };
  on->on_click = [&] { log.push_back("on"); };
  link->on_click = [&] { log.push_back("link"); };
  button->on_click = [&] { log.push_back("button"); };
  form->on_mouse_down = [&](int x, int y) {
    log.push_back("table " + std::to_string(x) + "," + std::to_string(y));
  };
  open();

  auto* line = static_cast<QLineEdit*>(plat::control_widget(*edit));
  send_key(line, Qt::Key_A, 0, "a");
  // Return changes no text: it adds a key code but leaves the change count at 1.
  send_key(line, Qt::Key_Return, 0, "\r");
  run_events();
  EXPECT_EQ(edit->text(), "a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(keys, (std::vector<int>{65, 13}));

  // The slider and the radio button act inside these calls, while the three clicks wait in the
  // queue and are handled in the order posted. That fixes the order of the log.
  static_cast<QSlider*>(plat::control_widget(*slider))->triggerAction(QSlider::SliderSingleStepAdd);
  static_cast<QRadioButton*>(plat::control_widget(*on))->click();
  post_click(plat::control_widget(*link), {5, 5});
  post_click(plat::control_widget(*button), {5, 5});
  post_click(window->client(), {350, 260});
  run_until([&] { return log.size() >= 5; });
  // The table click arrives in client coordinates, unchanged from the point that was posted.
  EXPECT_EQ(log, (std::vector<std::string>{"slider 41", "on", "link", "button", "table 350,260"}));
  EXPECT_TRUE(on->checked());
  EXPECT_FALSE(off->checked());
  EXPECT_FALSE(static_cast<QRadioButton*>(plat::control_widget(*off))->isChecked());
}

TEST_F(QtWindowTest, AskedFocusPutsTheKeyboardInTheBoxWithItsTextSelected) {
  auto* panel = form->make<plat::Panel>("Panel7");
  panel->set_bounds(100, 50, 225, 74);
  panel->hide();
  auto* edit = form->make<plat::Edit>("Edit3", panel);
  edit->set_bounds(8, 43, 92, 21);
  edit->set_text("Myhand1");
  auto* other = form->make<plat::Edit>("Edit1");
  other->set_bounds(10, 10, 100, 20);
  open();
  auto* other_line = static_cast<QLineEdit*>(plat::control_widget(*other));
  // The keyboard starts in another box, so finding it in the name box afterwards proves that it
  // was moved there.
  other_line->setFocus();

  // The panel must be shown before the focus is asked for, since Qt gives the keyboard to no
  // widget that is out of sight.
  panel->show();
  auto* line = static_cast<QLineEdit*>(plat::control_widget(*edit));
  edit->focus_and_select();
  run_events();
  EXPECT_EQ(window->focusWidget(), line);
  EXPECT_EQ(line->selectedText(), "Myhand1");

  // Typing replaces the old name rather than adding to it.
  send_key(line, Qt::Key_Z, 0, "z");
  run_events();
  // With "Myhand1" selected, the typed letter leaves "z"; without the selection it would have been
  // added to the old name.
  EXPECT_EQ(edit->text(), "z");

  // Other changes to the box leave the keyboard where the player put it.
  other_line->setFocus();
  // A text change updates the widget as well, but it must not repeat the earlier request for the
  // focus.
  edit->set_text("again");
  run_events();
  EXPECT_EQ(window->focusWidget(), other_line);
}

// A panel that goes while its name box holds the keyboard takes the keyboard with it, though no
// other control could take it: keys reach the form, and the box neither acts nor fills up.
TEST_F(QtWindowTest, AHiddenBoxGivesUpTheKeyboard) {
  auto* panel = form->make<plat::Panel>("Panel7");
  panel->set_bounds(100, 50, 225, 74);
  auto* edit = form->make<plat::Edit>("Edit3", panel);
  edit->set_bounds(8, 43, 92, 21);
  int enters = 0;
  std::vector<int> form_keys;
  // Adds one for Enter (code 13) and nothing for any other key.
  edit->on_key_up = [&](int k) { enters += k == 13; };
  form->on_key_down = [&](int k) { form_keys.push_back(k); };
  open();
  edit->focus_and_select();
  run_events();
  auto* line = static_cast<QLineEdit*>(plat::control_widget(*edit));
  ASSERT_EQ(window->focusWidget(), line);
  send_key(line, Qt::Key_Return, 0, "\r");
  run_events();
  EXPECT_EQ(enters, 1);

  // Forgets whatever reached the form while the box had the keyboard, so that the list holds only
  // keys sent after the panel went.
  form_keys.clear();
  panel->hide();
  run_events();
  EXPECT_NE(window->focusWidget(), line);
  // Qt delivers keys to the focus widget, or to the window itself when no widget has the focus.
  // The test picks its target in the same way.
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  send_key(target, Qt::Key_Return, 0, "\r");
  send_key(target, Qt::Key_Escape);
  run_events();
  EXPECT_EQ(enters, 1);
  // Enter and Escape both arrive at the form, as codes 13 and 27, while the box's count of Enters
  // stays at 1.
  EXPECT_EQ(form_keys, (std::vector<int>{13, 27}));
}

// A box's frame shows its caption whole, however short the text beneath it.
TEST_F(QtWindowTest, MessageBoxIsWideEnoughForItsCaption) {
  open();
  int width = 0;
  auto* timer = new QTimer;
  // message_box does not return until it is answered, so the timer has to be running before the
  // call. It ticks inside the box's own event loop and finds the box as the active modal widget.
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A tick that comes before the box is up does nothing, and the next one tries again.
    if (!box) return;
    width = box->width();
    timer->stop();
    // The timer is in the middle of its own signal here, so it is deleted later from the event
    // loop and not on the spot.
    timer->deleteLater();
    box->button(QMessageBox::Ok)->click();
  });
  timer->start(10);
  platform.message_box("File don't exist", "Not found", plat::MsgButtons::Ok);
  EXPECT_GE(width, plat::caption_width("Not found"));
}

// Enter closes a message box opened by the name box's key-up handler on its press; its release
// then reaches the name box, which must not act on it (it would open the box again, endlessly).
TEST_F(QtWindowTest, NameBoxActsOnlyOnAReleaseWhosePressItReceived) {
  auto* edit = form->make<plat::Edit>("Edit3");
  edit->set_bounds(10, 10, 100, 20);
  std::vector<int> keys;
  int boxes = 0;
  edit->on_key_up = [&](int k) {
    keys.push_back(k);
    // The limit of five ends the chain if the handler is ever called again for each closed box, so
    // that such an error shows as a wrong count and not as a test that never finishes.
    if (k == 13 && ++boxes < 5)
      platform.message_box("File don't exist", "Not found", plat::MsgButtons::Ok);
  };
  open();
  auto* line = static_cast<QLineEdit*>(plat::control_widget(*edit));
  line->setFocus();
  auto* timer = new QTimer;
  // Plays the player's Enter on the box: the press goes to the box and closes it, and the release
  // is queued for the name box, which by then has the keyboard again.
  QObject::connect(timer, &QTimer::timeout, [line] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::postEvent(
        line, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
  });
  timer->start(10);
  // The release of this key runs the handler, which opens the box and stays inside message_box
  // until the timer has closed it.
  send_key(line, Qt::Key_Return, 0, "\r");
  run_events(200);
  timer->stop();
  delete timer;
  // One Enter gives one box and one code 13; the release queued by the timer adds nothing.
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(keys, (std::vector<int>{13}));

  // A release alone, its press having gone elsewhere, is no key stroke of the box either.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(line, &release);
  send_key(line, Qt::Key_B, 0, "b");
  run_events();
  // The lone release of A would have added 65. Only B, with both press and release, is taken, as
  // 66.
  EXPECT_EQ(keys, (std::vector<int>{13, 66}));
}

TEST_F(QtWindowTest, InputThatArrivesDuringAPauseIsDropped) {
  auto* button = form->make<plat::Button>("Stak1");
  button->set_bounds(300, 200, 40, 20);
  button->on_click = [&] { log.push_back("button"); };
  // What the player clicks or types while the first click's handler pauses: the table, a
  // button, a key, the table again.
  const auto during_the_pause = [&] {
    post_click(window->client(), {2, 1});
    post_click(plat::control_widget(*button), {3, 3});
    QCoreApplication::postEvent(window->client(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier));
    post_click(window->client(), {3, 1});
  };
  form->on_mouse_down = [&](int x, int) {
    log.push_back("start " + std::to_string(x));
    // Only the click at x = 1 queues more input, so the later click at x = 4 runs its handler
    // undisturbed. The x value also tells the clicks apart in the log.
    if (x == 1) QTimer::singleShot(10, window, during_the_pause);
    // The 80 ms pause runs the event loop, so the input queued after 10 ms arrives while this
    // handler is still active.
    plat::platform().wait_ms(80);
    log.push_back("end " + std::to_string(x));
  };
  open();
  post_click(window->client(), {1, 1});
  run_until([&] { return log.size() >= 2; });
  // Leaves time for input that was wrongly kept for later to show up in the log before it is
  // compared.
  run_events(100);
  // None of it is acted on after the pause.
  EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1"}));
  // Once the pause is over the table and its buttons take clicks again.
  post_click(window->client(), {4, 1});
  run_until([&] { return log.size() >= 4; });
  post_click(plat::control_widget(*button), {3, 3});
  run_until([&] { return log.size() >= 5; });
  EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1", "start 4", "end 4", "button"}));
}

TEST_F(QtWindowTest, ACoveringPanelHidesThePanelsUnderItAndTakesTheirClicks) {
  // The page fills the whole 400 x 300 client area, so any panel with a size inside it lies
  // beneath.
  auto* page = form->make<plat::Panel>("Panel1");
  page->set_bounds(0, 0, 400, 300);
  page->set_covering(true);
  page->hide();
  // Made later, so it lies over the page unless the page covers it.
  auto* question = form->make<plat::Panel>("Question");
  question->set_bounds(50, 50, 60, 30);
  question->on_click = [&] { log.push_back("question"); };
  auto* aside = form->make<plat::Panel>("Aside");
  aside->set_bounds(0, 0, 0, 0); // nothing of it under the page
  open();
  // The widget pointer is taken once and used throughout: covering hides the widget and uncovering
  // shows it again, without replacing it.
  QWidget* q = plat::control_widget(*question);
  ASSERT_TRUE(q);
  EXPECT_TRUE(q->isVisible());

  page->show();
  EXPECT_FALSE(q->isVisible());
  // An empty rectangle overlaps nothing, so this panel is left alone even while the page is up.
  EXPECT_TRUE(plat::control_widget(*aside)->isVisible());
  post_click(window->client(), {60, 60});
  run_events();
  EXPECT_TRUE(log.empty());

  page->hide();
  EXPECT_TRUE(q->isVisible());
  // Covering worked on the widget and left the model's own flag as it was.
  EXPECT_TRUE(question->visible());
  post_click(q, {5, 5});
  run_until([&] { return !log.empty(); });
  EXPECT_EQ(log, (std::vector<std::string>{"question"}));
}

TEST_F(QtWindowTest, PaintingNeverRunsGameCode) {
  int paints = 0;
  plat::Color seen{};
  form->on_paint = [&] {
    ++paints;
    // Read before anything is drawn, this pixel shows the state in which the canvas is handed to
    // the paint handler.
    seen = form->canvas().pixel(5, 5);
  };
  form->on_activate = [&] { log.push_back("activate " + std::to_string(paints)); };
  open();
  // The start-up handler runs before the first paint of the form.
  EXPECT_EQ(log, (std::vector<std::string>{"activate 0"}));
  EXPECT_EQ(paints, 1);

  // Both calls make Qt paint the widgets at once. The count must stay at 1, as the form's handler
  // has no part in Qt's painting.
  window->client()->repaint();
  window->grab();
  EXPECT_EQ(paints, 1);

  // A requested paint runs from the event loop, on a canvas erased with the form's colour.
  form->canvas().set_brush_color({255, 0, 0});
  // Puts red under the pixel the handler samples: if the canvas were not erased to blue before the
  // paint, the handler would see the red.
  form->canvas().fill_rect(0, 0, 10, 10);
  form->set_color({0, 0, 255});
  form->invalidate();
  // Asking for a paint only notes the request; nothing has run yet when invalidate() returns.
  EXPECT_EQ(paints, 1);
  run_until([&] { return paints == 2; });
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(seen, (plat::Color{0, 0, 255}));

  // Inside a handler the paint waits until the handler has returned, pauses included.
  int during = -1;
  form->on_mouse_down = [&](int, int) {
    form->invalidate();
    // The pause runs the event loop, which would be a chance for the pending paint. The count is
    // still 2 after it, and the third paint comes once the handler has returned.
    plat::platform().wait_ms(30);
    during = paints;
  };
  post_click(window->client(), {5, 5});
  run_until([&] { return paints == 3; });
  EXPECT_EQ(during, 2);
  EXPECT_EQ(paints, 3);
}

TEST_F(QtWindowTest, StartUpHandlerRunsOnceAtTheFirstShowing) {
  int activations = 0;
  form->on_activate = [&] { ++activations; };
  open();
  // The second showing must not count as a start.
  window->hide();
  window->show();
  run_events();
  EXPECT_EQ(activations, 1);
  // With no menu bar the client area still has the form's client size.
  EXPECT_EQ(window->client()->size(), QSize(400, 300));
}

TEST_F(QtWindowTest, CloseDuringAHandlerWaitsForItToReturn) {
  form->on_close = [&] { log.push_back("close"); };
  form->on_mouse_down = [&](int, int) {
    // The request to close comes from inside a handler whose caller still needs the form, so the
    // window must stay visible through the pause and close afterwards.
    window->close();
    plat::platform().wait_ms(20);
    log.push_back(window->isVisible() ? "still open" : "closed early");
  };
  open();
  post_click(window->client(), {5, 5});
  run_until([&] { return log.size() >= 2; });
  // The order proves the delay: the handler's last entry stands before the one from on_close.
  EXPECT_EQ(log, (std::vector<std::string>{"still open", "close"}));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(QtWindowTest, ResizeDuringAHandlerWaitsForItToReturn) {
  form->on_resize = [&] {
    log.push_back("resize " + std::to_string(form->client_width()) + "x" +
                  std::to_string(form->client_height()));
  };
  open();
  // Drops any resize logged while the window was being opened.
  log.clear();
  form->on_mouse_down = [&](int, int) {
    // As if the user dragged the frame while the computer plays.
    window->resize(window->width() + 100, window->height() + 50);
    plat::platform().wait_ms(20);
    // The window is already 100 wider, yet the form must go on reporting 400 until the handler
    // ends, so that a move in progress keeps one layout. Only then does the form turn to 500 x
    // 350.
    log.push_back("handler saw " + std::to_string(form->client_width()));
  };
  post_click(window->client(), {5, 5});
  run_until([&] { return log.size() >= 2; });
  EXPECT_EQ(log, (std::vector<std::string>{"handler saw 400", "resize 500x350"}));
  // The form's own width is the outer one: the new client width of 500 plus the frame.
  EXPECT_EQ(form->width(), 500 + plat::Form::kFrameWidth);

  // A size the game sets is the window's size, and the resize event follows.
  log.clear();
  // The size given here is the outer size. The logged client size of 792 x 546 means that the
  // frame takes 8 from the width and 46 from the height.
  form->on_mouse_down = [&](int, int) { form->set_bounds(30, 40, 800, 592); };
  post_click(window->client(), {5, 5});
  run_until([&] { return !log.empty(); });
  EXPECT_EQ(window->client()->size(),
            QSize(800 - plat::Form::kFrameWidth, 592 - plat::Form::kFrameHeight));
  EXPECT_EQ(log, (std::vector<std::string>{"resize 792x546"}));
  EXPECT_EQ(form->width(), 800);
}

// Pairs a shortcut as written in a menu with the Qt key and modifiers that must trigger it.
struct ShortcutCase {
  const char* text;
  int key;
  int modifiers;
};

TEST_F(QtWindowTest, OnlyTheLiveMenuBarsShortcutsTrigger) {
  const ShortcutCase cases[] = {
      {"F4", Qt::Key_F4, 0},
      {"Ctrl+F10", Qt::Key_F10, Qt::ControlModifier},
      {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
      {"Ins", Qt::Key_Insert, 0},
      {"Ctrl+F12", Qt::Key_F12, Qt::ControlModifier},
  };
  auto* one = form->make_menu_bar("MainMenu1");
  auto* two = form->make_menu_bar("MainMenu7");
  auto* m1 = one->add("Game1", "Game");
  auto* m2 = two->add("Game7", "Game");
  for (const auto& c : cases) {
    // The text pointer is copied into the handler because the loop variable is gone by the time a
    // key arrives. It points to a string literal, which outlives the test.
    m1->add(std::string("one ") + c.text, "x", c.text)->on_click = [&, t = c.text] {
      log.push_back(std::string("one ") + t);
    };
  }
  m2->add("two F4", "New game", "F4")->on_click = [&] { log.push_back("two F4"); };
  auto* edit = form->make<plat::Edit>("Edit1");
  form->set_menu(one);
  open();

  // send_key returns after the key has been handled, so the log can be compared without running
  // the event loop.
  for (const auto& c : cases) send_key(window->client(), c.key, c.modifiers);
  // Menu keys win over the name box, as on the desktop.
  send_key(plat::control_widget(*edit), Qt::Key_S, Qt::ControlModifier);
  send_key(window->client(), Qt::Key_S); // no shortcut: nothing
  // Five entries come from the loop and the sixth from Ctrl+S typed in the name box. The plain S
  // adds none.
  EXPECT_EQ(log, (std::vector<std::string>{"one F4", "one Ctrl+F10", "one Ctrl+S", "one Ins",
                                           "one Ctrl+F12", "one Ctrl+S"}));

  log.clear();
  form->set_menu(two);
  send_key(window->client(), Qt::Key_F4);
  send_key(window->client(), Qt::Key_S, Qt::ControlModifier); // lives on the other bar only
  // Disabling the item takes effect for the very next key, with no handler or event loop run
  // between them.
  two->find("two F4")->enabled = false;
  send_key(window->client(), Qt::Key_F4);
  EXPECT_EQ(log, (std::vector<std::string>{"two F4"}));
}

TEST_F(QtWindowTest, MessageBoxShowsTheTextAndReturnsTheAnswer) {
  open();
  QString seen_text, seen_title;
  // Arms a timer that will press the given button. It must be called before message_box, which
  // blocks until the box is answered.
  auto answer = [&](QMessageBox::StandardButton which) {
    auto* timer = new QTimer;
    // The timer and the button are captured by value, because this helper has returned before the
    // first tick. The two strings belong to the test itself and can be filled by reference.
    QObject::connect(timer, &QTimer::timeout, [&, timer, which] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // Text and title are read before the click, which ends the box.
      seen_text = box->text();
      seen_title = box->windowTitle();
      timer->stop();
      timer->deleteLater();
      box->button(which)->click();
    });
    timer->start(10);
  };
  answer(QMessageBox::Cancel);
  EXPECT_EQ(platform.message_box("Previously played game is saved.\r\nRestore it?", "Offer",
                                 plat::MsgButtons::OkCancel),
            plat::MsgResult::Cancel);
  // The line break given as a carriage return and a line feed comes out as a single line feed.
  EXPECT_EQ(seen_text, "Previously played game is saved.\nRestore it?");
  EXPECT_EQ(seen_title, "Offer");
  answer(QMessageBox::Ok);
  EXPECT_EQ(platform.message_box("Wrong lead. Follow rules.", "Error", plat::MsgButtons::Ok),
            plat::MsgResult::Ok);
}

TEST_F(QtWindowTest, ServicesRefuseWhatTheyCannotDo) {
  EXPECT_FALSE(platform.play_sound("no-such-sound.wav", false));
  EXPECT_FALSE(platform.play_sound("no-such-sound.wav", true));
  EXPECT_FALSE(platform.play_sound("", true));
  // A real file plays exactly when there is a device to play it on.
  const bool device = platform.has_sound_output();
  // On a machine with no sound device both calls must report failure, so the expected value is the
  // device check itself and not a fixed true.
  EXPECT_EQ(platform.play_sound(KV_ASSET_DIR "/ping.wav", false), device);
  EXPECT_EQ(platform.play_sound(KV_ASSET_DIR "/ping.wav", true), device);
  platform.stop_sound();
  // Only mail and web links open; never a local file or program.
  EXPECT_FALSE(platform.open_url("file:///etc/passwd"));
  EXPECT_FALSE(platform.open_url("/usr/bin/xterm"));

  const uint32_t before = platform.tick_ms();
  platform.wait_ms(25);
  // The wait may run over but not fall short: after asking for 25 ms the counter must have moved
  // on by at least 26.
  EXPECT_GT(platform.tick_ms() - before, 25u);
  EXPECT_GT(platform.screen_width(), 0);
}

TEST(QtKeys, VirtualKeyCodesAndShortcutTexts) {
  // Both Enter keys give 13, and the exclamation mark gives 49, the code of the 1 key it is typed
  // with: the codes name keys and not characters. A key with no code gives 0.
  const std::pair<int, int> keys[] = {
      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},  {Qt::Key_Escape, 27}, {Qt::Key_0, 48},
      {Qt::Key_9, 57},      {Qt::Key_A, 65},      {Qt::Key_Z, 90},      {Qt::Key_F1, 112},
      {Qt::Key_F12, 123},   {Qt::Key_Insert, 45}, {Qt::Key_Exclam, 49}, {Qt::Key_unknown, 0},
  };
  for (auto [qt, vk] : keys) EXPECT_EQ(plat::qtb::virtual_key(qt), vk) << qt;
  // With the second argument set, the digit 5 gives the numeric keypad's code 101 in place of 53,
  // which follows from 0 being 48 in the plain row.
  EXPECT_EQ(plat::qtb::virtual_key(Qt::Key_5, true), 101);

  EXPECT_EQ(plat::qtb::shortcut_combination("Ins"), QKeyCombination(Qt::Key_Insert));
  EXPECT_EQ(plat::qtb::shortcut_combination("Ctrl+F10"),
            QKeyCombination(Qt::ControlModifier, Qt::Key_F10));
  EXPECT_EQ(plat::qtb::shortcut_combination("").toCombined(), 0);
}

// The controls as the player sees them over the felt, for review in build/snapshots.
TEST_F(QtWindowTest, ControlsSnapshot) {
  form->set_bounds(20, 20, 520 + plat::Form::kFrameWidth, 300 + plat::Form::kFrameHeight);
  form->on_paint = [&] {
    // Tiles the client area in steps of 50. The last column starts at x = 500 and runs past the
    // right edge at 520, so no strip is left bare.
    for (int y = 0; y < 300; y += 50)
      for (int x = 0; x < 520; x += 50) form->canvas().draw_picture("fon.bmp", x, y);
  };
  plat::Font yellow{"Times New Roman", -16, {255, 255, 0}, true};
  auto* on = form->make<plat::RadioButton>("On");
  on->set_bounds(20, 20, 50, 20);
  on->set_caption("On");
  on->set_font(yellow);
  // Lets the felt show behind the caption in place of a plain background.
  on->set_transparent(true);
  auto* off = form->make<plat::RadioButton>("Off");
  off->set_bounds(80, 20, 50, 20);
  off->set_caption("Off");
  off->set_font(yellow);
  off->set_transparent(true);
  off->set_checked(true);
  auto* link = form->make<plat::Label>("Link");
  link->set_bounds(150, 20, 96, 20);
  link->set_caption("Send e-mail");
  link->set_font({"Arial", -16, {255, 255, 0}, true, true, true});
  auto* slider = form->make<plat::TrackBar>("Slider");
  slider->set_bounds(20, 60, 200, 12);
  slider->set_max(100);
  slider->set_position(30);
  const char* stakes[] = {"20", "40", "100", "200"};
  for (int i = 0; i < 4; ++i) {
    auto* b = form->make<plat::Button>(std::string("Stak") + stakes[i]);
    // The buttons start at x = 20, 55, 90 and 125; at 29 wide, they stand 6 pixels apart.
    b->set_bounds(20 + 35 * i, 90, 29, 20);
    b->set_caption(stakes[i]);
  }
  auto* panel = form->make<plat::Panel>("Save");
  panel->set_bounds(260, 60, 225, 74);
  auto* prompt = form->make<plat::Label>("Prompt", panel);
  prompt->set_bounds(10, 6, 200, 16);
  prompt->set_caption("Please enter file name");
  auto* name = form->make<plat::Edit>("Name", panel);
  name->set_bounds(10, 26, 100, 21);
  name->set_text("Myhand1");
  auto* save = form->make<plat::Button>("SaveButton", panel);
  save->set_bounds(120, 26, 90, 25);
  save->set_caption("Save");
  auto* list = form->make<plat::ListBox>("Ranking");
  list->set_bounds(20, 130, 200, 80);
  list->items = {"1  Pilot  4200", "2  Werner  3100", "3  Guest  2000"};
  // The index counts from zero, so the third row is the selected one.
  list->item_index = 2;
  auto* progress = form->make<plat::ProgressBar>("Progress");
  progress->set_bounds(20, 225, 200, 16);
  progress->set_position(60);
  auto* check = form->make<plat::CheckBox>("Check");
  check->set_bounds(260, 150, 120, 20);
  check->set_caption("Open capot");
  check->set_checked(true);
  auto* shape = form->make<plat::Shape>("Frame");
  shape->set_bounds(260, 180, 120, 60);
  shape->shape = plat::ShapeKind::RoundRect;
  shape->brush_clear = true;
  shape->pen = {255, 255, 0};
  auto* bar = form->make_menu_bar("Bar");
  bar->add("Game", "Game")->add("New", "New game", "F4");
  bar->add("Help", "Help");
  form->set_menu(bar);
  open();
  EXPECT_EQ(window->client()->size(), QSize(520, 300));
  // Saving does not create a missing folder, so the folder is made first; one that already exists
  // is no error.
  std::filesystem::create_directories(KV_SNAPSHOT_DIR);
  EXPECT_TRUE(window->grab().save(KV_SNAPSHOT_DIR "/qt_controls.png"));
}

// The program icon holds several sizes; the About panel's 32 x 32 place shows the 32 x 32 one.
TEST_F(QtWindowTest, AnIconShowsTheSizeThatFillsItsPlace) {
  auto* icon = form->make<plat::Image>("AboutIcon");
  icon->set_bounds(24, 40, 32, 32);
  // The picture is named before the window is opened, so the widget finds it when it is first
  // made.
  icon->picture = "kng.ico";
  open();
  auto* label = qobject_cast<QLabel*>(plat::control_widget(*icon));
  ASSERT_TRUE(label);
  // The label must hold an image of exactly the place's size; taking another of the icon's sizes
  // would give a different pixmap size.
  EXPECT_EQ(label->pixmap().size(), QSize(32, 32));
}
