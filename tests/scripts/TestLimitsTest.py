#!/usr/bin/env python3
"""Every test CTest lists in the build tree has a time limit: without one, a test that hangs holds
the whole run. Takes the ctest program and the build tree."""

import json
import subprocess
import sys


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    listing = subprocess.run(
        [ctest, "--show-only=json-v1"], cwd=build, capture_output=True, text=True, check=True
    ).stdout
    tests = json.loads(listing)["tests"]
    unlimited = [
        test["name"]
        for test in tests
        if not any(p["name"] == "TIMEOUT" and p["value"] > 0 for p in test.get("properties", []))
    ]
    for name in unlimited:
        print(f"no time limit: {name}")
    if not tests or unlimited:
        sys.exit(1)


if __name__ == "__main__":
    main()
