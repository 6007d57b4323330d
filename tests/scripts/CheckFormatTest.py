#!/usr/bin/env python3
"""scripts/check-format.sh on small trees made here: a checkout, a copy without git (a `git
archive` unpacked) and a copy inside another repository. Each checks its own C++ files, those
of the build trees and hidden folders left out, and fails naming a file clang-format would change."""

import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

FORMATTED = "int Answer()\n{\n    return 42;\n}\n"
UNFORMATTED = "int  Answer( ) { return 42; }\n"


def make_tree(root, files):
    """The files, the project's .clang-format and the script, with a stand-in for the package
    installer; the script's path."""
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)
    shutil.copy(os.path.join(ROOT, ".clang-format"), root)
    os.makedirs(os.path.join(root, "scripts"), exist_ok=True)
    shutil.copy(os.path.join(ROOT, "scripts", "check-format.sh"), os.path.join(root, "scripts"))
    installer = os.path.join(root, "scripts", "install-deps.sh")
    with open(installer, "w") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(installer, 0o755)
    return os.path.join(root, "scripts", "check-format.sh")


def git(*args):
    subprocess.run(["git", *args], check=True, capture_output=True)


@unittest.skipUnless(shutil.which("clang-format-14"), "no clang-format-14 (scripts/install-deps.sh installs it)")
class CheckFormatTest(unittest.TestCase):
    def run_script(self, script, where):
        return subprocess.run([script], cwd=where, capture_output=True, text=True, timeout=120)

    def test_each_kind_of_tree_checks_its_own_files(self):
        files = {
            "lib/Good.cpp": FORMATTED,
            "lib/Good.h": "#pragma once\n" + FORMATTED,
            # Generated or fetched, never checked.
            "build/test/Gen.cpp": UNFORMATTED,
            "out/CMakeCache.txt": "",
            "out/Gen.cpp": UNFORMATTED,
            ".cache/Gen.h": UNFORMATTED,
        }
        for kind in ("a checkout", "a copy without git", "a copy inside another repository"):
            for bad in (None, "lib/Bad.cpp"):
                with self.subTest(kind=kind, bad=bad), tempfile.TemporaryDirectory() as scratch:
                    root = os.path.join(scratch, "vendor", "workbench") if "inside" in kind else scratch
                    tree = dict(files, **({bad: UNFORMATTED} if bad else {}))
                    script = make_tree(root, tree)
                    if kind == "a checkout":
                        git("init", "-q", root)
                        git("-C", root, "add", "lib", ".clang-format")
                    elif "inside" in kind:
                        git("init", "-q", scratch)
                    result = self.run_script(script, scratch)
                    output = result.stdout + result.stderr
                    if bad:
                        self.assertNotEqual(result.returncode, 0, output)
                        self.assertIn(bad, output)
                    else:
                        self.assertEqual(result.returncode, 0, output)
                        self.assertIn("all 2 C++ files as clang-format writes them", output)
                    self.assertNotIn("Gen.", output)

    def test_a_tree_without_cpp_files_fails(self):
        with tempfile.TemporaryDirectory() as root:
            script = make_tree(root, {"README.md": "# Nothing to format\n"})
            result = self.run_script(script, root)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("no C++ file found", result.stderr)


if __name__ == "__main__":
    unittest.main()
