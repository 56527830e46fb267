#!/usr/bin/env python3
"""Summarise the game's analytics file: level starts, completions and failures per level, and the
rewarded-video offers per placement (offered, started, watched, skipped).

    summarise.py DATA_DIR_OR_FILE [--json]

A data folder is read with its rotated files, oldest first (analytics.N.jsonl ... analytics.1.jsonl, then
analytics.jsonl). Lines that are not complete JSON events (a line torn by a crash) are skipped and counted.
Python standard library only.
"""
import argparse
import json
import os
import re
import sys
from collections import OrderedDict

FUNNEL = OrderedDict([("RV Chance", "offered"), ("RV Started", "started"),
                      ("RV Watched", "watched"), ("RV Skipped", "skipped")])
PROGRESSION = {"Start": "started", "Complete": "completed", "Fail": "failed"}


def analytics_files(target):
    """The files to read, oldest first."""
    if os.path.isfile(target):
        return [target]
    if not os.path.isdir(target):
        raise FileNotFoundError(target)
    rotated = []
    for name in os.listdir(target):
        m = re.fullmatch(r"analytics\.(\d+)\.jsonl", name)
        if m:
            rotated.append((int(m.group(1)), os.path.join(target, name)))
    files = [path for _, path in sorted(rotated, reverse=True)]
    live = os.path.join(target, "analytics.jsonl")
    if os.path.exists(live):
        files.append(live)
    return files


def read_events(paths):
    """(events, skipped lines)."""
    events, skipped = [], 0
    for path in paths:
        with open(path, "r", encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.strip()
                if not line:
                    continue
                try:
                    event = json.loads(line)
                except ValueError:
                    skipped += 1
                    continue
                if not isinstance(event, dict) or not isinstance(event.get("name"), str) \
                        or not isinstance(event.get("properties", {}), dict):
                    skipped += 1
                    continue
                events.append(event)
    return events, skipped


def level_of(part):
    m = re.fullmatch(r"LEVEL(\d+)", str(part))
    return int(m.group(1)) if m else None


def summarise(events):
    levels, placements, sessions = {}, OrderedDict(), set()
    for event in events:
        props = event.get("properties", {})
        if "session" in event:
            sessions.add(event["session"])
        name = event["name"]
        if name == "Progression":
            level, key = level_of(props.get("progression02")), PROGRESSION.get(props.get("status"))
            if level is not None and key:
                row = levels.setdefault(level, {"started": 0, "completed": 0, "failed": 0})
                row[key] += 1
        elif name in FUNNEL:
            placement = props.get("placement", "(none)")
            row = placements.setdefault(placement, OrderedDict((k, 0) for k in FUNNEL.values()))
            row[FUNNEL[name]] += 1
    return {
        "events": len(events),
        "sessions": len(sessions),
        "levels": OrderedDict((str(k), levels[k]) for k in sorted(levels)),
        "placements": OrderedDict(sorted(placements.items())),
    }


def print_text(summary, skipped, out):
    out.write("events: %d  sessions: %d  skipped lines: %d\n\n" % (summary["events"], summary["sessions"], skipped))
    out.write("%-8s %8s %10s %8s\n" % ("level", "started", "completed", "failed"))
    for level, row in summary["levels"].items():
        out.write("%-8s %8d %10d %8d\n" % (level, row["started"], row["completed"], row["failed"]))
    out.write("\n%-16s %8s %8s %8s %8s\n" % ("placement", "offered", "started", "watched", "skipped"))
    for placement, row in summary["placements"].items():
        out.write("%-16s %8d %8d %8d %8d\n" % (placement, row["offered"], row["started"], row["watched"], row["skipped"]))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("target", help="data folder or analytics .jsonl file")
    parser.add_argument("--json", action="store_true", help="print the summary as one JSON document")
    args = parser.parse_args(argv)
    try:
        events, skipped = read_events(analytics_files(args.target))
    except OSError as e:
        sys.stderr.write("summarise: %s\n" % e)
        return 1
    summary = summarise(events)
    if args.json:
        summary["skipped"] = skipped
        json.dump(summary, sys.stdout, indent=1)
        sys.stdout.write("\n")
    else:
        print_text(summary, skipped, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
