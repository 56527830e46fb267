"""The balance report: an HTML page with hand-drawn SVG plots, and a CSV of every run."""

import csv
import html
import statistics

COLOURS = {"casual": "#d8553c", "good": "#3f74c9", "perfect": "#4a9a52", "machine": "#7a5ca8"}
CSV_FIELDS = ["skill", "level", "seed", "boss", "won", "first_try", "revived", "stars", "shots", "budget", "star2",
              "star3", "destruction", "coins", "perfect", "boosters", "frenzies", "rounds", "first_round_damage",
              "max_ordinary_damage", "ordinary_one_shot", "seconds", "error"]


def derive(run, boss_levels):
    """The per-run values the plots use, from the game's JSON line."""
    rounds = run.get("rounds", [])
    ordinary = [r for r in rounds if r["barrels"] == 0 and r["perfect"] == 0]
    won = bool(run.get("won")) and "error" not in run
    return {
        "skill": run["skill"], "level": run["level"], "seed": run["seed"], "boss": run["level"] in boss_levels,
        # A first-try win needs no extra cannonballs: no revive taken and no more shots than the budget.
        "won": won, "first_try": won and not run.get("revived", False) and run.get("shots", 0) <= run.get("budget", 10 ** 6),
        "revived": run.get("revived", False),
        "stars": run.get("stars", 0), "shots": run.get("shots", 0), "budget": run.get("budget", 0),
        "star2": run.get("star2", 0), "star3": run.get("star3", 0), "destruction": run.get("destruction", 0),
        "coins": run.get("coins", 0), "perfect": run.get("perfect", 0), "boosters": run.get("boosters", 0),
        "frenzies": run.get("frenzies", 0), "rounds": len(rounds),
        "first_round_damage": rounds[0]["damage"] if rounds else 0,
        "max_ordinary_damage": max((r["damage"] for r in ordinary), default=0),
        # The castle came down from full health by one shot that set off no barrel.
        "ordinary_one_shot": won and len(rounds) == 1 and bool(ordinary) and rounds[0]["shots"] == 1,
        "seconds": run.get("seconds", 0), "error": run.get("error", ""),
        "damages": [r["damage"] for r in ordinary],
    }


def write_csv(path, rows):
    with open(path, "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=CSV_FIELDS, extrasaction="ignore")
        w.writeheader()
        for r in rows:
            w.writerow(r)


# ---------------------------------------------------------------- SVG

W, H, L, R, T, B = 960, 300, 60, 210, 30, 40


class Plot:
    """An x (level) by y chart drawn as SVG elements."""

    def __init__(self, levels, ymax, ylabel, boss_levels, ymin=0.0, yticks=5, percent=False):
        self.levels, self.ymin, self.ymax, self.percent = levels, ymin, ymax, percent
        self.items = []
        lo, hi = min(levels), max(levels)
        self.x0, self.x1 = lo - 0.5, hi + 0.5
        pw = (W - L - R) / (self.x1 - self.x0)
        for lv in levels:
            if lv in boss_levels:
                self.items.append('<rect x="%.1f" y="%d" width="%.1f" height="%d" fill="#f1e6f7"/>' % (
                    self.x(lv - 0.5), T, pw, H - T - B))
        for i in range(yticks + 1):
            v = ymin + (ymax - ymin) * i / yticks
            y = self.y(v)
            self.items.append('<line x1="%d" x2="%d" y1="%.1f" y2="%.1f" stroke="#ddd"/>' % (L, W - R, y, y))
            label = "%d%%" % round(v * 100) if percent else ("%g" % round(v, 1))
            self.items.append('<text x="%d" y="%.1f" font-size="11" text-anchor="end">%s</text>' % (L - 6, y + 4, label))
        step = max(1, len(levels) // 15)
        for lv in levels[::step]:
            self.items.append('<text x="%.1f" y="%d" font-size="11" text-anchor="middle">%d</text>' % (
                self.x(lv), H - B + 16, lv))
        self.items.append('<text x="%d" y="%d" font-size="12" text-anchor="middle">level (shaded: boss)</text>' % (
            (L + W - R) // 2, H - 6))
        self.items.append('<text x="14" y="%d" font-size="12" transform="rotate(-90 14 %d)" text-anchor="middle">%s</text>'
                          % ((T + H - B) // 2, (T + H - B) // 2, html.escape(ylabel)))
        self.items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#888"/>' % (
            L, T, W - L - R, H - T - B))
        self.legend = []

    def x(self, v):
        return L + (v - self.x0) / (self.x1 - self.x0) * (W - L - R)

    def y(self, v):
        v = min(max(v, self.ymin), self.ymax)
        return H - B - (v - self.ymin) / (self.ymax - self.ymin) * (H - T - B)

    def band(self, lo, hi, colour, label):
        self.items.append('<rect x="%d" y="%.1f" width="%d" height="%.1f" fill="%s" opacity="0.25"/>' % (
            L, self.y(hi), W - L - R, self.y(lo) - self.y(hi), colour))
        self.legend.append((colour, label, "band"))

    def line(self, points, colour, label, dash="", width=2, step=False, marker=True):
        pts = [(self.x(a), self.y(b)) for a, b in points if b is not None]
        if step:
            stepped = []
            for (a, b) in [(a, b) for a, b in points if b is not None]:
                stepped += [(self.x(a - 0.5), self.y(b)), (self.x(a + 0.5), self.y(b))]
            pts = stepped
        if pts:
            self.items.append('<polyline fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="%s" points="%s"/>' % (
                colour, width, dash, " ".join("%.1f,%.1f" % p for p in pts)))
        if marker and not step:
            for px, py in pts:
                self.items.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="%s"/>' % (px, py, colour))
        self.legend.append((colour, label, "line"))

    def boxes(self, stats, colour, label):
        """stats: level -> (min, q1, median, q3, max)."""
        half = 0.3 * (W - L - R) / (self.x1 - self.x0)
        for lv, (mn, q1, md, q3, mx) in stats.items():
            cx = self.x(lv)
            self.items.append('<line x1="%.1f" x2="%.1f" y1="%.1f" y2="%.1f" stroke="%s"/>' % (cx, cx, self.y(mn), self.y(mx), colour))
            self.items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity="0.45" stroke="%s"/>' % (
                cx - half, self.y(q3), 2 * half, max(1.0, self.y(q1) - self.y(q3)), colour, colour))
            self.items.append('<line x1="%.1f" x2="%.1f" y1="%.1f" y2="%.1f" stroke="#222" stroke-width="2"/>' % (
                cx - half, cx + half, self.y(md), self.y(md)))
        self.legend.append((colour, label, "band"))

    def bars(self, values, colour, label, offset=0.0, width=0.35):
        pw = (W - L - R) / (self.x1 - self.x0)
        for lv, v in values.items():
            self.items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (
                self.x(lv + offset) - width * pw / 2, self.y(v), width * pw, self.y(self.ymin) - self.y(v), colour))
        self.legend.append((colour, label, "band"))

    def dots(self, points, colour, label, r=4):
        for a, b in points:
            self.items.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="none" stroke="%s" stroke-width="2"/>' % (
                self.x(a), self.y(b), r, colour))
        self.legend.append((colour, label, "dot"))

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif">' % (W, H)]
        out += self.items
        for i, (colour, label, kind) in enumerate(self.legend):
            y = T + 10 + 18 * i
            x = W - R + 10
            if kind == "line":
                out.append('<line x1="%d" x2="%d" y1="%d" y2="%d" stroke="%s" stroke-width="3"/>' % (x, x + 18, y, y, colour))
            elif kind == "dot":
                out.append('<circle cx="%d" cy="%d" r="4" fill="none" stroke="%s" stroke-width="2"/>' % (x + 9, y, colour))
            else:
                out.append('<rect x="%d" y="%d" width="18" height="10" fill="%s" opacity="0.6"/>' % (x, y - 5, colour))
            out.append('<text x="%d" y="%d" font-size="11">%s</text>' % (x + 24, y + 4, html.escape(label)))
        out.append("</svg>")
        return "\n".join(out)


# ---------------------------------------------------------------- the page

def _quantiles(values):
    v = sorted(values)
    if len(v) == 1:
        return (v[0],) * 5
    q = statistics.quantiles(v, n=4, method="inclusive")
    return (v[0], q[0], q[1], q[2], v[-1])


def summarise(rows, levels, skills):
    """Per skill and level: first-try win rate, three-star share, shots, coins, damage."""
    table = {}
    for skill in skills:
        for lv in levels:
            runs = [r for r in rows if r["skill"] == skill and r["level"] == lv]
            if not runs:
                continue
            wins = [r for r in runs if r["won"]]
            table[(skill, lv)] = {
                "runs": len(runs),
                "first_try": sum(r["first_try"] for r in runs) / len(runs),
                "three_stars": sum(1 for r in runs if r["first_try"] and r["stars"] == 3) / len(runs),
                "shots": [r["shots"] for r in wins],
                "coins": statistics.mean([r["coins"] for r in wins]) if wins else 0.0,
                "damage": [d for r in runs for d in r["damages"]],
                "one_shots": sum(r["ordinary_one_shot"] for r in runs),
                # Runs won at the first shot (mostly barrel chains): three stars cannot be rarer than these.
                "first_shot_wins": sum(1 for r in runs if r["first_try"] and r["shots"] == 1) / len(runs),
                "errors": sum(1 for r in runs if r["error"]),
                "budget": runs[0]["budget"], "star2": runs[0]["star2"], "star3": runs[0]["star3"],
            }
    return table


def headline(table, levels, boss_levels, skills):
    lines = []
    for skill in skills:
        def rate(sel):
            vals = [table[(skill, lv)]["first_try"] for lv in levels if (skill, lv) in table and sel(lv)]
            return "%.0f%%" % (100 * statistics.mean(vals)) if vals else "-"
        bosses = [table[(skill, lv)]["first_try"] for lv in levels if (skill, lv) in table and lv in boss_levels]
        stars = [table[(skill, lv)]["three_stars"] for lv in levels if (skill, lv) in table]
        one = sum(table[(skill, lv)]["one_shots"] for lv in levels if (skill, lv) in table and lv > 3)
        runs_after3 = sum(table[(skill, lv)]["runs"] for lv in levels if (skill, lv) in table and lv > 3)
        lines.append({
            "skill": skill,
            "levels 1-3": rate(lambda lv: lv <= 3),
            "ordinary 4+": rate(lambda lv: lv > 3 and lv not in boss_levels),
            "ordinary 4-24": rate(lambda lv: 3 < lv <= 24 and lv not in boss_levels),
            "ordinary 25+": rate(lambda lv: lv > 24 and lv not in boss_levels),
            "boss (mean)": rate(lambda lv: lv in boss_levels),
            "boss (range)": "%.0f-%.0f%%" % (100 * min(bosses), 100 * max(bosses)) if bosses else "-",
            "three stars": "%.0f%%" % (100 * statistics.mean(stars)) if stars else "-",
            "won at the first shot": "%.0f%%" % (100 * statistics.mean(
                table[(skill, lv)]["first_shot_wins"] for lv in levels if (skill, lv) in table)) if stars else "-",
            "one-shot wins after 3": "%d of %d runs" % (one, runs_after3),
        })
    return lines


def rolling(points, width=5):
    """Mean of each point with its neighbours (`width` points centred on it): the trend under the noise of a
    few seeds per level."""
    half = width // 2
    return [(points[i][0], statistics.mean(b for _, b in points[max(0, i - half):i + half + 1]))
            for i in range(len(points))]


def write_html(path, rows, levels, boss_levels, skills, title, target=None):
    """`target(level, is_boss)`: the first-try win rate the level data aims at, drawn under the runs."""
    table = summarise(rows, levels, skills)
    parts = ["<!DOCTYPE html><html><head><meta charset='utf-8'><title>%s</title>" % html.escape(title),
             "<style>body{font-family:sans-serif;margin:24px;color:#222}table{border-collapse:collapse;font-size:13px}"
             "td,th{border:1px solid #ccc;padding:3px 7px;text-align:right}th{background:#f3f0ea}"
             "h2{margin-top:32px}.note{color:#555;font-size:13px;max-width:900px}</style></head><body>",
             "<h1>%s</h1>" % html.escape(title),
             "<p class='note'>%d runs: skills %s, levels %d-%d, %d seeds each. Every run starts the level from a "
             "fresh save (no perks but what the starting coins buy). A first-try win is a win without a revive and within the budget. "
             "Three stars go to wins within the three-star limit, which cannot be less than one shot: where a barrel "
             "chain often fells the castle at the first shot, at least those runs take three stars (\"won at the "
             "first shot\").</p>"
             % (len(rows), ", ".join(skills), min(levels), max(levels), len({r["seed"] for r in rows}))]
    heads = headline(table, levels, boss_levels, skills)
    if heads:
        keys = list(heads[0].keys())
        parts.append("<h2>Headline</h2><table><tr>%s</tr>" % "".join("<th>%s</th>" % k for k in keys))
        for h in heads:
            parts.append("<tr>%s</tr>" % "".join("<td>%s</td>" % html.escape(str(h[k])) for k in keys))
        parts.append("</table>")

    # 1. First-try win rate per level per skill.
    p = Plot(levels, 1.0, "first-try win rate", boss_levels, percent=True)
    p.band(0.60, 0.75, "#a070c0", "boss target 60-75%")
    p.line([(lv, 0.95) for lv in levels if lv <= 3], "#888", "levels 1-3: 95%", dash="4 3", marker=False)
    ordinary = [lv for lv in levels if lv not in boss_levels]
    if target:
        p.line([(lv, target(lv, False)) for lv in ordinary], "#222", "aim (ordinary)", dash="6 3", width=1,
               marker=False)
    for skill in skills:
        p.line([(lv, table[(skill, lv)]["first_try"]) for lv in levels if (skill, lv) in table], COLOURS[skill], skill)
    if "casual" in skills:
        trend = rolling([(lv, table[("casual", lv)]["first_try"]) for lv in ordinary if ("casual", lv) in table])
        p.line(trend, "#8a2a14", "casual: trend of 5 ordinary", width=3, marker=False)
    parts += ["<h2>First-try win rate</h2>", p.svg()]

    # 2. Balls used against budget and star limits (each skill its own chart, casual first).
    for skill in skills:
        rows_s = {lv: table[(skill, lv)] for lv in levels if (skill, lv) in table}
        if not rows_s:
            continue
        top = max([max(t["shots"], default=0) for t in rows_s.values()] + [t["budget"] for t in rows_s.values()]) + 1
        top += top % 2 if top > 12 else 0  # whole-number ticks
        p = Plot(levels, top, "cannonballs", boss_levels, yticks=int(top) if top <= 12 else int(top) // 2)
        p.boxes({lv: _quantiles(t["shots"]) for lv, t in rows_s.items() if t["shots"]}, COLOURS[skill],
                "%s: shots of won runs" % skill)
        p.line([(lv, t["budget"]) for lv, t in rows_s.items()], "#222", "budget", step=True)
        p.line([(lv, t["star2"]) for lv, t in rows_s.items()], "#c9a23f", "two stars", step=True, dash="5 3")
        p.line([(lv, t["star3"]) for lv, t in rows_s.items()], "#4a9a52", "three stars", step=True, dash="2 2")
        parts += ["<h2>Cannonballs used: %s</h2>" % skill, p.svg()]

    # 3. Destruction per shot: castle health taken by shots that set off no barrel.
    p = Plot(levels, 1.0, "castle health per shot", boss_levels, percent=True)
    for skill in skills:
        pts = [(lv, statistics.mean(table[(skill, lv)]["damage"]) / 100) for lv in levels
               if (skill, lv) in table and table[(skill, lv)]["damage"]]
        p.line(pts, COLOURS[skill], "%s: mean" % skill)
        top = [(lv, max(table[(skill, lv)]["damage"]) / 100) for lv in levels
               if (skill, lv) in table and table[(skill, lv)]["damage"]]
        p.line(top, COLOURS[skill], "%s: best" % skill, dash="3 3", width=1)
    ones = [(r["level"], 1.0) for r in rows if r["ordinary_one_shot"]]
    p.dots(sorted(set(ones)), "#000", "one ordinary shot won")
    parts += ["<h2>Destruction per shot (no barrel)</h2>", p.svg()]

    # 4. Coins per level.
    top = max([t["coins"] for t in table.values()] + [1]) * 1.15
    p = Plot(levels, top, "coins per won level", boss_levels)
    for i, skill in enumerate(skills):
        p.bars({lv: table[(skill, lv)]["coins"] for lv in levels if (skill, lv) in table}, COLOURS[skill], skill,
               offset=(i - (len(skills) - 1) / 2) * 0.8 / len(skills), width=0.8 / len(skills))
    parts += ["<h2>Coins per level</h2>", p.svg()]

    # The numbers behind the plots.
    parts.append("<h2>Per level</h2><table><tr><th>level</th><th>boss</th><th>budget</th><th>2 stars</th>"
                 "<th>3 stars</th>%s</tr>" % "".join(
                     "<th>%s first try</th><th>%s 3 stars</th><th>%s median shots</th>" % (s, s, s) for s in skills))
    for lv in levels:
        first = next((table[(s, lv)] for s in skills if (s, lv) in table), None)
        if not first:
            continue
        cells = ""
        for s in skills:
            t = table.get((s, lv))
            cells += ("<td>%.0f%%</td><td>%.0f%%</td><td>%s</td>" % (
                100 * t["first_try"], 100 * t["three_stars"], statistics.median(t["shots"]) if t["shots"] else "-")
                      if t else "<td></td><td></td><td></td>")
        parts.append("<tr><td>%d</td><td>%s</td><td>%d</td><td>%d</td><td>%d</td>%s</tr>" % (
            lv, "boss" if lv in boss_levels else "", first["budget"], first["star2"], first["star3"], cells))
    parts.append("</table>")
    errors = [r for r in rows if r["error"]]
    if errors:
        parts.append("<h2>Runs that failed</h2><ul>%s</ul>" % "".join(
            "<li>%s level %d seed %d: %s</li>" % (r["skill"], r["level"], r["seed"], html.escape(r["error"]))
            for r in errors))
    parts.append("</body></html>")
    with open(path, "w") as f:
        f.write("\n".join(parts))
    return table, heads
