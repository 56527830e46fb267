"""Balance report: the bots play every authored level with several seeds and the results become plots.

    python3 tools/balance --levels 1-45 --seeds 8 [--first-seed 1] [--skills casual,good,perfect] [--jobs N]
                          [--binary build/src/bastion-blast] [--out build-balance] [--apply]

Each (skill, level, seed) is one headless game started at that level from a fresh save; the games run in
parallel, one per core. Results are cached per build and content (out/cache/), so an interrupted run
resumes and a second report of the same build costs nothing. Writes out/report.html (SVG plots: first-try
win rate per level and skill, cannonballs used against the budget and star limits, destruction per shot,
coins per level) and out/runs.csv (every run). With --apply, the casual runs set the budget and star limits
of every level in assets/configs (see levels.py for the curve), to be checked by a second run.

Python 3 standard library only.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import levels as level_data  # noqa: E402
import report  # noqa: E402
import runs  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def parse_levels(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += list(range(int(a), int(b or a) + 1))
    return sorted(set(out))


def find_binary():
    for folder in sorted(os.listdir(ROOT)):
        candidate = os.path.join(ROOT, folder, "src", "bastion-blast")
        if folder.startswith("build") and os.access(candidate, os.X_OK):
            return candidate
    return os.path.join(ROOT, "build", "src", "bastion-blast")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", default="1-45", help="levels to play, e.g. 1-45 or 1-3,5,10")
    parser.add_argument("--seeds", type=int, default=8, help="seeds per level and skill (1..N)")
    parser.add_argument("--first-seed", type=int, default=1,
                        help="first seed (a second set of seeds checks a curve fitted on the first)")
    parser.add_argument("--skills", default="casual,good,perfect", help="comma-separated: " + ",".join(runs.SKILLS))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="games at a time (default: cores)")
    parser.add_argument("--binary", default=None, help="the game (default: the first build*/src/bastion-blast)")
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build-balance"))
    parser.add_argument("--apply", action="store_true", help="write the curve the casual runs give into the level data")
    args = parser.parse_args()

    binary = os.path.abspath(args.binary or find_binary())
    if not os.access(binary, os.X_OK):
        parser.error("no game at %s (build it, or give --binary)" % binary)
    skills = [s for s in args.skills.split(",") if s]
    for s in skills:
        if s not in runs.SKILLS:
            parser.error("unknown skill %r" % s)
    wanted = parse_levels(args.levels)
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    os.makedirs(args.out, exist_ok=True)

    fp = runs.fingerprint(binary, args.assets)
    cache = runs.Cache(os.path.join(args.out, "cache", fp + ".jsonl"))
    jobs = [(skill, lv, seed) for lv in wanted for skill in skills for seed in seeds]
    print("%s: %d runs (%d cached), %d at a time" % (binary, len(jobs), sum(j in cache.results for j in jobs),
                                                    args.jobs), file=sys.stderr)
    try:
        results = runs.run_all(binary, jobs, cache, max(1, args.jobs))
    except KeyboardInterrupt:
        print("interrupted; finished runs are cached, run again to resume", file=sys.stderr)
        return 130

    levels_cfg, boss_cfg = level_data.load(args.assets)
    boss_levels = {lv for lv in wanted if level_data.slot(lv, levels_cfg, boss_cfg)[0]}
    rows = [report.derive(r, boss_levels) for r in results]
    report.write_csv(os.path.join(args.out, "runs.csv"), rows)
    _, heads = report.write_html(os.path.join(args.out, "report.html"), rows, wanted, boss_levels, skills,
                                 "Bastion Blast balance, levels %s, seeds %d-%d" % (args.levels, seeds[0], seeds[-1]),
                                 target=level_data.target_rate)
    for h in heads:
        print("  ".join("%s: %s" % kv for kv in h.items()))
    print("report: %s\nruns:   %s" % (os.path.join(args.out, "report.html"), os.path.join(args.out, "runs.csv")))

    if args.apply:
        if "casual" not in skills:
            parser.error("--apply fits the curve to the casual runs; include casual in --skills")
        groups = {}
        for r in rows:
            if r["skill"] != "casual":
                continue
            is_boss, index, entry, _ = level_data.slot(r["level"], levels_cfg, boss_cfg)
            g = groups.setdefault((is_boss, index, entry), {"shots": [], "targets": []})
            g["shots"].append(r["shots"] if r["won"] else None)
            g["targets"].append(level_data.target_rate(r["level"], is_boss))
        tuned = {key: level_data.fit(g["shots"], min(g["targets"]) if min(g["targets"]) >= 1 else
                                     sum(g["targets"]) / len(g["targets"]), key[0])
                 for key, g in groups.items()}
        level_data.apply(args.assets, levels_cfg, boss_cfg, tuned)
        print("applied the curve to %d castle entries; run again to check it" % len(tuned))
    return 0


if __name__ == "__main__":
    sys.exit(main())
