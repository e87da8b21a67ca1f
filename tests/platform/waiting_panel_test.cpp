// A panel hidden when the window is made gets its widgets the first time it is shown.
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/qt/control_peers.h"
#include "qt_support.h"

TEST_F(QtWindowTest, HiddenPanelGetsItsWidgetsWhenFirstShownInItsStackingPlace) {
  auto* lobby = form->make<plat::Panel>("Lobby");
  lobby->set_bounds(0, 0, 300, 200);
  lobby->hide();
  auto* title = form->make<plat::Label>("Title", lobby);
  title->set_caption("Lobby");
  title->set_bounds(10, 10, 100, 20);
  auto* later = form->make<plat::Panel>("Over"); // made later, so it lies over the lobby
  later->set_bounds(50, 50, 100, 100);
  open();
  EXPECT_EQ(plat::control_widget(*lobby), nullptr);
  EXPECT_EQ(plat::control_widget(*title), nullptr);

  // Controls added to the waiting panel after the window was made wait with it.
  auto* added = form->make<plat::Label>("Added", lobby);
  added->set_bounds(10, 40, 100, 20);
  added->set_caption("added later");
  EXPECT_EQ(plat::control_widget(*added), nullptr);
  title->set_caption("Lobby, renamed while waiting");

  lobby->show();
  QWidget* panel = plat::control_widget(*lobby);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 200));
  auto* label = qobject_cast<QLabel*>(plat::control_widget(*title));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->parentWidget(), panel);
  EXPECT_EQ(label->text(), "Lobby, renamed while waiting");
  EXPECT_TRUE(label->isVisible());
  ASSERT_NE(plat::control_widget(*added), nullptr);
  EXPECT_EQ(plat::control_widget(*added)->parentWidget(), panel);

  // The later panel still lies over it.
  const QObjectList& order = window->client()->children();
  EXPECT_LT(order.indexOf(panel), order.indexOf(plat::control_widget(*later)));

  // Hidden again and shown again, it keeps its widgets.
  lobby->hide();
  EXPECT_FALSE(panel->isVisible());
  lobby->show();
  EXPECT_EQ(plat::control_widget(*lobby), panel);
}
