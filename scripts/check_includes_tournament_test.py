#!/usr/bin/env python3
"""The include check on small trees: the poker folder reaches no tournament header and names no
tournament routine, while the tournaments include the poker headers and fill the table's hooks."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_includes_test import faults_of  # noqa: E402

# Every tree holds the tournaments' header; the routines it declares are the ones looked for.
TOURNAMENT_H = ("#pragma once\nstruct GameState;\n"
                "void trn_end(GameState& game);\nbool tournament_ready(const GameState& game);\n")

# (what the tree shows, its other files, how many faults the check must find)
TREES = [
    ("a tournament header", {"poker/holdem/a.cpp": '#include "tournament/tournament.h"\n'}, 1),
    ("the tournaments' state header", {"poker/b.h": '#include "tournament/tournament_state.h"\n'}, 1),
    ("a routine called", {"poker/c.cpp": "void f(GameState& g) {\n  trn_end (g);\n}\n"}, 1),
    ("a routine taken as a pointer", {"poker/d.cpp": "bool (*ready)(const GameState&) = tournament_ready;\n"}, 1),
    ("a routine declared again", {"poker/e.cpp": "void trn_level_up(GameState& game);\n"}, 1),
    ("fields, comments and texts",
     {"poker/f.cpp": '// trn_end(g) ends it\nconst char* t = "trn_end(";\n'
                     "void f(GameState& g) { g.trn_transfer_marks[0] = 0; g.trn_level = 1; }\n"}, 0),
    ("the tournaments above the poker tables",
     {"tournament/t.cpp": '#include "poker/holdem/holdem_hooks.h"\n#include "tournament/tournament.h"\n'
                          "void r(GameState& g) { holdem_set_hooks({}); trn_end(g); }\n"}, 0),
]


def main():
    wrong = 0
    for what, files, want in TREES:
        got = faults_of({"tournament/tournament.h": TOURNAMENT_H, **files})
        if len(got) != want:
            wrong += 1
            print(f"{what}: {len(got)} fault(s), expected {want}: {got}")
    print("poker and tournament include check: " + ("ok" if not wrong else f"{wrong} tree(s) wrong"))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
