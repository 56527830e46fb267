"""The level data: which castle entry and budget entry a level plays, and writing a tuned curve back.

The rules follow the level manager: a boss every `levelsInterval` levels from the boss lists (level number
itself), other levels from the ordinary list with the boss levels taken out; the budget entry of an ordinary
level is (level - 1) div castles, of a boss level (level div interval) div (boss castles x boss environments)
- 1, at least 0; both are used cyclically.
"""

import json
import os


def load(assets):
    with open(os.path.join(assets, "configs", "LevelsConfig.json")) as f:
        levels = json.load(f)
    with open(os.path.join(assets, "configs", "BossConfig.json")) as f:
        boss = json.load(f)
    return levels, boss


def slot(level, levels, boss):
    """(is_boss, castle index, budget entry index, castle path) of `level`."""
    n = boss.get("levelsInterval", 0) if boss else 0
    if n and level % n == 0:
        castles = boss["castles"]
        index = (level - 1) % len(castles)
        entry = max(0, (level // n) // (len(boss["enviros"]) * len(castles)) - 1)
        counts = castles[index]["cannonballsCount"]
        return True, index, entry % len(counts), castles[index]["buildingPath"]
    castles = levels["castles"]
    index = (level - (level // n if n else 0) - 1) % len(castles)
    counts = castles[index]["cannonballsCount"]
    return False, index, ((level - 1) // len(castles)) % len(counts), castles[index]["buildingPath"]


def target_rate(level, is_boss):
    """The casual player's first-try win rate the curve aims at: sure on the first three levels, easing from
    95 % down to 80 % over the ordinary levels up to 45, two in three on a boss."""
    if level <= 3:
        return 1.0
    if is_boss:
        return 0.68
    return max(0.80, 0.95 - 0.15 * (level - 4) / 41.0)


MIN_BUDGET, MIN_BOSS_BUDGET = 3, 4


def _share(shots, limit):
    return sum(1 for s in shots if s <= limit) / len(shots)


# The three-star share each level aims at. A little under the fifth the game wants overall: on the first
# levels and where a barrel chain can fell the castle at the first shot, three stars cannot be made rarer than
# the one-shot wins (a limit cannot go below one shot), so the other levels make up for them.
THREE_STAR_SHARE, TWO_STAR_SHARE = 0.12, 0.5


def _nearest(needed, candidates, share, prefer_more=False):
    return min(candidates, key=lambda b: (abs(_share(needed, b) - share), -b if prefer_more else b))


def fit(shots, rate, is_boss):
    """(star1, star2, star3) for the shots a casual player needed in each run (None: lost anyway).

    The budget is the one whose share of runs won within it lies nearest `rate` (a sure level: the worst won
    run plus one; for a boss, one whose share lies in 60..75 % if any does); three stars go to about the best
    eighth of the runs and two stars to about the better half."""
    needed = sorted(s if s is not None else 10 ** 6 for s in shots)
    candidates = range(1, 40)
    finite = [s for s in needed if s < 10 ** 6] or [3]
    if rate >= 1.0:
        star1 = max(finite) + 1
    elif is_boss:
        inside = [b for b in candidates if 0.6 <= _share(needed, b) <= 0.75]
        star1 = _nearest(needed, inside or list(candidates), rate)
    else:
        # Nearest the aim, a tie going to the kinder budget; never more than the worst won run needs.
        star1 = min(_nearest(needed, candidates, rate, prefer_more=True), max(finite))
    # A level of one or two cannonballs is over before a player has learnt its castle; a boss gets more.
    star1 = max(star1, MIN_BOSS_BUDGET if is_boss else MIN_BUDGET)
    star3 = _nearest(needed, candidates, THREE_STAR_SHARE)
    star2 = _nearest(needed, candidates, TWO_STAR_SHARE)
    star3 = max(1, min(star3, star1 - 1 if star1 > 2 else 1))
    star2 = min(max(star2, star3 + 1), max(star1, star3 + 1))
    star2 = min(star2, star1)
    return star1, star2, star3


def apply(assets, levels, boss, tuned):
    """Writes tuned limits into the level data. `tuned` maps (is_boss, castle index, entry) to
    (star1, star2, star3); later entries of a castle (its next cycles, from farther placements) get one
    more cannonball on each limit, earlier unused ones the same."""
    for is_boss, config in ((False, levels), (True, boss)):
        for index, castle in enumerate(config["castles"]):
            counts = castle["cannonballsCount"]
            mine = sorted(e for (b, i, e) in tuned if b == is_boss and i == index)
            if not mine:
                continue
            for e in range(len(counts)):
                base = max((m for m in mine if m <= e), default=mine[0])
                s1, s2, s3 = tuned[(is_boss, index, base)]
                extra = 1 if e > base else 0
                counts[e] = {"star1": s1 + extra, "star2": s2 + extra, "star3": s3 + extra}
    for name, data in (("LevelsConfig.json", levels), ("BossConfig.json", boss)):
        with open(os.path.join(assets, "configs", name), "w") as f:
            json.dump(data, f, indent=2)
            f.write("\n")
