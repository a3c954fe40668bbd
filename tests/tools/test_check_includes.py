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

# Paths from the root of the tree; system and package headers in angle brackets pass anywhere.
GOOD = {
    "src/core/Types.h": "#pragma once\n#include <string>\n#include <vector>\n#include <iconv.h>\n",
    "src/core/ui/Controls.h": '#include <QLabel>\n#include <QtCore/qstring.h>\n#include "core/Types.h"\n',
    "src/rom/Load.cpp": '#include "rom/Load.h"\n#include <sys/stat.h>\n#include "core/Types.h"\n',
    "src/rom/Load.h": "#pragma once\n",
    "app/Shell.h": "#pragma once\n",
    "app/Shell.cpp": '#include "app/Shell.h"\n#include <QApplication>\n#include "core/ui/Controls.h"\n'
                     '#include "rom/Load.h"\n',
    "app/main.cpp": '#include "Shell.h"\n#include <gtest/gtest.h>\n',
}


class CheckIncludesTest(unittest.TestCase):
    def run_on(self, files, cmake=CMAKE):
        with tempfile.TemporaryDirectory() as root:
            src = pathlib.Path(root) / "src"
            src.mkdir()
            (src / "CMakeLists.txt").write_text(cmake)
            for name, text in files.items():
                path = pathlib.Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            result = subprocess.run([sys.executable, str(CHECKER), root], capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_ordered_tree_passes(self):
        code, errors = self.run_on(GOOD)
        self.assertEqual(code, 0, errors)

    def test_each_break_fails(self):
        cases = {
            "upward include": ({"src/core/Types.cpp": '#include "rom/Load.h"\n'}, CMAKE, "does not link"),
            "ui header in logic": ({"src/rom/Other.cpp": '#include "core/ui/Controls.h"\n'}, CMAKE, "does not link"),
            "Qt in logic": ({"src/rom/Other.cpp": "#include <QString>\n"}, CMAKE, "Qt header"),
            "lower-case Qt in logic": ({"src/rom/Other.cpp": "#include <qstring.h>\n"}, CMAKE, "Qt header"),
            "Qt module in logic": ({"src/rom/Other.cpp": "#include <QtCore/qglobal.h>\n"}, CMAKE, "Qt header"),
            "Qt package folder in logic": ({"src/rom/Other.cpp": "#include <qt6/QtCore/QString>\n"}, CMAKE,
                                           "Qt header"),
            "quoted Qt in logic": ({"src/rom/Other.cpp": '#include "QString"\n'}, CMAKE, "Qt header"),
            "project header in angle brackets": ({"src/core/Bytes.h": "#include <rom/Load.h>\n"}, CMAKE,
                                                 "angle brackets"),
            "own header in angle brackets": ({"src/rom/Other.cpp": "#include <rom/Load.h>\n"}, CMAKE,
                                             "angle brackets"),
            "shell header in angle brackets": ({"src/rom/Other.cpp": "#include <app/Shell.h>\n"}, CMAKE,
                                               "angle brackets"),
            "logic includes the shell": ({"src/rom/Other.cpp": '#include "app/Shell.h"\n'}, CMAKE, "of the shell"),
            "windows include the shell": ({"src/core/ui/Other.cpp": '#include "app/Shell.h"\n'}, CMAKE,
                                          "of the shell"),
            "shell includes a project header in angle brackets": ({"app/Other.cpp": "#include <core/Types.h>\n"},
                                                                  CMAKE, "angle brackets"),
            "shell includes what is in no library": ({"app/Other.cpp": '#include "extra/Thing.h"\n'}, CMAKE,
                                                     "in no library"),
            "unused link": ({}, CMAKE.replace("zarq_library(rom DEPS core)", "zarq_library(rom DEPS core core/ui)"),
                            "includes nothing of it"),
            "logic links windows": ({"src/rom/Other.cpp": '#include "core/ui/Controls.h"\n'},
                                    CMAKE.replace("zarq_library(rom DEPS core)", "zarq_library(rom DEPS core core/ui)"),
                                    "links the windows"),
            "cycle": ({}, "zarq_library(core DEPS rom)\nzarq_library(core/ui DEPS core)\nzarq_library(rom DEPS core)\n",
                      "declared after it"),
            "stray folder": ({"src/extra/Thing.h": "\n"}, CMAKE, "no declared library"),
        }
        for name, (extra, cmake, message) in cases.items():
            with self.subTest(name):
                code, errors = self.run_on({**GOOD, **extra}, cmake)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()
