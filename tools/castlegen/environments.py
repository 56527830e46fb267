"""Islands and hills the castles stand on: terrain, ground colliders, the sea, the castle spawner and the
cannon placements.

The island mesh is the renderer's "island" heightmap: a flat plateau of `height` out to about 0.45 of
`radius`, rolling slopes, a beach, then the sea floor. Its collision is approximated by static boxes on the
"Ground" layer: two tiers of octagons (a square and the same square turned by 45 degrees) just under the
surface. Pieces that fall past them drop below the water line and drown.
"""

import math

GROUND_MATERIAL = "materials/GroundToon"
WATER_MATERIAL = "materials/Water"
SPAWN_LIFT = 0.1  # the castle's foundation stands this much above the plateau


class Environment:
    def __init__(self, name, radius, height, seed, bands, placements, boss=False, camera_hills=True,
                 hill_height=1.2):
        self.name = name
        self.radius = radius
        self.height = height
        self.seed = seed
        self.bands = bands
        self.placements = placements  # (x, z) of cannon placements, front first
        self.boss = boss
        self.camera_hills = camera_hills
        self.hill_height = hill_height

    def spawn_height(self):
        return self.height + SPAWN_LIFT

    def _octagon(self, name, half, top, bottom):
        size = [round(2 * half, 3), round(top - bottom, 3), round(2 * half, 3)]
        y = round((top + bottom) / 2, 3)
        return [
            {"name": name, "layer": "Ground", "position": [0, y, 0],
             "components": [{"type": "BoxCollider", "size": size}]},
            {"name": name + "Turned", "layer": "Ground", "position": [0, y, 0], "rotation": [0, 45, 0],
             "components": [{"type": "BoxCollider", "size": size}]},
        ]

    def _island(self):
        r, h = self.radius, self.height
        terrain = {"shape": "island", "size": [r * 2.6, r * 2.6], "resolution": 128, "radius": r, "height": h,
                   "depth": 9, "seed": self.seed, "bands": self.bands}
        children = self._octagon("Plateau", 0.38 * r, h, -3.0)
        children += self._octagon("Slopes", 0.52 * r, h * 0.55, -3.0)
        return {"name": "Island", "children": children, "components": [
            {"type": "MeshRenderer", "mesh": terrain, "material": GROUND_MATERIAL, "castShadows": True}]}

    def _hill(self, index, x, z):
        r, h = 5.5, self.hill_height
        terrain = {"shape": "island", "size": [r * 2.6, r * 2.6], "resolution": 48, "radius": r, "height": h,
                   "depth": 6, "seed": self.seed + 17 * (index + 1), "bands": self.bands}
        return {"name": "CannonHill%d" % index, "position": [x, 0, z], "children": [
            {"name": "Top", "layer": "Ground", "position": [0, h / 2 - 1.5, 0],
             "components": [{"type": "BoxCollider", "size": [r * 0.7, h + 3.0, r * 0.7]}]},
        ], "components": [{"type": "MeshRenderer", "mesh": terrain, "material": GROUND_MATERIAL, "castShadows": True}]}

    def template(self):
        placements = []
        for i, (x, z) in enumerate(self.placements):
            # Each placement faces the castle; the cannon controller turns itself towards it as well.
            yaw = math.degrees(math.atan2(-x, -z))
            placements.append({"name": "Cannon%d" % i, "position": [x, self.hill_height, z],
                               "rotation": [0, round(yaw, 2), 0], "components": [{"type": "CannonSetup"}]})
        return {
            "name": self.name,
            "children": [
                {"name": "Sea", "components": [
                    {"type": "MeshRenderer", "mesh": {"shape": "plane", "size": [520, 520], "subdivisions": 160},
                     "material": WATER_MATERIAL, "castShadows": False, "receiveShadows": True},
                    {"type": "WaterManager", "_oceanMaterials": [WATER_MATERIAL]},
                ]},
                {"name": "WaterLevel", "position": [0, 0, 0], "components": [{"type": "WaterLevel"}]},
                self._island(),
            ] + [self._hill(i, x, z) for i, (x, z) in enumerate(self.placements)] + [
                {"name": "CastleSpawner", "position": [0, round(self.spawn_height(), 3), 0],
                 "components": [{"type": "CastleSpawner"}]},
                {"name": "CannonsSetup", "components": [{"type": "CannonsSetup"}], "children": placements},
            ],
        }


GREEN = [[-9.0, "#3b8fb0"], [-0.8, "#d9c48c"], [0.05, "#f0dfa8"], [0.3, "#86c957"], [1.4, "#6dbb48"]]
SANDY = [[-9.0, "#3f94b5"], [-0.8, "#e2cf95"], [0.05, "#f4e4b0"], [0.6, "#e6d08e"], [1.2, "#a8c95a"]]
HIGHLAND = [[-9.0, "#3b86a8"], [-0.8, "#cdbb8a"], [0.05, "#e8d9a4"], [0.4, "#7cbf52"], [2.5, "#5fa64a"],
            [4.2, "#8a9a6a"]]
ROCKY = [[-9.0, "#35809f"], [-0.8, "#bfb08c"], [0.05, "#d8cda8"], [0.35, "#9aa58a"], [1.5, "#8c9484"]]

ENVIRONMENTS = [
    Environment("island_meadow", 27, 2.0, 4, GREEN, [(0, -37), (-15, -33), (15, -33)], boss=True),
    Environment("island_dunes", 26, 1.6, 11, SANDY, [(0, -36), (16, -32), (-16, -32)]),
    Environment("highland_hill", 29, 4.5, 7, HIGHLAND, [(0, -39), (-14, -36), (14, -36)], hill_height=2.6),
    Environment("rocky_atoll", 26, 2.4, 21, ROCKY, [(0, -36), (13, -33), (-13, -33)], boss=True),
]


# Components of the game that environments use but that other parts of the game define. Until one is
# registered (its class exists), the generator leaves it out and keeps the object that would carry it.
GAME_COMPONENTS = ("CastleSpawner", "CannonsSetup", "CannonSetup")


def without_unregistered(node, registered):
    node = dict(node)
    if "components" in node:
        kept = [c for c in node["components"] if c["type"] not in GAME_COMPONENTS or c["type"] in registered]
        for c in node["components"]:
            if c not in kept:
                print("note: %s leaves out %s (not registered yet)" % (node.get("name"), c["type"]))
        node["components"] = kept
    if "children" in node:
        node["children"] = [without_unregistered(c, registered) for c in node["children"]]
    return node
