#!/usr/bin/env python3
"""The include check passes a tree that keeps the library order and fails each way of breaking it."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_includes.py"

CMAKE = """
zarq_library(core)
zarq_library(core/ui DEPS core)
zarq_library(rom DEPS core)
"""

GOOD = {
    "core/Types.h": "#pragma once\n#include <string>\n",
    "core/ui/Controls.h": '#include <QLabel>\n#include "core/Types.h"\n',
    "rom/Load.cpp": '#include "rom/Load.h"\n#include "core/Types.h"\n',
    "rom/Load.h": "#pragma once\n",
}


class CheckIncludesTest(unittest.TestCase):
    def run_on(self, files, cmake=CMAKE):
        with tempfile.TemporaryDirectory() as root:
            src = pathlib.Path(root) / "src"
            src.mkdir()
            (src / "CMakeLists.txt").write_text(cmake)
            for name, text in files.items():
                path = src / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            result = subprocess.run([sys.executable, str(CHECKER), root], capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_ordered_tree_passes(self):
        code, errors = self.run_on(GOOD)
        self.assertEqual(code, 0, errors)

    def test_each_break_fails(self):
        cases = {
            "upward include": ({"core/Types.cpp": '#include "rom/Load.h"\n'}, CMAKE, "does not link"),
            "ui header in logic": ({"rom/Other.cpp": '#include "core/ui/Controls.h"\n'}, CMAKE, "does not link"),
            "Qt in logic": ({"rom/Other.cpp": "#include <QString>\n"}, CMAKE, "Qt header"),
            "unused link": ({}, CMAKE.replace("zarq_library(rom DEPS core)", "zarq_library(rom DEPS core core/ui)"),
                            "includes nothing of it"),
            "logic links windows": ({"rom/Other.cpp": '#include "core/ui/Controls.h"\n'},
                                    CMAKE.replace("zarq_library(rom DEPS core)", "zarq_library(rom DEPS core core/ui)"),
                                    "links the windows"),
            "cycle": ({}, "zarq_library(core DEPS rom)\nzarq_library(core/ui DEPS core)\nzarq_library(rom DEPS core)\n",
                      "declared after it"),
            "stray folder": ({"extra/Thing.h": "\n"}, CMAKE, "no declared library"),
        }
        for name, (extra, cmake, message) in cases.items():
            with self.subTest(name):
                code, errors = self.run_on({**GOOD, **extra}, cmake)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()
