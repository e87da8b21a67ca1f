// A help page as the help-number tests read it: its lines as one text, runs of blanks made
// one, so a phrase may run over the end of a line.
#pragma once
#include <string>

#include "help/help.h"

inline std::string help_page_text(int game_id, int page) {
  const HelpPage* p = help_page(game_id, page);
  std::string out;
  if (!p) return out;
  for (const std::string& line : p->lines)
    for (char c : line + " ")
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return out;
}
