#!/usr/bin/env python3
"""Pictures of the castles without playing them: writes a scene of one castle on an island, drawn with the
pieces' own meshes and colours (no physics, no game services), and renders it with the game.

    python3 tools/castlegen/gallery.py NAME [NAME...] [--view front|roof] [--out DIR] [--binary PATH]

`front` looks at the castle from the cannon's side, `roof` comes close to its highest roof. The PNGs are
written to DIR (default /tmp/castle-gallery) as NAME-VIEW.png.
"""

import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import castlegen  # noqa: E402
import castles  # noqa: E402
import environments  # noqa: E402
from pieces import PYRAMID_ROOF, ROOF_CONE, STONE_MATERIAL  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def _look(eye, target):
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def scene(name, view):
    entry = next(e for e in castles.ORDINARY + castles.BOSSES if e[0] == name)
    castle, _ = castlegen.build(entry, seed=1000 + castles.SEED_ORDER.index(name))
    template = castlegen.castle_template(castle, 0.6)
    env = environments.ENVIRONMENTS[0]
    lift = env.spawn_height()
    nodes = []
    for child in template["children"]:
        node = {k: v for k, v in child.items() if k in ("name", "position", "rotation", "scale")}
        if "template" in child and not child["template"].startswith("templates/pieces/"):
            continue  # barrels, the throne and the king: not drawn here
        if "template" in child:  # a piece: its kind's mesh and material with the node's own colour and frame
            with open(os.path.join(ROOT, "assets", child["template"] + ".json")) as f:
                kind = json.load(f)
            renderer = next(c for c in kind["components"] if c["type"] == "MeshRenderer")
            own = next((c for c in child.get("components", []) if c["type"] == "MeshRenderer"), {})
            node["components"] = [dict(renderer, **{k: v for k, v in own.items() if k != "type"})]
            node["name"] = kind["name"]
        else:
            node["components"] = [c for c in child.get("components", []) if c["type"] == "MeshRenderer"]
        if node["components"]:
            nodes.append(node)
    lo, hi = castle.bounds()
    centre = [(lo[0] + hi[0]) / 2, lift + hi[1] * 0.45, (lo[2] + hi[2]) / 2]
    if view == "roof":
        roofs = [p for p in castle.pieces if p.kind in (ROOF_CONE, PYRAMID_ROOF)] or castle.pieces
        top = max(roofs, key=lambda p: p.y)
        target = [top.x, lift + top.y, top.z]
        eye = [target[0] - 3.0, target[1] + 2.0, target[2] - 6.5]
    else:
        extent = max(hi[0] - lo[0], hi[1] * 1.6, 12.0)
        eye = [centre[0], centre[1] + extent * 0.55, centre[2] - extent * 1.7]
        target = centre
    with open(os.path.join(ROOT, "assets", "scenes", "showcase.json")) as f:
        showcase = json.load(f)
    keep = [o for o in showcase["objects"] if o["name"] in ("Environment", "Sun", "Sea")]
    camera = next(o for o in showcase["objects"] if o["name"] == "Main Camera")
    camera = dict(camera, position=[round(v, 3) for v in eye], rotation=_look(eye, target))
    island = env.template()["children"][2]
    return {"name": "Gallery " + name, "objects": keep + [camera, island, {
        "name": name, "position": [0, round(lift, 3), 0], "children": nodes}]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="+")
    parser.add_argument("--view", default="front", choices=("front", "roof"))
    parser.add_argument("--out", default="/tmp/castle-gallery")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "src", "bastion-blast"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name in args.names:
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "gallery")
            with open(path + ".json", "w") as f:
                json.dump(scene(name, args.view), f)
            png = os.path.join(args.out, "%s-%s.png" % (name, args.view))
            env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
            run = subprocess.run([args.binary, "--screenshot", png, "--scene", path, "--frames", "3"], env=env,
                                 capture_output=True, text=True)
            print(png if run.returncode == 0 else "%s: %s" % (name, run.stderr.strip()))


if __name__ == "__main__":
    main()
