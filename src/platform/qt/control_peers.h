// Real widgets for the form's controls: each peer mirrors its control's properties and turns
// what the user does into the control's events, through the handler gate.
#pragma once
#include <QFont>
#include <QWidget>
#include <memory>

#include "platform/controls.h"

namespace plat {

class FormWindow;

// Makes the widget of `c` as a child of `parent` and attaches its peer to `c`.
void attach_control_peer(Control& c, FormWindow& window, QWidget* parent);

// The widget that mirrors `c`, or nullptr when it has none (yet).
QWidget* control_widget(const Control& c);

// The desktop font a control font stands for.
QFont to_qfont(const Font& f);

} // namespace plat
