#!/usr/bin/env python3
"""Castle generator: writes the piece templates, the castles, the environments and the level lists.

    python3 tools/castlegen/castlegen.py [--assets DIR] [--check]

Outputs (under assets/): templates/pieces/*.json, castles/*.json, environments/*.json, and the "castles"
and "enviros" arrays of configs/LevelsConfig.json and configs/BossConfig.json (every other key of those
files is kept). Every castle is checked before it is written: no two pieces overlap and every piece is
carried by the ground or by pieces right below it. --check only builds and checks, writing nothing.
"""

import argparse
import json
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import castles  # noqa: E402
import dwellers  # noqa: E402
import environments  # noqa: E402
from builder import Castle, Style  # noqa: E402
from pieces import KINDS, STONE_MATERIAL  # noqa: E402

FOUNDATION_HEIGHT = 0.6


def build(entry, seed):
    name, design, tint, frames, roof, threshold = entry
    castle = Castle(name, Style(random.Random(seed), tint, frames, roof), seed)
    design(castle)
    castle.recentre()
    castle.check()
    if entry is not castles.BENCH:
        rng = random.Random(seed * 7 + 3)
        dwellers.place_barrels(castle, rng, rng.randint(2, 6))
        dwellers.place_knights(castle, rng, rng.randint(4, 12), entry in castles.BOSSES)
    return castle, threshold


def castle_template(castle, threshold):
    lo, hi = castle.bounds()
    width, depth = hi[0] - lo[0] + 2.0, hi[2] - lo[2] + 2.0
    children = [
        {"name": "CameraLookAt", "position": [0, round(hi[1] * 0.45, 2), 0], "components": [{"type": "CameraLookAt"}]},
        {"name": "Foundation", "layer": "Ground", "position": [0, -FOUNDATION_HEIGHT / 2, 0], "components": [
            {"type": "BoxCollider", "size": [width, FOUNDATION_HEIGHT, depth]},
            {"type": "MeshRenderer", "mesh": {"shape": "brick", "size": [width, FOUNDATION_HEIGHT, depth], "bevel": 0.12},
             "material": STONE_MATERIAL, "propertyColors": {"_Color": "#b3aa9c"}},
        ]},
    ]
    barrels = dwellers.barrel_nodes(castle)  # names the pieces barrels stand on, before they are written
    children += [p.node() for p in castle.pieces] + barrels + dwellers.knight_nodes(castle)
    components = [{"type": "DestructibleObjectRoot", "minHealthTreshold": threshold}]
    if barrels:
        components.append({"type": "BarrelsSetup"})
    return {
        "name": castle.name,
        "components": components,
        "children": children,
    }


def budget(castle):
    """Cannonballs per placement from the castle's play tests: three stars need the best run, two stars the
    median run, and the budget leaves two shots of margin over the worst run. The far placements (entries 1
    and 2) get one more shot for each limit."""
    runs = sorted(castles.PLAYTESTS[castle.name])
    star3 = max(1, runs[0])
    star2 = max(star3 + 1, runs[len(runs) // 2])
    star1 = max(star2 + 1, runs[-1] + 2, 3)
    return [{"star1": star1 + extra, "star2": star2 + extra, "star3": star3 + extra} for extra in (0, 1, 1)]


def registered_types(src):
    """Names of the game's reflected component types (what templates may name), from the sources."""
    names = set()
    pattern = re.compile(r"BB_REFLECT\(\s*(?:[\w:]*::)?(\w+)\s*\)")
    for folder, _, files in os.walk(src):
        for f in files:
            if f.endswith(".cpp"):
                with open(os.path.join(folder, f)) as fh:
                    names.update(pattern.findall(fh.read()))
    return names


def write_json(path, data, compact=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=2)
        f.write("\n")


def update_list_config(path, castles_list, enviros_list):
    """Rewrites the two lists of a level-list asset, keeping its other keys; the asset itself belongs to
    the game configuration, so a missing one is reported instead of created."""
    if not os.path.exists(path):
        print("note: %s does not exist; its lists were not written" % path)
        return
    with open(path) as f:
        data = json.load(f)
    data["castles"] = castles_list
    data["enviros"] = enviros_list
    write_json(path, data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    parser.add_argument("--check", action="store_true", help="build and check only")
    args = parser.parse_args()

    built = []
    for i, entry in enumerate(castles.ORDINARY + castles.BOSSES + [castles.BENCH]):
        castle, threshold = build(entry, seed=1000 + i)
        built.append((entry, castle, threshold))
        kind = "boss" if entry in castles.BOSSES else ("bench" if entry is castles.BENCH else "castle")
        print("%-18s %-6s %5d pieces  %d barrels  %2d knights%s  threshold %.2f" % (
            castle.name, kind, len(castle.pieces), len(getattr(castle, "barrels", [])),
            len(getattr(castle, "knights", [])), " + king" if getattr(castle, "throne", None) else "", threshold))
    if args.check:
        return

    for kind in KINDS:
        write_json(os.path.join(args.assets, kind.path + ".json"), kind.template())

    ordinary, bosses = [], []
    for entry, castle, threshold in built:
        write_json(os.path.join(args.assets, "castles", castle.name + ".json"), castle_template(castle, threshold),
                   compact=True)
        if entry is castles.BENCH:
            continue
        data = {"buildingPath": "castles/" + castle.name, "cannonballsCount": budget(castle)}
        (ordinary if entry in castles.ORDINARY else bosses).append(data)

    enviros, boss_enviros = [], []
    registered = registered_types(os.path.join(args.assets, "..", "src"))
    for env in environments.ENVIRONMENTS:
        template = environments.without_unregistered(env.template(), registered)
        write_json(os.path.join(args.assets, "environments", env.name + ".json"), template)
        enviros.append({"enviroPath": "environments/" + env.name, "useCameraHills": env.camera_hills})
        if env.boss:
            boss_enviros.append({"enviroPath": "environments/" + env.name, "useCameraHills": env.camera_hills})

    update_list_config(os.path.join(args.assets, "configs", "LevelsConfig.json"), ordinary, enviros)
    update_list_config(os.path.join(args.assets, "configs", "BossConfig.json"), bosses, boss_enviros)


if __name__ == "__main__":
    main()
