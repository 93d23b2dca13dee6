#!/usr/bin/env python3
"""scripts/check_rules.py on small trees of its own: a clean tree passes, and each broken one fails
the check it breaks, and that check alone, with the lines that say why."""
import contextlib
import importlib.util
import io
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "scripts", "check_rules.py")
spec = importlib.util.spec_from_file_location("check_rules", SCRIPT)
check_rules = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_rules)

ARCHITECTURE = """# The map

## Who includes whom

Prose that names `gui/` and `core/` is no rule.

| folder | may include |
|---|---|
| `core/` | `core/` |
| `gui/` | `core/`, `gui/` |
| `gui/pdf/` | `gui/card/Glyphs.h` |
| `gui/pdf/Font` | `gui/pdf/Font.h` |
| `app/` | `gui/Window.h` |

## Next section

| `app/` | `core/` |
"""

# A tree that keeps every rule: a subfolder's row, a unit's row, a single file allowed, a header
# included by its own source, a generated header that is not in src/, and Qt's and HarfBuzz's
# headers, which are no business of the rules.
CLEAN = {
    ".clang-format": "BasedOnStyle: LLVM\n",
    "ARCHITECTURE.md": ARCHITECTURE,
    "src/core/a/A.h": '#pragma once\n\n#include "hb-subset.h"\n\n#include <QString>\n',
    "src/core/a/A.cpp": '#include "core/a/A.h"\n#include "core/b/B.h"\n',
    "src/core/b/B.h": "#pragma once\n",
    "src/gui/card/Glyphs.h": "#pragma once\n",
    "src/gui/card/Label.h": '#pragma once\n#include "core/a/A.h"\n#include "gui/card/Glyphs.h"\n',
    "src/gui/pdf/Scene.h": '#pragma once\n#include "gui/card/Glyphs.h"\n#include "gui/pdf/Font.h"\n',
    "src/gui/pdf/Font.h": "#pragma once\n",
    "src/gui/pdf/Font.cpp": '#include "gui/pdf/Font.h"\n',
    "src/gui/Window.h":
        '#pragma once\n#include "gui/Version.h"\n#include "gui/card/Label.h"\n#include "gui/pdf/Scene.h"\n',
    "src/app/main.cpp": '#include "gui/Window.h"\n',
}

# Each broken tree: the files changed or added, and what each check that fails says.
BROKEN = [
    ("core includes gui", {"src/core/c/C.cpp": '#include "core/a/A.h"\n#include "gui/card/Glyphs.h"\n'},
     {"folder rules": ["src/core/c/C.cpp:2: includes gui/card/Glyphs.h, which core/ may not include"]}),
    ("a subfolder's row takes the place of its parent's",
     {"src/gui/pdf/Scene.h": '#pragma once\n#include "gui/card/Label.h"\n'},
     {"folder rules": ["src/gui/pdf/Scene.h:2: includes gui/card/Label.h, which gui/pdf/ may not "
                       "include"]}),
    ("a unit's row takes the place of its own folder",
     {"src/gui/pdf/Font.cpp": '#include "gui/pdf/Font.h"\n#include "gui/pdf/Table.h"\n',
      "src/gui/pdf/Table.h": "#pragma once\n"},
     {"folder rules": ["src/gui/pdf/Font.cpp:2: includes gui/pdf/Table.h, which gui/pdf/Font may not "
                       "include"]}),
    ("a file entry allows that file alone",
     {"src/app/main.cpp": '#include "gui/Window.h"\n#include "gui/pdf/Scene.h"\n'},
     {"folder rules": ["src/app/main.cpp:2: includes gui/pdf/Scene.h, which app/ may not include"]}),
    ("a folder without a row", {"src/lib/Tool.cpp": '#include "core/a/A.h"\n'},
     {"folder rules": ["src/lib/Tool.cpp: no row of the include table covers lib/"]}),
    ("two units whose sources include each other's headers",
     {"src/core/a/A.cpp": '#include "core/a/A.h"\n#include "core/a/C.h"\n',
      "src/core/a/C.h": "#pragma once\n",
      "src/core/a/C.cpp": '#include "core/a/C.h"\n\n#include "core/a/A.h"\n'},
     {"unit circles": ["include circle between the units core/a/A, core/a/C:",
                       "    src/core/a/A.cpp:2: includes core/a/C.h",
                       "    src/core/a/C.cpp:3: includes core/a/A.h"]}),
    ("two folders that include each other, through different units",
     {"src/core/a/E.h": "#pragma once\n", "src/core/b/D.cpp": '#include "core/a/E.h"\n'},
     {"folder circles": ["include circle between the folders core/a/, core/b/:",
                         "    src/core/a/A.cpp:2: includes core/b/B.h",
                         "    src/core/b/D.cpp:1: includes core/a/E.h"]}),
    ("a file clang-format would change", {"src/core/b/B.h": "#pragma once\nint  x;\n"},
     {"clang-format": ["src/core/b/B.h:2:4: error: code should be clang-formatted "
                       "[-Wclang-format-violations]"]}),
]


class CheckRulesTest(unittest.TestCase):
    def run_checks(self, changes):
        """What each check says of the clean tree with these changes, and main()'s status."""
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**CLEAN, **changes}.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                    file.write(text)
            said = {name: check(root) for name, _, check in check_rules.CHECKS}
            with contextlib.redirect_stdout(io.StringIO()):
                status = check_rules.main(["check_rules.py", root])
        return said, status

    def test_clean_tree_passes(self):
        said, status = self.run_checks({})
        self.assertEqual(said, {name: [] for name, _, _ in check_rules.CHECKS})
        self.assertEqual(status, 0)

    def test_broken_trees_fail_the_check_they_break(self):
        for description, changes, expected in BROKEN:
            with self.subTest(description):
                said, status = self.run_checks(changes)
                self.assertEqual(said, {name: expected.get(name, []) for name, _, _ in check_rules.CHECKS})
                self.assertEqual(status, 1)


if __name__ == "__main__":
    unittest.main()
