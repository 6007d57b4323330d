#!/usr/bin/env python3
"""run.sh stops at once, before installing or building, when there is no X display to show the
programs on, and goes on to build when there is one. It runs from a copy of itself beside stand-ins
for the package installer and cmake, which note that they ran. install-deps.sh tells a user who
cannot install what it takes. test.sh runs its optimized pass whether or not a test failed, says
how each pass ended, and ends with the names of the tests that failed."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


class Xvfb:
    """An Xvfb on a display number it picks itself."""

    def __enter__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", "320x240x24"],
            pass_fds=[write],
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()
        return self

    def __exit__(self, *args):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait()


class RunScriptTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="wb-run-script-")
        self.addCleanup(shutil.rmtree, self.folder)
        scripts = os.path.join(self.folder, "scripts")
        stubs = os.path.join(self.folder, "bin")
        os.makedirs(scripts)
        os.makedirs(stubs)
        shutil.copy(os.path.join(ROOT, "scripts", "run.sh"), scripts)
        self.installed = os.path.join(self.folder, "installed")
        self.built = os.path.join(self.folder, "built")
        for path, note, status in [
            (os.path.join(scripts, "install-deps.sh"), self.installed, 0),
            (os.path.join(stubs, "cmake"), self.built, 3),
        ]:
            with open(path, "w") as f:
                f.write(f"#!/bin/sh\ntouch '{note}'\nexit {status}\n")
            os.chmod(path, 0o755)
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env["PATH"] = stubs + os.pathsep + os.environ["PATH"]
        self.env["HOME"] = self.folder

    def run_script(self, display):
        env = dict(self.env)
        if display is not None:
            env["DISPLAY"] = display
        return subprocess.run(
            [os.path.join(self.folder, "scripts", "run.sh")],
            env=env,
            capture_output=True,
            text=True,
            timeout=120,
        )

    def test_without_a_display_it_says_so_before_installing_or_building(self):
        with Xvfb() as gone:
            pass  # its number is free once it has ended
        for name, display, said in [
            ("no DISPLAY", None, "no X display is set"),
            ("an empty DISPLAY", "", "no X display is set"),
            ("a display nobody serves", gone.display, f"DISPLAY={gone.display} does not answer"),
        ]:
            with self.subTest(name):
                if display and not shutil.which("xdpyinfo"):
                    self.skipTest("no xdpyinfo to ask a display")
                result = self.run_script(display)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(said, result.stderr)
                self.assertIn("Xvfb :1 &", result.stderr)
                self.assertFalse(os.path.exists(self.installed), "installed packages first")
                self.assertFalse(os.path.exists(self.built), "built first")

    def test_without_xvfb_it_says_what_installs_it(self):
        # A bare machine: no Xvfb until install-deps.sh has run, which run.sh does only later.
        tools = os.path.join(self.folder, "tools")
        os.makedirs(tools)
        for tool in ("bash", "dirname", "cat"):
            os.symlink(shutil.which(tool), os.path.join(tools, tool))
        result = subprocess.run([shutil.which("bash"), os.path.join(self.folder, "scripts", "run.sh")],
                                env={"PATH": tools, "HOME": self.folder}, capture_output=True, text=True,
                                timeout=60)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn('Xvfb is not installed here yet: "./scripts/install-deps.sh"\ninstalls it', result.stderr)
        self.assertIn('then "Xvfb :1 &" and "DISPLAY=:1 ./scripts/run.sh"', result.stderr)
        self.assertFalse(os.path.exists(self.installed), "installed packages first")

    def test_with_a_display_it_installs_and_builds(self):
        with Xvfb() as x:
            result = self.run_script(x.display)
        self.assertEqual(result.returncode, 3, result.stderr)  # the stand-in cmake's status
        self.assertTrue(os.path.exists(self.installed))
        self.assertTrue(os.path.exists(self.built))


class TestScriptTest(unittest.TestCase):
    """test.sh from a copy of itself beside stand-ins for the installer, cmake, ctest and the
    optimized pass, each ending with the status a case gives it."""

    def run_test_script(self, ctest_status, optimized_status, failed=(), peer_built=False):
        with tempfile.TemporaryDirectory() as folder:
            scripts = os.path.join(folder, "scripts")
            stubs = os.path.join(folder, "bin")
            os.makedirs(scripts)
            os.makedirs(stubs)
            os.makedirs(os.path.join(folder, "build", "test"))  # as the real cmake leaves it
            if peer_built:
                module = os.path.join(folder, "build", "test", "s7peer", "node_modules", "node-snap7", "build",
                                      "Release")
                os.makedirs(module)
                open(os.path.join(module, "node_snap7.node"), "w").close()
            # ctest keeps the names of the tests that failed, with their numbers.
            listed = "".join(f"echo '{i + 1}:{name}' >> Testing/Temporary/LastTestsFailed.log\n"
                             for i, name in enumerate(failed))
            ctest = f"mkdir -p Testing/Temporary\n{listed}exit {ctest_status}"
            shutil.copy(os.path.join(ROOT, "scripts", "test.sh"), scripts)
            optimized = os.path.join(folder, "optimized")
            for path, text in [
                (os.path.join(scripts, "install-deps.sh"), "exit 0"),
                (os.path.join(scripts, "test-optimized.sh"),
                 f"touch '{optimized}'\nseq 60\nexit {optimized_status}"),
                (os.path.join(stubs, "cmake"), "exit 0"),
                (os.path.join(stubs, "ctest"), ctest),
            ]:
                with open(path, "w") as f:
                    f.write(f"#!/bin/sh\n{text}\n")
                os.chmod(path, 0o755)
            env = dict(os.environ, PATH=stubs + os.pathsep + os.environ["PATH"])
            result = subprocess.run([os.path.join(scripts, "test.sh")], env=env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, text=True, timeout=60)
            return result, os.path.exists(optimized)

    def test_the_optimized_pass_runs_after_a_failed_test_and_each_pass_is_told(self):
        passed = "every test passed in the sanitizer build"
        failed = "tests failed in the sanitizer build"
        optimized_passed = "the optimized pass"
        for name, ctest, optimized, status, told in [
            ("all pass", 0, 0, 0, [passed, optimized_passed + " (", ") passed"]),
            ("a test fails", 8, 0, 1, [failed, ") passed"]),
            ("the optimized pass fails", 0, 1, 1, [passed, ") failed (status 1)"]),
            ("both fail", 8, 1, 1, [failed, ") failed (status 1)"]),
        ]:
            with self.subTest(name):
                result, ran = self.run_test_script(ctest, optimized)
                output = result.stdout
                self.assertTrue(ran, "the optimized pass did not run")
                self.assertEqual(result.returncode != 0, status != 0, output)
                for text in told:
                    self.assertIn(text, output)

    def test_its_last_lines_name_the_failed_tests_and_what_the_s7_link_tests_need(self):
        # The optimized pass's output stands between ctest's list and the end.
        names = ["EthernetFromCommands.EachEthernetPlcConnectsExchangesAndCloses", "S7ClientPeer.Reads"]
        npm = "the S7 link tests need the npm registry"
        for name, peer_built, told, untold in [
            ("npm could not fetch the peer", False, names + [npm, "npm-install.log"], []),
            ("the peer is built", True, names, [npm]),
        ]:
            with self.subTest(name):
                result, _ = self.run_test_script(8, 0, names, peer_built)
                end = "\n".join(result.stdout.splitlines()[-8:])
                self.assertEqual(result.returncode, 1, result.stdout)
                for text in told:
                    self.assertIn(text, end)
                for text in untold:
                    self.assertNotIn(text, result.stdout)


class InstallDepsTest(unittest.TestCase):
    def test_a_user_without_root_or_sudo_is_told_what_it_takes(self):
        # A user who is not root on a machine without sudo, nothing installed: the script names
        # the packages and what installing them takes, rather than failing on a missing sudo.
        with tempfile.TemporaryDirectory() as stubs:
            for name, text in [("id", "echo 1000"), ("dpkg-query", "exit 1")]:
                with open(os.path.join(stubs, name), "w") as f:
                    f.write(f"#!/bin/sh\n{text}\n")
                os.chmod(os.path.join(stubs, name), 0o755)
            for tool in ("bash", "grep"):
                os.symlink(shutil.which(tool), os.path.join(stubs, tool))
            result = subprocess.run(
                [shutil.which("bash"), os.path.join(ROOT, "scripts", "install-deps.sh")],
                env={"PATH": stubs},
                capture_output=True,
                text=True,
                timeout=60,
            )
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("these packages are missing: cmake ninja-build", result.stderr)
        self.assertIn("run this as root, or install sudo", result.stderr)


if __name__ == "__main__":
    unittest.main()
