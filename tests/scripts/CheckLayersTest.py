#!/usr/bin/env python3
"""scripts/check-layers.py on small trees made here, each with its README's layers: one bad
include at a time, in every spelling, must fail with that include named and nothing else."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers.py")

README = """# A small tree

## Layout

| folder | what it holds |
|---|---|
| `lib/` | the library, by job, in layers, lowest first: `low/` (values, texts); `mid/`, `side/` and `other/`, side by side; then `top/`. The rest of it, `extra/`, is free |
| `app/` | the program: `core/` (in layers, lowest first: `data/` the values, `rules/`, the checks (the folder's own files), `view/`), `tools/` |

## Building
"""

# The same with the top level's order stated after the table, and the phrase named in quotes.
TOP_README = README.replace("\n## Building", """
The folders stand in layers, lowest first: `lib/`; then `app/` and `web/`, side by side.
A row's folders after "in layers, lowest first:" keep to their order, `extra/` to none.

## Building""")

# Every include here goes down the layers or between folders that stand in none.
TREE = {
    "lib/low/Low.h": '// #include "lib/top/Top.h" is a comment\n',
    "lib/mid/Mid.h": '#include "lib/low/Low.h"\n',
    "lib/side/Side.h": '#include "../low/Low.h"\n',
    "lib/other/Other.h": "#include <vector>\n",
    "lib/top/Top.h": '#include <lib/mid/Mid.h>\n#include "lib/side/Side.h"\n',
    "lib/extra/Extra.h": '#include "lib/top/Top.h"\n',
    "app/core/data/Data.h": '#include "lib/top/Top.h"\n',
    "app/core/rules/Rules.h": '#include "app/core/data/Data.h"\n',
    "app/core/Checks.h": '#include "rules/Rules.h"\n',
    "app/core/view/View.h": '#include "app/core/Checks.h"\n',
    "app/tools/Tool.h": '#include "app/core/data/Data.h"\n#include "lib/low/Low.h"\n',
    "app/tools/Tool.cpp": '#include "Tool.h"\n#include "app/core/view/View.h"\n',
}

LAYERS_RULE = "a layer above it (README.md, Layout: {}/'s folders include only those before them)"
CIRCLE_RULE = "(folders may not include each other in a circle)"


def make_tree(root, tree, readme):
    """The files, README.md and a copy of the script in its place under scripts/; its path."""
    for path, text in dict(tree, **{"README.md": readme}).items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)
    os.makedirs(os.path.join(root, "scripts"), exist_ok=True)
    script = os.path.join(root, "scripts", "check-layers.py")
    with open(SCRIPT, encoding="utf-8") as f, open(script, "w", encoding="utf-8") as copy:
        copy.write(f.read())
    return script


def check(tree, readme=README):
    """The script's exit code and output on a checkout of the given files."""
    with tempfile.TemporaryDirectory() as root:
        subprocess.run(["git", "init", "-q", root], check=True)
        script = make_tree(root, tree, readme)
        done = subprocess.run([sys.executable, script], cwd=root, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


def faults(output):
    return [line for line in output.splitlines() if not line.startswith(tuple("0123456789"))]


class CheckLayersTest(unittest.TestCase):
    def test_the_tree_as_made_passes(self):
        code, output = check(TREE)
        self.assertEqual(code, 0, output)
        self.assertIn("app/core/ (4 layers), lib/ (3 layers): none runs against them", output)

    def test_each_bad_include_is_named_with_the_rule_it_breaks(self):
        cases = [
            # (what, file, the include added as its second line, the fault told)
            ("up the layers, quoted", "lib/low/Low.h", '#include "lib/top/Top.h"',
             'lib/low/Low.h:2: #include "lib/top/Top.h": lib/low/ includes lib/top/, '
             + LAYERS_RULE.format("lib")),
            ("up the layers, in angle brackets", "lib/mid/Mid.h", "#include <lib/top/Top.h>",
             "lib/mid/Mid.h:2: #include <lib/top/Top.h>: lib/mid/ includes lib/top/, "
             + LAYERS_RULE.format("lib")),
            ("up the layers from beside, to a folder that never included it", "lib/low/Low.h",
             '#include "../other/Other.h"',
             'lib/low/Low.h:2: #include "../other/Other.h": lib/low/ includes lib/other/, '
             + LAYERS_RULE.format("lib")),
            ("side by side", "lib/other/Other.h", '#include "lib/side/Side.h"',
             'lib/other/Other.h:2: #include "lib/side/Side.h": lib/other/ includes lib/side/, which '
             "stands side by side with it (README.md, Layout: lib/'s folders include only those "
             "before them)"),
            ("below the folder's own files", "app/core/rules/Rules.h", '#include "app/core/Checks.h"',
             'app/core/rules/Rules.h:2: #include "app/core/Checks.h": app/core/rules/ includes '
             "app/core/'s own files, " + LAYERS_RULE.format("app/core")),
            ("a circle between folders in no stated order", "app/core/view/View.h",
             '#include "app/tools/Tool.h"',
             'app/core/view/View.h:2: #include "app/tools/Tool.h": closes the circle app/core/ -> '
             "app/tools/ -> app/core/ " + CIRCLE_RULE),
            ("a circle between the top folders", "lib/extra/Extra.h", "#include <app/tools/Tool.h>",
             "lib/extra/Extra.h:2: #include <app/tools/Tool.h>: closes the circle lib/ -> app/ -> lib/ "
             + CIRCLE_RULE),
        ]
        for what, path, added, told in cases:
            with self.subTest(what):
                tree = dict(TREE)
                first, _, rest = tree[path].partition("\n")
                tree[path] = first + "\n" + added + "\n" + rest
                code, output = check(tree)
                self.assertEqual(code, 1, output)
                # That include alone, not every include of the circle it closes.
                self.assertEqual(faults(output), [told], output)
                self.assertIn(": 1 fault", output)

    def test_a_layer_the_tree_does_not_hold_fails(self):
        readme = README.replace("`view/`)", "`view/`, `gone/`)")
        code, output = check(TREE, readme)
        self.assertEqual(code, 1, output)
        self.assertEqual(faults(output),
                         ["README.md lists app/core/gone/ in app/core/'s layers, but the tree holds no such file"])

    def test_the_top_level_keeps_the_order_the_sentence_after_the_table_states(self):
        tree = dict(TREE, **{"web/Page.h": '#include "lib/top/Top.h"\n'})
        code, output = check(tree, TOP_README)
        self.assertEqual(code, 0, output)
        self.assertIn("the top level (2 layers), app/core/ (4 layers), lib/ (3 layers): none", output)
        cases = [
            # (what, file, the include added, the fault told)
            ("up the top level", "lib/extra/Extra.h", "#include <app/tools/Tool.h>",
             "lib/extra/Extra.h:2: #include <app/tools/Tool.h>: lib/ includes app/, a layer above it "
             "(README.md, Layout: the top level's folders include only those before them)"),
            ("side by side at the top level", "app/tools/Tool.h", '#include "web/Page.h"',
             'app/tools/Tool.h:2: #include "web/Page.h": app/ includes web/, which stands side by '
             "side with it (README.md, Layout: the top level's folders include only those before them)"),
        ]
        for what, path, added, told in cases:
            with self.subTest(what):
                changed = dict(tree)
                first, _, rest = changed[path].partition("\n")
                changed[path] = first + "\n" + added + "\n" + rest
                code, output = check(changed, TOP_README)
                self.assertEqual(code, 1, output)
                self.assertEqual(faults(output), [told], output)
        # A folder the sentence leaves out, tests/ say, includes what it likes.
        code, output = check(dict(tree, **{"tests/T.h": '#include "app/tools/Tool.h"\n'}), TOP_README)
        self.assertEqual(code, 0, output)
        code, output = check(tree, TOP_README.replace("`web/`", "`gone/`"))
        self.assertEqual(faults(output),
                         ["README.md lists gone/ in the top level's layers, but the tree holds no such file"])

    def test_a_circle_is_told_by_the_fewest_includes_that_end_it(self):
        # x -> y is in both circles, x -> y -> x and x -> y -> z -> x; which cut names the fewest
        # includes depends on how many it holds.
        def knot(thick, back):
            return {
                "knot/x/X.h": "".join(f'#include "knot/y/Y{n}.h"\n' for n in range(thick)),
                "knot/y/Y0.h": '#include "knot/x/X.h"\n' * back + '#include "knot/z/Z.h"\n',
                **{f"knot/y/Y{n}.h": "" for n in range(1, thick)},
                "knot/z/Z.h": '#include "knot/x/X.h"\n#include "knot/x/X.h"\n',
            }

        x_to_y = [f'knot/x/X.h:{n + 1}: #include "knot/y/Y{n}.h": closes the circle knot/x/ -> knot/y/ -> '
                  "knot/x/ " + CIRCLE_RULE for n in range(3)]
        cases = [
            # Cutting the thinnest link first names y -> x and y -> z, five includes, where the
            # three of the one thick link do.
            ("one thick link in both circles", knot(3, 4), x_to_y),
            # The same thick link, where the two thinner links that end the circles hold two.
            ("two thinner links", knot(3, 1), [
                'knot/y/Y0.h:1: #include "knot/x/X.h": closes the circle knot/y/ -> knot/x/ -> '
                "knot/y/ " + CIRCLE_RULE,
                'knot/y/Y0.h:2: #include "knot/z/Z.h": closes the circle knot/y/ -> knot/z/ -> '
                "knot/x/ -> knot/y/ " + CIRCLE_RULE]),
        ]
        for name, tree, expected in cases:
            with self.subTest(name):
                code, output = check(dict(TREE, **tree))
                self.assertEqual(code, 1, output)
                self.assertEqual(faults(output), expected, output)

    def test_a_copy_without_git_is_checked_from_where_the_script_stands(self):
        # A copied folder, as a machine without git gets it: the script checks the tree it stands
        # in, whatever folder it runs from, and leaves out the build trees and hidden folders.
        tree = dict(TREE)
        tree["lib/low/Low.h"] += '#include "lib/top/Top.h"\n'
        for ignored in ("build/lib/low/Gen.h", "out/CMakeCache.txt", "out/lib/low/Gen.h", ".cache/lib/low/Gen.h"):
            tree[ignored] = '#include "lib/top/Top.h"\n'
        with tempfile.TemporaryDirectory() as root:
            script = make_tree(root, tree, README)
            done = subprocess.run([sys.executable, script], cwd=os.path.join(root, "app"),
                                  capture_output=True, text=True)
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertEqual(faults(done.stdout), [
            'lib/low/Low.h:2: #include "lib/top/Top.h": lib/low/ includes lib/top/, '
            + LAYERS_RULE.format("lib")], done.stdout + done.stderr)

    def test_a_copy_inside_another_repository_is_checked_as_itself(self):
        # Unpacked in a folder of another checkout, run from there or from the copy: the copy's
        # tree and README.md are read, not the other repository's.
        tree = dict(TREE)
        tree["lib/low/Low.h"] += '#include "lib/top/Top.h"\n'
        with tempfile.TemporaryDirectory() as outer:
            subprocess.run(["git", "init", "-q", outer], check=True)
            with open(os.path.join(outer, "README.md"), "w", encoding="utf-8") as f:
                f.write("# Another project\n")
            copy = os.path.join(outer, "vendor", "workbench")
            script = make_tree(copy, tree, README)
            for where in (outer, copy):
                with self.subTest(where=os.path.relpath(where, outer)):
                    done = subprocess.run([sys.executable, script], cwd=where, capture_output=True, text=True)
                    self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
                    self.assertEqual(faults(done.stdout), [
                        'lib/low/Low.h:2: #include "lib/top/Top.h": lib/low/ includes lib/top/, '
                        + LAYERS_RULE.format("lib")], done.stdout + done.stderr)

    def test_a_tree_whose_readme_states_no_layers_fails(self):
        for name, readme in [("no Layout section", "# A tree\n"),
                             ("a Layout without layers", "# A tree\n\n## Layout\n\n| `lib/` | a library |\n")]:
            with self.subTest(name):
                code, output = check(TREE, readme)
                self.assertEqual(code, 1, output)
                self.assertIn("states no folder in layers, lowest first: nothing was checked", output)

    def test_the_repository_reads_its_four_orders_and_passes(self):
        done = subprocess.run([sys.executable, SCRIPT], cwd=ROOT, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        for owner in ("the top level", "platform/", "quarel/engine/", "quarel/ladder/"):
            self.assertIn(owner + " (", done.stdout)


if __name__ == "__main__":
    unittest.main()
