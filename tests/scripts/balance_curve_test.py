#!/usr/bin/env python3
"""tools/balance: which castle and budget entry a level plays, and the limits fitted to a set of runs."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "balance"))

import levels  # noqa: E402
import report  # noqa: E402


def castles(n, entries=3):
    return [{"buildingPath": "castles/c%d" % i, "cannonballsCount": [{}] * entries} for i in range(n)]


class SlotTest(unittest.TestCase):
    def test_boss_levels_do_not_use_up_ordinary_slots(self):
        ordinary = {"castles": castles(4)}
        boss = {"levelsInterval": 5, "castles": castles(2), "enviros": [{}, {}]}
        cases = [  # level -> (is boss, castle index, budget entry)
            (1, (False, 0, 0)), (4, (False, 3, 0)), (5, (True, 0, 0)), (6, (False, 0, 1)),
            (10, (True, 1, 0)), (11, (False, 0, 2)), (20, (True, 1, 0)), (40, (True, 1, 1)),
        ]
        for level, expected in cases:
            self.assertEqual(levels.slot(level, ordinary, boss)[:3], expected, level)


class FitTest(unittest.TestCase):
    def share(self, shots, limit):
        return sum(1 for s in shots if s is not None and s <= limit) / len(shots)

    def check_order(self, limits):
        star1, star2, star3 = limits
        self.assertTrue(1 <= star3 < star2 <= star1 or star3 == star2 == star1 == 1, limits)

    def test_sure_level_covers_every_won_run(self):
        shots = [1, 1, 2, 2, 3, 4, 6, 7]
        limits = levels.fit(shots, 1.0, False)
        self.check_order(limits)
        self.assertEqual(limits[0], 8)

    def test_ordinary_budget_nearest_the_aim_and_stars_for_the_best_runs(self):
        shots = [2, 3, 3, 4, 5, 5, 6, 7, 8, 9, 10, None]
        for rate in (0.95, 0.85, 0.80):
            limits = levels.fit(shots, rate, False)
            self.check_order(limits)
            best = min(abs(self.share(shots, b) - rate) for b in range(1, 40))
            self.assertAlmostEqual(abs(self.share(shots, limits[0]) - rate), best, msg=rate)
            self.assertLessEqual(limits[0], 10)  # no budget past what the worst won run needed
            self.assertLessEqual(self.share(shots, limits[2]), 0.25, rate)
            self.assertLessEqual(abs(self.share(shots, limits[1]) - 0.5), 0.1, rate)

    def test_boss_budget_in_the_boss_band_and_one_shot_wins_keep_one_shot_stars(self):
        shots = [3, 4, 4, 5, 6, 7, 8, 9, None, None]
        limits = levels.fit(shots, 0.68, True)
        self.check_order(limits)
        self.assertTrue(0.6 <= self.share(shots, limits[0]) <= 0.75, limits)
        chains = [1, 1, 1, 1, 2, 3, 3, 4]  # half the runs won by a barrel chain at the first shot
        self.assertEqual(levels.fit(chains, 0.9, False)[2], 1)


class DeriveTest(unittest.TestCase):
    def test_first_try_needs_no_revive_and_no_shot_past_the_budget(self):
        base = {"skill": "casual", "level": 7, "seed": 1, "won": True, "budget": 5, "rounds": [
            {"shots": 1, "damage": 40, "barrels": 0, "perfect": 0}]}
        cases = [({"shots": 1}, True), ({"shots": 6}, False), ({"shots": 3, "revived": True}, False),
                 ({"shots": 2, "won": False}, False), ({"shots": 1, "error": "exit 1"}, False)]
        for extra, first_try in cases:
            self.assertEqual(report.derive(dict(base, **extra), set())["first_try"], first_try, extra)
        self.assertTrue(report.derive(dict(base, shots=1), set())["ordinary_one_shot"])


if __name__ == "__main__":
    unittest.main()
