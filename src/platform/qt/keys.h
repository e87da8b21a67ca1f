// Keyboard translation: Qt keys to the desktop's virtual-key numbers that game code reads,
// and menu shortcut texts ("F4", "Ctrl+F10", "Ins") to key combinations.
#pragma once
#include <QKeyCombination>
#include <string>

namespace plat::qtb {

// The virtual-key number of a Qt key (13 Enter, 27 Esc, 48..57 digits, 65..90 letters,
// 112.. F1..); `keypad` picks the numeric pad's digit codes. 0 when the key has none.
int virtual_key(int qt_key, bool keypad = false);

// The key combination a shortcut text stands for; combined value 0 when it names none.
QKeyCombination shortcut_combination(const std::string& text);

// The combination a key press makes, with the modifiers that shortcuts use.
QKeyCombination press_combination(int qt_key, Qt::KeyboardModifiers mods);

} // namespace plat::qtb
