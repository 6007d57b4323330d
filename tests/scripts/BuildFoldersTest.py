#!/usr/bin/env python3
"""The scripts that configure a build (run.sh, test.sh, ...) run one after another in one checkout:
a cached option that one script leaves out is whatever the script before it set. So each sets every
option the project declares, and two scripts that share a build folder configure it alike. The
optimized pass of test.sh, which builds no S7 link test, fetches no S7 test peer from npm."""

import os
import re
import shlex
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def declared_options(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        return sorted(set(re.findall(r"^\s*option\((WB_\w+)", f.read(), re.M))) + ["CMAKE_BUILD_TYPE"]


def configures(root):
    """(script, build folder, {option: value}) for each `cmake -S ... -B ...` in scripts/."""
    found = []
    folder = os.path.join(root, "scripts")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".sh"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read().replace("\\\n", " ")
        variables = dict(re.findall(r'^\s*(\w+)="([^"]*)"', text, re.M))
        for line in text.splitlines():
            if not line.lstrip().startswith("cmake -S"):
                continue
            words = shlex.split(line, comments=True)
            if words[:2] != ["cmake", "-S"] or "-B" not in words:
                continue
            where = words[words.index("-B") + 1]
            where = re.sub(r"\$\{?(\w+)\}?", lambda m: variables.get(m.group(1), m.group(0)), where)
            options = dict(w[2:].split("=", 1) for w in words if w.startswith("-D") and "=" in w)
            found.append((name, where, options))
    return found


class BuildFoldersTest(unittest.TestCase):
    def test_each_script_sets_every_option_and_shares_no_folder_it_configures_otherwise(self):
        found = configures(ROOT)
        self.assertGreaterEqual(len({name for name, _, _ in found}), 3, found)
        for name, where, options in found:
            with self.subTest(name):
                missing = [o for o in declared_options(ROOT) if o not in options]
                self.assertEqual(missing, [], f"{name} leaves these to the cache of {where}")
        for name, where, options in found:
            for other, otherWhere, otherOptions in found:
                if where == otherWhere and name < other:
                    with self.subTest(f"{name} and {other}"):
                        self.assertEqual(options, otherOptions, f"both configure {where}")

    def test_the_optimized_pass_configures_without_fetching_the_s7_test_peer(self):
        # Its configure, with node and an npm that notes each call in reach.
        [(_, _, options)] = [c for c in configures(ROOT) if c[0] == "test-optimized.sh"]
        with tempfile.TemporaryDirectory() as folder:
            stubs = os.path.join(folder, "bin")
            os.makedirs(stubs)
            called = os.path.join(folder, "npm-called")
            for name, text in [("npm", f"touch '{called}'\nexit 1"), ("node", "exit 0")]:
                with open(os.path.join(stubs, name), "w") as f:
                    f.write(f"#!/bin/sh\n{text}\n")
                os.chmod(os.path.join(stubs, name), 0o755)
            done = subprocess.run(
                ["cmake", "-S", ROOT, "-B", os.path.join(folder, "build"), "-G", "Ninja"]
                + [f"-D{k}={v}" for k, v in options.items()],
                env=dict(os.environ, PATH=stubs + os.pathsep + os.environ["PATH"]),
                capture_output=True, text=True, timeout=600)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            self.assertFalse(os.path.exists(called), "npm ran")
            self.assertNotIn("S7", done.stderr)


if __name__ == "__main__":
    unittest.main()
