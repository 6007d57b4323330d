#!/usr/bin/env python3
"""scripts/gather-engine-programs.sh on a stand-in for the engine's tests, made here: its shards
record programs and print as GoogleTest prints, and the first shard's tests pass, fail, crash or
hang as each case asks. The list is gathered from every shard; what did not pass is named."""

import os
import signal
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "gather-engine-programs.sh")

# Two tests a shard: Shard<i>.Loads records the program "@ 224" / "LD I0.<i>", then Shard<i>.Ends
# does what STANDIN_WAY says in shard 0 and passes in the others.
STANDIN = textwrap.dedent(
    """\
    import os, sys, time
    shard = int(os.environ["GTEST_SHARD_INDEX"])
    way = os.environ.get("STANDIN_WAY", "pass") if shard == 0 else "pass"
    def say(text):
        print(text, flush=True)
    say(f"[ RUN      ] Shard{shard}.Loads")
    with open(os.path.join(os.environ["WB_ENGINE_PROGRAMS"], f"{shard:016x}"), "w") as f:
        f.write(f"@ 224\\nLD     I0.{shard}\\n***\\n")
    say(f"[       OK ] Shard{shard}.Loads (0 ms)")
    say(f"[ RUN      ] Shard{shard}.Ends")
    if way == "fail":
        say("EngineTest.cpp:12: Failure\\nExpected equality of these values:\\n  Q(0, 0)\\n    Which is: 0\\n  1")
        say(f"[  FAILED  ] Shard{shard}.Ends (1 ms)")
        say("[  FAILED  ] 1 test, listed below:")
        say(f"[  FAILED  ] Shard{shard}.Ends")
        sys.exit(1)
    if way == "crash":
        say("AddressSanitizer: heap-buffer-overflow")
        os.abort()
    if way == "hang":
        say("waiting for a scan that never ends")
        time.sleep(3600)
    say(f"[       OK ] Shard{shard}.Ends (0 ms)")
    """
)


def gather(way, limit=None):
    """The script's exit code, its standard error and the list it wrote (None when none)."""
    with tempfile.TemporaryDirectory() as folder:
        standin = os.path.join(folder, "test_engine")
        with open(standin, "w", encoding="utf-8") as f:
            f.write(f"#!{sys.executable}\n" + STANDIN)
        os.chmod(standin, 0o755)
        listed = os.path.join(folder, "programs.txt")
        args = ["bash", SCRIPT, standin, listed] + ([str(limit)] if limit else [])
        env = dict(os.environ, STANDIN_WAY=way)
        # In a session of its own, so that a script that never ends is ended with its shards.
        with subprocess.Popen(
            args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, start_new_session=True
        ) as done:
            try:
                _, stderr = done.communicate(timeout=300)
            except subprocess.TimeoutExpired:
                os.killpg(done.pid, signal.SIGKILL)
                raise
        text = None
        if os.path.exists(listed):
            with open(listed, encoding="utf-8") as f:
                text = f.read()
        leftovers = [name for name in os.listdir(folder) if name.startswith("programs.txt.partial")]
        return done.returncode, stderr, text, leftovers


class GatherEngineProgramsTest(unittest.TestCase):
    def test_every_shards_programs_are_listed_once_in_order(self):
        code, errors, text, leftovers = gather("pass")
        self.assertEqual(code, 0, errors)
        self.assertEqual(errors, "")
        shards = os.cpu_count()
        programs = [line for line in text.splitlines() if line.startswith("LD")]
        self.assertEqual(programs, [f"LD     I0.{i}" for i in range(shards)])
        self.assertEqual(leftovers, [])

    def test_a_failed_or_crashed_test_is_named_and_the_list_still_written(self):
        for way, told in (
            ("fail", ["EngineTest.cpp:12: Failure", "[  FAILED  ] Shard0.Ends (1 ms)"]),
            ("crash", ["AddressSanitizer: heap-buffer-overflow"]),
        ):
            with self.subTest(way):
                code, errors, text, _ = gather(way)
                self.assertEqual(code, 0, errors)
                self.assertIn("[ RUN      ] Shard0.Ends", errors)
                for line in told:
                    self.assertIn(line, errors)
                # Only what did not pass is told.
                self.assertNotIn("Shard0.Loads", errors)
                self.assertNotIn("Shard1.", errors)
                self.assertIn("LD     I0.0", text)

    def test_a_hang_ends_at_the_limit_naming_the_test_and_leaves_no_list(self):
        code, errors, text, leftovers = gather("hang", limit=10)
        self.assertNotEqual(code, 0)
        self.assertIn("did not end within 10 s", errors)
        self.assertIn("[ RUN      ] Shard0.Ends\nwaiting for a scan that never ends", errors)
        self.assertNotIn("Shard1.", errors)
        self.assertIsNone(text)
        self.assertEqual(leftovers, [])


if __name__ == "__main__":
    unittest.main()
