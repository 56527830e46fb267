#!/usr/bin/env python3
"""Biome dressing of the level environments (assets/environments/*.json), run once after the castle generator.

Neutral height bands, so the biome's ground material gives the palette; the island dressed as terrain and
published as the level's terrain material; the cannon hills and mounds copying it; the sea dressed as water
(boss water on boss levels) with every biome water on its wave clock; trees and palms that the biome shows or
hides. Trees stand on the island's slopes, behind and beside the castle, never between it and the cannon. The
environment gives the castle standing in it its brick variants (CastleBrickVariants).

    python3 tools/mapgen/dress_environments.py     # idempotent; output is committed
"""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ENVS = os.path.join(ROOT, "assets", "environments")
BIOMES = ["Meadow", "Desert", "Frost", "Ember"]
WATERS = ["materials/Water"] + ["materials/biomes/%s%s" % (b, w) for b in BIOMES for w in ("Water", "BossWater")]


def neutral(bands):
    """Same heights; colours as light neutrals so a tinted ground material decides the hue."""
    out = []
    for i, (h, _) in enumerate(bands):
        if h < -1:
            out.append([h, "#8da3ad"])      # under water
        elif h < 0.2:
            out.append([h, "#fff3d8" if h > -0.5 else "#f4e9d0"])  # beach
        else:
            out.append([h, "#ffffff" if i % 2 == 0 else "#eef2ea"])  # land, alternating slightly
    return out


def land_height(r, radius, height):
    t = min(max((r / radius - 0.45) / 0.55, 0.0), 1.0)
    return height * (1.0 - t * t * (3 - 2 * t))


def component(node, type_name):
    return next((c for c in node.get("components", []) if c["type"] == type_name), None)


def set_component(node, comp):
    node["components"] = [c for c in node.get("components", []) if c["type"] != comp["type"]] + [comp]


def dressing(island, seed):
    mesh = component(island, "MeshRenderer")["mesh"]
    radius, height = mesh["radius"], mesh["height"]
    rnd = random.Random(seed)
    children = []
    placed = []

    def spot(rmin, rmax):
        for _ in range(200):
            ang = rnd.uniform(0, 2 * math.pi)
            r = rnd.uniform(rmin, rmax) * radius
            x, z = r * math.cos(ang), r * math.sin(ang)
            if z < 2 and abs(x) < 15:  # keep the view from the cannon to the castle clear
                continue
            if any((x - px) ** 2 + (z - pz) ** 2 < 9 for px, pz in placed):
                continue
            placed.append((x, z))
            return x, land_height(r, radius, height) - 0.15, z
        return None

    for i in range(12):
        p = spot(0.5, 0.7)
        if not p:
            continue
        s = round(rnd.uniform(0.9, 1.35), 2)
        children.append({"name": "Tree%d" % i, "position": [round(p[0], 2), round(p[1] + 2.2 * s, 2), round(p[2], 2)], "scale": [s, s, s],
                         "components": [{"type": "MeshRenderer", "mesh": {"shape": "sphere", "radius": 1.25, "segments": 12}, "material": "materials/FoliageToon"},
                                        {"type": "BiomeFooliageController", "treeType": "Tree"}],
                         "children": [{"name": "Trunk", "position": [0, -1.4, 0], "components": [
                             {"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 0.22, "height": 1.8, "segments": 8}, "material": "materials/WoodToon"}]}]})
    for i in range(10):
        p = spot(0.55, 0.78)
        if not p:
            continue
        s = round(rnd.uniform(0.9, 1.25), 2)
        lean = [round(rnd.uniform(-12, 12), 1), round(rnd.uniform(0, 360), 1), round(rnd.uniform(-12, 12), 1)]
        children.append({"name": "Palm%d" % i, "position": [round(p[0], 2), round(p[1] + 3.6 * s, 2), round(p[2], 2)], "rotation": lean,
                         "components": [{"type": "MeshRenderer", "mesh": {"shape": "cone", "radius": 1.9, "height": 0.9, "segments": 7},
                                         "material": "materials/biomes/PalmFronds"},
                                        {"type": "BiomeFooliageController", "treeType": "Palm"}],
                         "children": [{"name": "Trunk", "position": [0, -1.8, 0], "components": [
                             {"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 0.18, "height": 3.6, "segments": 7}, "material": "materials/WoodToon"}]}]})
    for i in range(6):
        p = spot(0.55, 0.85)
        if not p:
            continue
        children.append({"name": "Mound%d" % i, "layer": "Ground", "position": [round(p[0], 2), round(p[1] - 0.2, 2), round(p[2], 2)],
                         "components": [{"type": "MeshRenderer", "mesh": {"shape": "island", "size": [5, 5], "resolution": 16, "radius": 1.8,
                                                                          "height": round(rnd.uniform(1.0, 2.0), 2), "depth": 0.6, "seed": seed + i,
                                                                          "bands": [[-1.0, "#9a948c"], [0.6, "#b8b2a8"]]},
                                         "material": "materials/RockToon"},
                                        {"type": "SharedTerrainMaterialTarget", "withChildren": False}]})
    return {"name": "Dressing", "children": children}


def main():
    for name in sorted(os.listdir(ENVS)):
        path = os.path.join(ENVS, name)
        with open(path) as f:
            env = json.load(f)
        kids = env["children"]
        set_component(env, {"type": "CastleBrickVariants", "config": "configs/BrickVariantsConfig"})
        sea = next(c for c in kids if c["name"] == "Sea")
        set_component(sea, {"type": "WaterManager", "_oceanMaterials": WATERS})
        set_component(sea, {"type": "BiomeMaterialChanger", "terrainPart": "Water"})
        island = next(c for c in kids if c["name"] == "Island")
        for node in kids:
            renderer = component(node, "MeshRenderer")
            if renderer and isinstance(renderer.get("mesh"), dict) and renderer["mesh"].get("shape") == "island":
                renderer["mesh"]["bands"] = neutral(renderer["mesh"]["bands"])
                if node is not island:
                    set_component(node, {"type": "SharedTerrainMaterialTarget", "withChildren": False})
        set_component(island, {"type": "SharedTerrainMaterialSource"})
        set_component(island, {"type": "BiomeMaterialChanger", "terrainPart": "Terrain"})
        # Dressed after the sea and the island, so the terrain copies take the ground.
        kids[:] = [c for c in kids if c["name"] != "Dressing"]
        kids.insert(kids.index(island) + 1, dressing(island, sum(map(ord, name))))
        with open(path, "w") as f:
            json.dump(env, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
