#!/usr/bin/env python3
"""tools/analytics/summarise.py on a small data folder: a rotated file read before the live one, a torn
last line skipped, the level and placement counts."""
import json
import os
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "analytics", "summarise.py")


def line(name, **props):
    return json.dumps({"time": "1970-01-01T00:00:00.000Z", "session": 1, "name": name, "properties": props})


def progression(status, level):
    return line("Progression", status=status, progression01="GAME", progression02="LEVEL%d" % level)


def main():
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "analytics.1.jsonl"), "w") as f:
            f.write("\n".join([progression("Start", 1), progression("Fail", 1), progression("Start", 1),
                               line("RV Chance", placement="revive", bossLevel=False)]) + "\n")
        with open(os.path.join(folder, "analytics.jsonl"), "w") as f:
            f.write("\n".join([line("RV Started", placement="revive", bossLevel=False),
                               line("RV Watched", placement="revive", bossLevel=False),
                               progression("Complete", 1), progression("Start", 2),
                               line("RV Started", placement="SkipLevel", bossLevel=False, newUI=False),
                               line("RV Skipped", placement="SkipLevel")]) + "\n")
            f.write('{"time":"1970-01-01T00:00:0')  # torn by a crash
        out = subprocess.run([sys.executable, TOOL, folder, "--json"], capture_output=True, text=True, check=True)
        summary = json.loads(out.stdout)
        expected_levels = {"1": {"started": 2, "completed": 1, "failed": 1},
                           "2": {"started": 1, "completed": 0, "failed": 0}}
        expected_placements = {"SkipLevel": {"offered": 0, "started": 1, "watched": 0, "skipped": 1},
                               "revive": {"offered": 1, "started": 1, "watched": 1, "skipped": 0}}
        failures = []
        if summary["levels"] != expected_levels:
            failures.append("levels: %s" % summary["levels"])
        if summary["placements"] != expected_placements:
            failures.append("placements: %s" % summary["placements"])
        if summary["skipped"] != 1 or summary["events"] != 10:
            failures.append("skipped %s, events %s" % (summary["skipped"], summary["events"]))
        text = subprocess.run([sys.executable, TOOL, folder], capture_output=True, text=True, check=True).stdout
        if "revive" not in text or "skipped lines: 1" not in text:
            failures.append("text output: " + text)
        missing = subprocess.run([sys.executable, TOOL, os.path.join(folder, "none")], capture_output=True, text=True)
        if missing.returncode != 1:
            failures.append("a missing folder returned %d" % missing.returncode)
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
