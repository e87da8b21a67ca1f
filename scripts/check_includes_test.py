#!/usr/bin/env python3
"""The include check on a small tree: what the shell and the table layer must not name, and what
they may."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402

# (file, text, the faults it must give)
CASES = [
    ("table/a.cpp", '#include "poker/holdem/holdem.h"\n', 1),
    ("table/b.cpp", '#include "poker/poker_state.h"\n', 1),
    ("app/shell.cpp", "void f(GameState& g) {\n  holdem_repaint(g);\n  trn_setup (g);\n}\n", 2),
    ("app/registry/games.cpp", '#include "poker/holdem/holdem.h"\nvoid r() { holdem_register(); }\n', 0),
    ("app/sdimain.cpp", '#include "help/help.h"\nvoid TForm1::build_poker_widgets() {}\n', 0),
    ("table/c.cpp",
     '// holdem_repaint(g) is the game\'s\nconst char* t = "poker_x(";\n'
     "void f(GameState& g) { g.trn_level(1); e->gin_score(2); draw_picture(g, 1, 2, 3, 0); }\n", 0),
    ("poker/holdem/holdem_x.cpp", '#include "table/draw.h"\nvoid f() { poker_reset(); }\n', 0),
]


def faults_of(files):
    """The faults the check finds in a tree holding only `files` (path under src: text)."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        return check_includes.check(root)


def main():
    failed = 0
    for rel, text, want in CASES:
        got = faults_of({rel: text})
        if len(got) != want:
            failed += 1
            print(f"{rel}: {len(got)} fault(s), expected {want}: {got}")
    print("include check: " + ("ok" if not failed else f"{failed} case(s) wrong"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
