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


# A castle "by the water" is moved back from the island's centre so that its rear stands on a quay at the
# edge of the plateau: what the shots throw backwards falls past the shore into the sea and drowns in view.
SHORE_BACK_EDGE = 12.5


def build(entry, seed):
    name, design, tint, frames, roof, threshold = entry[:6]
    options = entry[6] if len(entry) > 6 else {}
    castle = Castle(name, Style(random.Random(seed), tint, frames, roof), seed)
    design(castle)
    castle.recentre()
    if options.get("shore"):
        _, hi = castle.bounds()
        castle.shift(0.0, round((SHORE_BACK_EDGE - 1.0 - hi[2]) * 4) / 4)
        castle.shore = True
    castle.check()
    if entry is not castles.BENCH:
        rng = random.Random(seed * 7 + 3)
        dwellers.place_barrels(castle, rng, rng.randint(2, 6))
        # A cap keeps the lowest of the chosen barrels; the draws stay the same, so the knights keep their places.
        castle.barrels = castle.barrels[:options.get("barrels", len(castle.barrels))]
        dwellers.place_knights(castle, rng, rng.randint(4, 12), entry in castles.BOSSES)
    return castle, threshold


def castle_template(castle, threshold):
    lo, hi = castle.bounds()
    width, depth = hi[0] - lo[0] + 2.0, hi[2] - lo[2] + 2.0
    cx, cz = 0, 0
    if castle.cliffs or getattr(castle, "shore", False):  # off-centre content: the foundation follows it
        cx, cz = round((lo[0] + hi[0]) / 2, 3), round((lo[2] + hi[2]) / 2, 3)
    children = [
        {"name": "CameraLookAt", "position": [cx, round(hi[1] * 0.45, 2), cz], "components": [{"type": "CameraLookAt"}]},
        {"name": "Foundation", "layer": "Ground", "position": [cx, -FOUNDATION_HEIGHT / 2, cz], "components": [
            {"type": "BoxCollider", "size": [width, FOUNDATION_HEIGHT, depth]},
            {"type": "MeshRenderer", "mesh": {"shape": "brick", "size": [width, FOUNDATION_HEIGHT, depth], "bevel": 0.12},
             "material": STONE_MATERIAL, "propertyColors": {"_Color": "#b3aa9c"}},
        ]},
    ]
    for n, (rlo, rhi) in enumerate(castle.cliffs):
        size = [round(rhi[k] - rlo[k], 3) for k in range(3)]
        centre = [round((rlo[k] + rhi[k]) / 2, 3) for k in range(3)]
        children.append({"name": "Rock%d" % n, "layer": "Ground", "position": centre, "components": [
            {"type": "BoxCollider", "size": size},
            {"type": "MeshRenderer", "mesh": {"shape": "brick", "size": size, "bevel": 0.25},
             "material": STONE_MATERIAL, "propertyColors": {"_Color": "#9c948a"}}]})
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


def budget(castle, authored):
    """Cannonballs per placement: the level data's own (tuned by tools/balance from the bots' runs) when the
    castle is already listed, else a first guess from the castle's size for the balance run to correct. The
    far placements (entries 1 and 2) get one more shot for each limit."""
    if castle.name in authored:
        return authored[castle.name]
    star1 = 4 + len(castle.pieces) // 300
    star2, star3 = star1 - 2, max(1, star1 - 3)
    return [{"star1": star1 + extra, "star2": star2 + extra, "star3": star3 + extra} for extra in (0, 1, 1)]


def authored_budgets(path):
    """castle name -> cannonballsCount of a level-list asset."""
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        data = json.load(f)
    return {c["buildingPath"].split("/")[-1]: c["cannonballsCount"] for c in data.get("castles", [])}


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
    parser.add_argument("--environments", action="store_true",
                        help="also rewrite the environment files (they carry hand-placed camera markers since)")
    args = parser.parse_args()

    built = []
    for entry in castles.ORDINARY + castles.BOSSES + [castles.BENCH]:
        castle, threshold = build(entry, seed=1000 + castles.SEED_ORDER.index(entry[0]))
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
    authored = authored_budgets(os.path.join(args.assets, "configs", "LevelsConfig.json"))
    authored.update(authored_budgets(os.path.join(args.assets, "configs", "BossConfig.json")))
    for entry, castle, threshold in built:
        write_json(os.path.join(args.assets, "castles", castle.name + ".json"), castle_template(castle, threshold),
                   compact=True)
        if entry is castles.BENCH:
            continue
        data = {"buildingPath": "castles/" + castle.name, "cannonballsCount": budget(castle, authored)}
        (ordinary if entry in castles.ORDINARY else bosses).append(data)

    enviros, boss_enviros = [], []
    registered = registered_types(os.path.join(args.assets, "..", "src"))
    for env in environments.ENVIRONMENTS:
        if args.environments:
            template = environments.without_unregistered(env.template(), registered)
            write_json(os.path.join(args.assets, "environments", env.name + ".json"), template)
        enviros.append({"enviroPath": "environments/" + env.name, "useCameraHills": env.camera_hills})
        if env.boss:
            boss_enviros.append({"enviroPath": "environments/" + env.name, "useCameraHills": env.camera_hills})

    update_list_config(os.path.join(args.assets, "configs", "LevelsConfig.json"), ordinary, enviros)
    update_list_config(os.path.join(args.assets, "configs", "BossConfig.json"), bosses, boss_enviros)


if __name__ == "__main__":
    main()
