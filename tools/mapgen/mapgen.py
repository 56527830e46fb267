#!/usr/bin/env python3
"""Level map generator: small models of the level castles and the map diorama.

Each castle file under assets/castles is voxelised (0.5 m cells from its pieces' boxes, the piece tints kept
as vertex colours, roofs as pyramids in the roof colour of the castle's kingdom) into one mesh for the intact castle and one for its ruins
(assets/templates/map/meshes/). The diorama (assets/templates/map/LevelMap.json) lays the kingdoms out
along +x, one castle per level in the order the level manager plays them.

    python3 tools/mapgen/mapgen.py        # from the repository root; output is committed
"""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
CELL = 0.5
SCALE = 0.3          # map castle size against the level castle
BIOMES = ["Meadow", "Desert", "Frost", "Ember"]
BIOME_SPACING = 64.0
CASTLE_SPACING = 4.6
STONE = (0.78, 0.68, 0.55)
ROOF = (0.85, 0.33, 0.24)
CAMERA_ROTATION = [58, 90, 0]   # the map camera looks along +x, down at the castles
NUMBER_OFFSET = (-0.8, 0.8, -2.1)  # a castle's number badge: at its foot, on the screen's right of it


def load(path):
    with open(os.path.join(ASSETS, path + ".json")) as f:
        return json.load(f)


def colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def piece_boxes(node, templates):
    """(centre, half size, colour, is_roof) of one castle child, or None."""
    tmpl = templates.get(node.get("template")) if node.get("template") else None
    comps = list((tmpl or {}).get("components", [])) + list(node.get("components", []))
    boxes, roof, tint = [], False, None
    for c in comps:
        if c.get("type") == "BoxCollider" and "size" in c:
            boxes.append((c.get("center", [0, 0, 0]), c["size"]))
        if c.get("type") == "MeshRenderer":
            mesh = c.get("mesh")
            if isinstance(mesh, dict) and mesh.get("shape") in ("cone", "pyramid", "gable"):
                roof = True
            pc = c.get("propertyColors", {}).get("_Color")
            if pc:
                tint = colour(pc)
        if c.get("type") in ("KnightSpawner", "CameraLookAt", "ExplosiveBarrel", "King", "KingsThrone"):
            return None
    if not boxes or node.get("layer") == "Ground" and node.get("name") != "Foundation":
        return None
    if node.get("template", "").startswith(("templates/barrels", "templates/knights")):
        return None
    pos = node.get("position", [0, 0, 0])
    scale = node.get("scale", [1, 1, 1])
    boxes = [([c[i] * scale[i] for i in range(3)], [sz[i] * scale[i] for i in range(3)]) for c, sz in boxes]
    yaw = node.get("rotation", [0, 0, 0])[1] % 180
    lo = [1e9] * 3
    hi = [-1e9] * 3
    for centre, size in boxes:
        sx, sz = (size[2], size[0]) if abs(yaw - 90) < 1 else (size[0], size[2])
        cx, cz = (centre[2], centre[0]) if abs(yaw - 90) < 1 else (centre[0], centre[2])
        c = (pos[0] + cx, pos[1] + centre[1], pos[2] + cz)
        h = (sx / 2, size[1] / 2, sz / 2)
        for i in range(3):
            lo[i] = min(lo[i], c[i] - h[i])
            hi[i] = max(hi[i], c[i] + h[i])
    base = tint or (colour("#b3aa9c") if node.get("name") == "Foundation" else STONE)
    return lo, hi, base, roof


class MeshBuilder:
    def __init__(self):
        self.p, self.n, self.c, self.i = [], [], [], []

    def quad(self, centre, normal, v, hu, hv, col):
        u = (normal[1] * v[2] - normal[2] * v[1], normal[2] * v[0] - normal[0] * v[2], normal[0] * v[1] - normal[1] * v[0])
        base = len(self.p) // 3
        for su, sv in ((-1, -1), (-1, 1), (1, 1), (1, -1)):
            for k in range(3):
                self.p.append(round((centre[k] + u[k] * hu * su + v[k] * hv * sv) * SCALE, 3))
            self.n.extend(normal)
            self.c.extend([round(col[0], 3), round(col[1], 3), round(col[2], 3), 1])
        self.i.extend([base, base + 1, base + 2, base, base + 2, base + 3])

    def tri(self, a, b, c, col):
        ab = [b[k] - a[k] for k in range(3)]
        ac = [c[k] - a[k] for k in range(3)]
        n = [ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]]
        ln = math.sqrt(sum(x * x for x in n)) or 1
        n = [round(x / ln, 3) for x in n]
        base = len(self.p) // 3
        for v in (a, b, c):
            self.p.extend(round(x * SCALE, 3) for x in v)
            self.n.extend(n)
            self.c.extend([round(col[0], 3), round(col[1], 3), round(col[2], 3), 1])
        self.i.extend([base, base + 1, base + 2])

    def pyramid(self, lo, hi, col):
        cx, cz = (lo[0] + hi[0]) / 2, (lo[2] + hi[2]) / 2
        apex = (cx, hi[1], cz)
        y = lo[1]
        corners = [(lo[0], y, lo[2]), (lo[0], y, hi[2]), (hi[0], y, hi[2]), (hi[0], y, lo[2])]
        for k in range(4):
            a, b = corners[k], corners[(k + 1) % 4]
            # Clockwise seen from outside (the renderer's front faces).
            self.tri(a, apex, b, col)

    def json(self):
        return {"positions": self.p, "normals": self.n, "colors": self.c, "indices": self.i}


FACES = [((1, 0, 0), (0, 1, 0)), ((-1, 0, 0), (0, 1, 0)), ((0, 1, 0), (0, 0, 1)), ((0, -1, 0), (0, 0, 1)),
         ((0, 0, 1), (0, 1, 0)), ((0, 0, -1), (0, 1, 0))]


def quantise(col):
    # Few distinct tints let the greedy mesher merge faces; at map scale the variety still shows.
    return tuple(round(ch * 6) / 6 for ch in col)


def voxel_mesh(cells, roofs):
    """Exposed cell faces, merged greedily into rectangles of one colour per direction and layer."""
    m = MeshBuilder()
    cells = {k: quantise(v) for k, v in cells.items()}
    for normal, v in FACES:
        axis = [i for i in range(3) if normal[i] != 0][0]
        sign = normal[axis]
        vaxis = [i for i in range(3) if v[i] != 0][0]
        uaxis = 3 - axis - vaxis
        layers = {}
        for key, col in cells.items():
            nb = list(key)
            nb[axis] += sign
            if tuple(nb) in cells:
                continue
            layers.setdefault(key[axis], {})[(key[uaxis], key[vaxis])] = col
        shade = 1.0 if normal[1] > 0 else 0.82 if normal[1] == 0 else 0.7
        for layer, mask in layers.items():
            done = set()
            for (u0, v0) in sorted(mask):
                if (u0, v0) in done:
                    continue
                col = mask[(u0, v0)]
                w = 1
                while (u0 + w, v0) in mask and (u0 + w, v0) not in done and mask[(u0 + w, v0)] == col:
                    w += 1
                h = 1
                while all((u0 + i, v0 + h) in mask and (u0 + i, v0 + h) not in done and mask[(u0 + i, v0 + h)] == col
                          for i in range(w)):
                    h += 1
                for i in range(w):
                    for j in range(h):
                        done.add((u0 + i, v0 + j))
                centre = [0.0, 0.0, 0.0]
                centre[axis] = (layer + 0.5 + 0.5 * sign) * CELL
                centre[uaxis] = (u0 + w / 2) * CELL
                centre[vaxis] = (v0 + h / 2) * CELL
                u = (normal[1] * v[2] - normal[2] * v[1], normal[2] * v[0] - normal[0] * v[2], normal[0] * v[1] - normal[1] * v[0])
                # The quad's u direction may point along -uaxis; its half sizes follow the axes either way.
                hu = w * CELL / 2
                m.quad(centre, normal, v, hu, h * CELL / 2, tuple(ch * shade for ch in col))
    for lo, hi, col in roofs:
        m.pyramid(lo, hi, col)
    return m.json()


def voxelise(castle, templates):
    cells, roofs = {}, []
    for child in castle.get("children", []):
        piece = piece_boxes(child, templates)
        if not piece:
            continue
        lo, hi, col, roof = piece
        if roof:
            # The roof mesh overhangs its collider (a cone of radius 0.62 over a 0.9 box): widen the footprint.
            cx, cz = (lo[0] + hi[0]) / 2, (lo[2] + hi[2]) / 2
            hx, hz = (hi[0] - lo[0]) * 0.7, (hi[2] - lo[2]) * 0.7
            top = lo[1] + (hi[1] - lo[1]) * 1.1
            roofs.append(([cx - hx, lo[1], cz - hz], [cx + hx, top, cz + hz], col if col != STONE else ROOF))
            continue
        for x in range(math.floor(lo[0] / CELL + 0.01), math.ceil(hi[0] / CELL - 0.01)):
            for y in range(math.floor(lo[1] / CELL + 0.01), math.ceil(hi[1] / CELL - 0.01)):
                for z in range(math.floor(lo[2] / CELL + 0.01), math.ceil(hi[2] / CELL - 0.01)):
                    cells[(x, y, z)] = col
    return cells, roofs


def ruins(cells, name):
    """Broken stumps: each 1 m column of the castle keeps a random share of its lower part."""
    rnd = random.Random(name)
    top = max(y for (_, y, _) in cells) if cells else 0
    heights = {}
    keep = {}
    for (x, y, z), col in cells.items():
        column = (x // 2, z // 2)
        if column not in heights:
            heights[column] = top * (0.12 + 0.3 * rnd.random() ** 2)
        if y < 0:
            keep[(x, y, z)] = col
        elif y <= heights[column]:
            keep[(x, y, z)] = tuple(ch * 0.75 for ch in col)
    # Fallen stones around the stumps.
    ground = sorted((x, z) for (x, y, z) in cells if y == 0)
    for _ in range(min(10, len(ground))):
        x, z = rnd.choice(ground)
        keep[(x + rnd.choice((-2, -1, 1, 2)), 0, z + rnd.choice((-2, -1, 1, 2)))] = (0.55, 0.5, 0.45)
    return keep


def level_castles(levels, boss, total):
    """Castle path of each level 1..total, as the level manager picks them."""
    out = []
    n = boss["levelsInterval"]
    for level in range(1, total + 1):
        if n > 0 and level % n == 0:
            out.append((boss["castles"][(level - 1) % len(boss["castles"])]["buildingPath"], True))
        else:
            content = level - (level // n if n > 0 else 0)
            out.append((levels["castles"][(content - 1) % len(levels["castles"])]["buildingPath"], False))
    return out


def mesh_renderer(mesh, material, shadows=True):
    return {"type": "MeshRenderer", "mesh": mesh, "material": material, "castShadows": shadows, "receiveShadows": shadows}


def node(name, position=None, components=None, children=None, rotation=None, scale=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        n["rotation"] = rotation
    if scale is not None:
        n["scale"] = scale
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def tree(name, pos, kind, rnd):
    if kind == "palm":
        return node(name, (pos[0], pos[1] + 1.5, pos[2]), [mesh_renderer({"shape": "sphere", "radius": 0.8, "segments": 10}, "materials/biomes/PalmFronds")],
                    [node("Trunk", (0, -0.8, 0), [mesh_renderer({"shape": "cylinder", "radius": 0.12, "height": 1.5, "segments": 6}, "materials/WoodToon")])],
                    scale=[1.3, 0.45, 1.3])
    crown = {"Meadow": "materials/FoliageToon", "Frost": "materials/biomes/SnowyFoliage", "Ember": "materials/biomes/AutumnFoliage"}[kind]
    shape = {"shape": "cone", "radius": 0.7, "height": 1.6, "segments": 8} if kind == "Frost" else {"shape": "sphere", "radius": 0.65, "segments": 10}
    h = rnd.uniform(0.85, 1.2)
    return node(name, (pos[0], pos[1] + (0.7 if kind == "Frost" else 1.1) * h, pos[2]), [mesh_renderer(shape, crown)],
                [node("Trunk", (0, -0.6, 0), [mesh_renderer({"shape": "cylinder", "radius": 0.12, "height": 0.8, "segments": 6}, "materials/WoodToon")])],
                scale=[h, h, h])


def number_badge(name, pos, rotation):
    """A level number beside a castle: a small world-space canvas turned to the map camera and drawn over the
    scene, so a tower in front never hides it (held by a plain node: a canvas's own rect would pin it to its
    parent's origin)."""
    badge = node("Badge", None, [{"type": "RectTransform", "sizeDelta": [1.5, 1.5]}, {"type": "Canvas", "renderMode": "WorldSpace", "worldPixelsPerUnit": 96, "depthTest": False}],
                 [node("Rim", None, [{"type": "RectTransform", "sizeDelta": [1.5, 1.5]}, {"type": "Image", "sprite": "Circle", "color": "#45170f", "raycastTarget": False}]),
                  node("Back", None, [{"type": "RectTransform", "sizeDelta": [1.28, 1.28]}, {"type": "Image", "sprite": "Circle", "color": "#ffeebd", "raycastTarget": False}]),
                  node("Text", None, [{"type": "RectTransform", "sizeDelta": [1.5, 1.5]},
                                      {"type": "Label", "text": "", "fontSize": 0.78, "color": "#45170f", "alignment": "Center",
                                       "richText": False, "wrap": False, "raycastTarget": False}])])
    return node(name, pos, None, [badge], rotation=rotation)


def build_map(castle_paths, per, tops):
    rnd = random.Random(16)
    biomes, castle_refs = [], []
    for b, kind in enumerate(BIOMES):
        bx = b * BIOME_SPACING
        children = [node("Island", (0, -0.4, 0), [mesh_renderer(
            {"shape": "island", "size": [76, 76], "resolution": 72, "radius": 29, "height": 0.5, "depth": 4, "seed": 3 + b,
             "bands": [[-4.0, "#8aa0a8"], [-0.3, "#f4ead2"], [0.05, "#ffffff"]]}, "materials/biomes/%sGround" % kind, False)])]
        cloud_nodes = []
        castles, numbers = [], []
        for k in range(per):
            level = b * per + k + 1
            path, is_boss = castle_paths[level - 1]
            stem = path.split("/")[-1]
            x = -CASTLE_SPACING * (per - 1) / 2 + k * CASTLE_SPACING
            z = 4.0 * math.sin(k * 1.1 + b)
            cname = "Castle%d" % k
            castle_refs.append("Biome%d/%s" % (b, cname))
            crown = node("Crown", (0, tops[stem] + 0.5, 0), [mesh_renderer({"shape": "cylinder", "radius": 0.55, "height": 0.35, "segments": 12}, "materials/biomes/MapGold")],
                         [node("Spike%d" % s, (0.4 * math.cos(s * 2.094), 0.35, 0.4 * math.sin(s * 2.094)),
                               [mesh_renderer({"shape": "cone", "radius": 0.16, "height": 0.4, "segments": 6}, "materials/biomes/MapGold")]) for s in range(3)],
                         active=False)
            smoke = node("Blast", (0, 0.6, 0), [
                {"type": "ParticleSystem", "material": "materials/Sparks", "playOnAwake": False, "duration": 0.5, "startLifetime": [0.3, 0.6],
                 "startSpeed": [3, 7], "startSize": [0.5, 1.0], "startColor": "#fff2b0", "startColorB": "#ff5a1f", "sizeOverLifetime": [1.0, 0.2],
                 "gravityModifier": 0.4, "drag": 1.8, "shape": "Sphere", "shapeRadius": 0.5, "emissionEnabled": False,
                 "bursts": [{"time": 0, "count": 24}], "maxParticles": 30}],
                [node("Smoke", None, [{"type": "ParticleSystem", "material": "materials/Smoke", "playOnAwake": False, "duration": 1.5,
                                      "startLifetime": [1.0, 1.8], "startSpeed": [1, 2.5], "startSize": [0.8, 1.5],
                                      "startColor": [0.32, 0.29, 0.27, 0.85], "startColorB": [0.55, 0.5, 0.46, 0.7],
                                      "sizeOverLifetime": [0.8, 2.2], "drag": 2.0, "gravityModifier": -0.08, "shape": "Hemisphere",
                                      "shapeRadius": 0.8, "emissionEnabled": False, "bursts": [{"time": 0, "count": 12}], "maxParticles": 20}])])
            numbers.append(number_badge("Number%d" % k, (x + NUMBER_OFFSET[0], NUMBER_OFFSET[1], z + NUMBER_OFFSET[2]), CAMERA_ROTATION))
            castles.append(node(cname, (x, 0, z), [{"type": "LevelMapCastle", "destroyed": "Biome%d/%s/Ruins" % (b, cname),
                                                    "normal": "Biome%d/%s/Normal" % (b, cname), "crown": "Biome%d/%s/Crown" % (b, cname),
                                                    "number": "Biome%d/Number%d/Badge/Text" % (b, k)}],
                                [node("Normal", None, [mesh_renderer("templates/map/meshes/%s" % stem, "materials/biomes/%sMap" % kind)]),
                                 node("Ruins", None, [mesh_renderer("templates/map/meshes/%s_ruins" % stem, "materials/biomes/%sMap" % kind)], active=False),
                                 crown, smoke], rotation=[0, rnd.choice([-10, 0, 10]) + 180, 0]))
        children += castles + numbers
        # Dressing between the castles: the biome's vegetation and rocks.
        veg = "palm" if kind == "Desert" else kind
        for t in range(16):
            x = rnd.uniform(-22, 22)
            z = rnd.choice([-1, 1]) * rnd.uniform(8, 14)
            children.append(tree("Tree%d" % t, (x, 0, z), veg, rnd))
        for r in range(6):
            x = rnd.uniform(-22, 22)
            z = rnd.choice([-1, 1]) * rnd.uniform(7, 13)
            s = rnd.uniform(0.5, 1.1)
            children.append(node("Rock%d" % r, (x, 0.1, z), [mesh_renderer({"shape": "sphere", "radius": 0.9, "segments": 6, "rings": 4}, "materials/RockToon")],
                                 scale=[s * 1.4, s * 0.8, s], rotation=[0, rnd.uniform(0, 360), 0]))
        for c in range(14):
            cloud_nodes.append(node("Cloud%d" % c, (rnd.uniform(-32, 32), rnd.uniform(4, 8), rnd.uniform(-16, 16)),
                                    [{"type": "SpriteRenderer", "material": "materials/biomes/MapCloud", "size": [rnd.uniform(16, 24), rnd.uniform(11, 16)]}]))
        children.append(node("Clouds", None, None, cloud_nodes))
        children.append(node("CameraSpot", (-30, 50, 0)))
        children.append(node("Explode", (22, 3, 0), [{"type": "ParticleSystem", "material": "materials/Sparks", "playOnAwake": False,
                                                     "duration": 1.0, "startLifetime": [0.8, 1.6], "startSpeed": [6, 12], "startSize": [0.8, 1.6],
                                                     "startColor": "#fff2b0", "startColorB": "#ffb02f", "sizeOverLifetime": [1.0, 0.3],
                                                     "gravityModifier": 0.6, "drag": 0.8, "shape": "Sphere", "shapeRadius": 3.0,
                                                     "emissionEnabled": False, "bursts": [{"time": 0, "count": 90}], "maxParticles": 120}]))
        clouds = "Biome%d/Clouds" % b if b > 0 else None
        comp = {"type": "LevelMapBiome", "biomeCameraTransform": "Biome%d/CameraSpot" % b, "explodeParticle": "Biome%d/Explode" % b}
        if clouds:
            comp["cloudsRoot"] = clouds
        else:
            children = [ch for ch in children if ch["name"] != "Clouds"]
        biomes.append(node("Biome%d" % b, (bx, 0, 0), [comp], children))
    sea = node("Sea", (BIOME_SPACING * 1.5, -0.15, 0), [mesh_renderer({"shape": "plane", "size": [420, 160], "subdivisions": 60}, "materials/biomes/MeadowWater", False),
                                                      {"type": "WaterManager", "_oceanMaterials": ["materials/biomes/MeadowWater"]}])
    light = node("MapLight", (0, 30, 0), [{"type": "Light", "color": "#fff4e0", "intensity": 0.8, "shadows": "None"}], rotation=[50, 60, 0], active=False)
    camera = node("MapCamera", (0, 10, 0), [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.5, "farClipPlane": 180, "depth": -20,
                                              "clearFlags": "SolidColor", "backgroundColor": [0.55, 0.78, 0.93, 1.0], "renderShadows": False},
                                             {"type": "CameraDragger", "dragSpeed": 30}], rotation=CAMERA_ROTATION)
    pointer = node("Pointer", (0, 3, 0), [mesh_renderer({"shape": "cone", "radius": 0.35, "height": 0.8, "segments": 12}, "materials/biomes/MapPointer", False)],
                   rotation=[180, 0, 0])
    root = node("LevelMap", None, [{"type": "LevelMapBehaviour", "mapLight": "MapLight", "cam": "MapCamera", "castleCamOffset": [-10, 18, 0],
                                    "pointer": "Pointer", "castles": castle_refs}], [light, camera, pointer, sea] + biomes)
    return root


def main():
    templates = {}
    pieces_dir = os.path.join(ASSETS, "templates", "pieces")
    for f in os.listdir(pieces_dir):
        templates["templates/pieces/" + f[:-5]] = load("templates/pieces/" + f[:-5])
    levels, boss, biome_cfg = load("configs/LevelsConfig"), load("configs/BossConfig"), load("configs/BiomeConfig")
    per = biome_cfg["castlesPerBiome"]
    paths = level_castles(levels, boss, per * len(BIOMES))
    out_dir = os.path.join(ASSETS, "templates", "map", "meshes")
    os.makedirs(out_dir, exist_ok=True)
    # A castle's roofs wear its kingdom's roof colour, as in play (a castle stands in one kingdom only).
    roof_styles = [load(style["material"])["properties"]["_Color"] for style in load("configs/RoofTopStyleConfig")["roofStyles"]]
    kingdom_of = {}
    for i, (path, _) in enumerate(paths):
        kingdom_of.setdefault(path, i // per)
    tops = {}
    for path in sorted(set(p for p, _ in paths)):
        stem = path.split("/")[-1]
        cells, roofs = voxelise(load(path), templates)
        if kingdom_of[path] < len(roof_styles):
            roofs = [(lo, hi, colour(roof_styles[kingdom_of[path]])) for lo, hi, _ in roofs]
        tops[stem] = max([(y + 1) * CELL for (_, y, _) in cells] + [hi[1] for _, hi, _ in roofs]) * SCALE
        with open(os.path.join(out_dir, stem + ".json"), "w") as f:
            json.dump(voxel_mesh(cells, roofs), f, separators=(",", ":"))
        with open(os.path.join(out_dir, stem + "_ruins.json"), "w") as f:
            json.dump(voxel_mesh(ruins(cells, stem), []), f, separators=(",", ":"))
    with open(os.path.join(ASSETS, "templates", "map", "LevelMap.json"), "w") as f:
        json.dump(build_map(paths, per, tops), f, indent=1)


if __name__ == "__main__":
    main()
