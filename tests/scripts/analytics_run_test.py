#!/usr/bin/env python3
"""The real program's analytics file: two headless bot runs with one seed, seeded ads and the fixed clock
write byte-identical analytics.jsonl files, and tools/analytics summarises them (one start and one end per
level played)."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "analytics", "summarise.py")
LEVELS = 3


def run(game, folder):
    subprocess.run([game, "--headless", "--autoplay", "--levels", str(LEVELS), "--seed", "3", "--ads", "seeded",
                    "--fixed-clock", "--data-dir", folder], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=600)
    with open(os.path.join(folder, "analytics.jsonl"), "rb") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        first, second = run(args.game, a), run(args.game, b)
        if first != second:
            failures.append("two runs with one seed wrote different analytics files")
        out = subprocess.run([sys.executable, TOOL, a, "--json"], capture_output=True, text=True, check=True)
        summary = json.loads(out.stdout)
        levels = summary["levels"]
        if sorted(levels) != [str(i) for i in range(1, LEVELS + 1)]:
            failures.append("levels: %s" % levels)
        for level, row in levels.items():
            if row["started"] < 1 or row["completed"] + row["failed"] < 1:
                failures.append("level %s: %s" % (level, row))
        if summary["skipped"] != 0:
            failures.append("%d unreadable lines" % summary["skipped"])
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
