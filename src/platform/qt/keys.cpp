/*
 * Translates Qt key codes into the forms the window passes on or compares. virtual_key() gives the
 * form's key handler a Windows virtual-key number, while shortcut_combination() and
 * press_combination() reduce a menu item's shortcut text and an actual key press to the same type,
 * so that the two can be tested for equality. None of them keeps state between calls.
 */
#include "platform/qt/keys.h"

#include <QKeySequence>

namespace plat::qtb {

int virtual_key(int k, bool keypad) {
  // Digit 5 gives 48 + 5 = 53 on the main row and 96 + 5 = 101 on the keypad.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return 13;
  case Qt::Key_Escape:
    return 27;
  case Qt::Key_Backspace:
    return 8;
  case Qt::Key_Tab:
  // Qt reports Shift+Tab as Key_Backtab, so both names need the same code.
  case Qt::Key_Backtab:
    return 9;
  case Qt::Key_Space:
    return 32;
  case Qt::Key_PageUp:
    return 33;
  case Qt::Key_PageDown:
    return 34;
  case Qt::Key_End:
    return 35;
  case Qt::Key_Home:
    return 36;
  case Qt::Key_Left:
    return 37;
  case Qt::Key_Up:
    return 38;
  case Qt::Key_Right:
    return 39;
  case Qt::Key_Down:
    return 40;
  case Qt::Key_Insert:
    return 45;
  case Qt::Key_Delete:
    return 46;
  case Qt::Key_Shift:
    return 16;
  case Qt::Key_Control:
    return 17;
  case Qt::Key_Alt:
    return 18;
  case Qt::Key_Pause:
    return 19;
  case Qt::Key_CapsLock:
    return 20;
  // Shifted symbols report the key they sit on (a US layout).
  case Qt::Key_ParenRight:
    return 48;
  case Qt::Key_Exclam:
    return 49;
  case Qt::Key_At:
    return 50;
  case Qt::Key_NumberSign:
    return 51;
  case Qt::Key_Dollar:
    return 52;
  case Qt::Key_Percent:
    return 53;
  case Qt::Key_AsciiCircum:
    return 54;
  case Qt::Key_Ampersand:
    return 55;
  case Qt::Key_Asterisk:
    return keypad ? 106 : 56;
  case Qt::Key_ParenLeft:
    return 57;
  case Qt::Key_Plus:
    return keypad ? 107 : 187;
  case Qt::Key_Semicolon:
  case Qt::Key_Colon:
    return 186;
  case Qt::Key_Equal:
    return 187;
  case Qt::Key_Comma:
  case Qt::Key_Less:
    return 188;
  case Qt::Key_Minus:
    return keypad ? 109 : 189;
  case Qt::Key_Underscore:
    return 189;
  case Qt::Key_Period:
    return keypad ? 110 : 190;
  case Qt::Key_Greater:
    return 190;
  case Qt::Key_Slash:
    return keypad ? 111 : 191;
  case Qt::Key_Question:
    return 191;
  case Qt::Key_QuoteLeft:
  case Qt::Key_AsciiTilde:
    return 192;
  case Qt::Key_BracketLeft:
  case Qt::Key_BraceLeft:
    return 219;
  case Qt::Key_Backslash:
  case Qt::Key_Bar:
    return 220;
  case Qt::Key_BracketRight:
  case Qt::Key_BraceRight:
    return 221;
  case Qt::Key_Apostrophe:
  case Qt::Key_QuoteDbl:
    return 222;
  default:
    // Zero means no code: the window then hands the press to QMainWindow instead of the form.
    return 0;
  }
}

QKeyCombination shortcut_combination(const std::string& text) {
  const QKeyCombination none = QKeyCombination::fromCombined(0);
  if (text.empty()) return none;
  QKeySequence seq =
      QKeySequence::fromString(QString::fromStdString(text), QKeySequence::PortableText);
  // Only the first chord counts: "Ctrl+K, Ctrl+C" yields Ctrl+K. Text that gives no known key
  // yields the zero combination, which find_combination() refuses to match.
  if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown) return none;
  return seq[0];
}

QKeyCombination press_combination(int qt_key, Qt::KeyboardModifiers mods) {
  // Dropping KeypadModifier lets Ctrl with the keypad's 5 equal the combination parsed from
  // "Ctrl+5".
  mods &= Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
  return QKeyCombination(mods, static_cast<Qt::Key>(qt_key));
}

} // namespace plat::qtb
