"""The castle designs. Each function lays one castle on a Castle builder; the front faces -z (the cannon)."""

from pieces import BLOCK


def watchtower(c):
    c.tower(0, 0, 3, 0, 22, roof="cone", roof_height=3.2, gates=[("front", 0, 1, 3)])
    c.wall("x", -0.25, -5.5, -1.5, 0, 6, battlements=True)
    c.wall("x", -0.25, 1.5, 5.5, 0, 6, battlements=True)


def twin_towers(c):
    for x in (-4, 4):
        c.tower(x, 0, 3, 0, 18, roof="cone", roof_height=3.0)
    c.wall("x", -0.5, -2.5, 2.5, 0, 12, layers=2, gates=[(0, 1, 4)], battlements=True)


def gatehouse(c):
    c.long_bricks = True
    for x in (-3.5, 3.5):
        c.tower(x, 0, 4, 0, 20, roof="pyramid", roof_height=3.4)
    c.ring(0, 0.5, 3, 3, 0, 14, gates=[("front", 0, 1, 5), ("back", 0, 1, 5)], battlements=True)
    c.wall("x", -3.5, -7.5, -5.5, 0, 8, battlements=True)
    c.wall("x", -3.5, 5.5, 7.5, 0, 8, battlements=True)


def keep(c):
    top = c.tower(0, 0, 6, 0, 16, roof="pyramid", layers=2, gates=[("front", 0, 1, 5)], roof_height=4.5)
    for x in (-4.5, 4.5):
        c.tower(x, -2, 3, 0, 10, roof="cone", roof_height=2.6)
    return top


def curtain_wall(c):
    for x, courses in ((-6, 16), (0, 20), (6, 16)):
        c.tower(x, 0, 3, 0, courses, roof="cone", roof_height=2.8)
    c.wall("x", -0.5, -4.5, -1.5, 0, 10, layers=2, battlements=True)
    c.wall("x", -0.5, 1.5, 4.5, 0, 10, layers=2, battlements=True)


def bridge_castle(c):
    for x in (-5, 5):
        c.tower(x, 0, 4, 0, 20, roof="cone", roof_height=3.6, gates=[("front", x, 1, 4)])
    top = c.wall("x", -0.5, -3, 3, 0, 10, layers=2, gates=[(-1.5, 1, 6), (1.5, 1, 6)])
    for x in (-2, 0, 2):
        c.plank(x, top, 0)


def courtyard(c):
    for x in (-6, 6):
        for z in (-5, 5):
            c.tower(x, z, 3, 0, 14, roof="cone", roof_height=2.6)
    c.wall("x", -5.25, -4.5, 4.5, 0, 8, gates=[(0, 1, 4)], battlements=True)
    c.wall("x", 4.75, -4.5, 4.5, 0, 8, battlements=True)
    c.wall("z", -6.25, -3.5, 3.5, 0, 8, battlements=True)
    c.wall("z", 5.75, -3.5, 3.5, 0, 8, battlements=True)


def ziggurat(c):
    y = 0.0
    for n in range(8, 1, -1):
        for i in range(n):
            for j in range(n):
                c.add(BLOCK, -n / 2 + 0.5 + i, y, -n / 2 + 0.5 + j)
        y += 1.0
    c.roof(0, 0, 2, 2, y, 2.0, cone=False)


def great_hall(c):
    c.long_bricks = True
    top = c.ring(0, 0, 8, 5, 0, 10, gates=[("front", 0, 1, 4)])
    c.roof(0, 0, 8, 5, top, 3.4, cone=False)
    c.tower(-5.5, 0, 3, 0, 16, roof="cone", roof_height=3.0)
    c.tower(5.5, 0, 3, 0, 16, roof="cone", roof_height=3.0)


def stepped_tower(c):
    c.ring(0, 0, 5, 5, 0, 8, layers=2, gates=[("front", 0, 1, 4)])
    top = c.ring(0, 0, 4, 4, 4.0, 12)
    c.roof(0, 0, 4, 4, top, 4.0, cone=True)
    c.wall("x", -0.25, -7.5, -2.5, 0, 6, battlements=True)
    c.wall("x", -0.25, 2.5, 7.5, 0, 6, battlements=True)


def l_fort(c):
    c.tower(-5, -3, 4, 0, 18, roof="pyramid", roof_height=3.5)
    c.tower(5, -3, 3, 0, 14, roof="cone", roof_height=2.8)
    c.tower(-5, 5, 3, 0, 14, roof="cone", roof_height=2.8)
    c.wall("x", -3.5, -3, 3.5, 0, 10, layers=2, gates=[(0, 1, 4)], battlements=True)
    c.wall("z", -5.5, -1, 3.5, 0, 10, layers=2, battlements=True)


def colonnade(c):
    xs = [-3.5 + i for i in range(8)]
    for z in (-0.75, 0.75):
        c.columns([(x, z) for x in xs], 0, 3)
    for x in xs:
        c.plank(x, 3.0, 0, along="z")
    top = c.ring(0, 0, 8, 2, 3.25, 6)
    c.roof(0, 0, 8, 2, top, 2.0, cone=False)
    c.tower(-5.5, 0, 3, 0, 14, roof="cone", roof_height=2.8)
    c.tower(5.5, 0, 3, 0, 14, roof="cone", roof_height=2.8)


def fortress(c):
    c.long_bricks = True
    for x in (-6.5, 6.5):
        for z in (-5.5, 5.5):
            c.tower(x, z, 3, 0, 16, roof="cone", roof_height=2.8)
    c.wall("x", -6, -5, 5, 0, 9, layers=2, gates=[(0, 1, 4)], battlements=True)
    c.wall("x", 5, -5, 5, 0, 9, layers=2, battlements=True)
    c.wall("z", -7, -4, 4, 0, 9, layers=2, battlements=True)
    c.wall("z", 6, -4, 4, 0, 9, layers=2, battlements=True)
    c.tower(0, 1, 4, 0, 18, roof="pyramid", roof_height=3.8)


def spire_row(c):
    for x, size, courses in ((-5, 3, 14), (-1.5, 4, 24), (2.5, 4, 18), (6, 3, 12)):
        c.tower(x, 0, size, 0, courses, roof="cone", roof_height=size * 1.1)


def arcade_harbour(c):
    c.tower(-6, 0, 4, 0, 22, roof="cone", roof_height=3.8, gates=[("front", -6, 1, 4)])
    top = c.wall("x", -0.5, -4, 6, 0, 12, layers=2,
                 gates=[(-2.5, 1, 5), (-0.5, 1, 5), (1.5, 1, 5), (3.5, 1, 5)], battlements=True)
    c.tower(7.5, 0, 3, 0, 16, roof="cone", roof_height=2.6)
    return top


def tower_cluster(c):
    for (x, z, courses, roof) in ((-1.5, -1.5, 14, "cone"), (1.5, -1.5, 20, "cone"),
                                  (-1.5, 1.5, 24, "pyramid"), (1.5, 1.5, 10, "battlements")):
        c.tower(x, z, 3, 0, courses, roof=roof, roof_height=3.0)
    c.wall("x", -2.25, -6, -3, 0, 6, battlements=True)
    c.wall("x", -2.25, 3, 6, 0, 6, battlements=True)


def citadel(c):
    c.tower(0, 0, 5, 0, 20, roof="pyramid", layers=2, gates=[("front", 0, 1, 4)], roof_height=4.0)
    for x in (-5, 5):
        for z in (-4, 4):
            c.tower(x, z, 2, 0, 12, roof="cone", roof_height=2.0)
    c.wall("x", -4.25, -4, -2.5, 0, 6, battlements=True)
    c.wall("x", -4.25, 2.5, 4, 0, 6, battlements=True)
    c.wall("x", 3.75, -4, 4, 0, 6, battlements=True)


def double_gate_wall(c):
    c.long_bricks = True
    for x in (-5.5, 5.5):
        c.ring(x, 0, 3, 4, 0, 16, gates=[("front", x, 1, 5)], battlements=True)
    c.wall("x", -0.5, -4, 4, 0, 12, layers=2, gates=[(-1.5, 1, 4), (1.5, 1, 4)], battlements=True)
    c.tower(0, 3, 3, 0, 20, roof="cone", roof_height=3.2)


def twin_keeps(c):
    for x in (-4.5, 4.5):
        c.tower(x, 0, 5, 0, 18, roof="pyramid", layers=2, roof_height=4.0)
    top = c.wall("x", -0.5, -2, 2, 0, 14, layers=2, gates=[(0, 1, 6)])
    for x in (-1, 1):
        c.plank(x, top, 0)


def hilltop_manor(c):
    top = c.ring(-1.5, 0, 7, 5, 0, 8, gates=[("front", -1.5, 1, 4)])
    c.roof(-1.5, 0, 7, 5, top, 3.0, cone=False)
    c.tower(4, 1, 4, 0, 20, roof="cone", roof_height=3.8)
    c.wall("x", -4.5, -6, 2, 0, 5, battlements=True)
    c.columns([(-5.75, -3.5), (-5.75, -2.5)], 0, 2)


def boss_stronghold(c):
    c.long_bricks = True
    for x in (-7.5, 7.5):
        for z in (-6.5, 6.5):
            c.tower(x, z, 3, 0, 16, roof="cone", roof_height=3.2)
    c.wall("x", -7, -6, 6, 0, 10, gates=[(0, 1, 5)], battlements=True)
    c.wall("x", 6.5, -6, 6, 0, 10, battlements=True)
    c.wall("z", -8, -5, 5, 0, 10, battlements=True)
    c.wall("z", 7.5, -5, 5, 0, 10, battlements=True)
    c.tower(0, 1.5, 6, 0, 22, roof="pyramid", gates=[("front", 0, 1, 5)], roof_height=5.0)


def boss_palace(c):
    c.long_bricks = True
    top = c.ring(0, 0, 10, 6, 0, 14, layers=2, gates=[("front", 0, 1, 5)])
    c.roof(0, 0, 10, 6, top, 4.0, cone=False)
    for x in (-6.5, 6.5):
        c.tower(x, 0, 3, 0, 20, roof="cone", roof_height=3.6)
    for x in (-6.5, 6.5):
        c.tower(x, -4, 3, 0, 16, roof="cone", roof_height=2.8)
    c.wall("x", -6.5, -5, 5, 0, 8, layers=2, gates=[(0, 1, 4)], battlements=True)
    for x in (-3.25, 3.25):
        c.columns([(x, -4.75), (x, -3.75)], 0, 4)


def bench_citadel(c):
    """A wide fortress of thick walls and towers for the destruction benchmark: exactly 6000 pieces."""
    for gx in range(-1, 2):
        for gz in range(-1, 2):
            c.tower(gx * 9.0, gz * 9.0, 4, 0, 24, roof="cone", roof_height=3.6)
    for gx in range(-1, 2):
        for gz in range(-1, 1):
            c.wall("z", gx * 9.0 - 0.75, gz * 9.0 + 2, gz * 9.0 + 7, 0, 12, layers=3)
    for gx in range(-1, 1):
        for gz in range(-1, 2):
            c.wall("x", gz * 9.0 - 0.75, gx * 9.0 + 2, gx * 9.0 + 7, 0, 12, layers=3)
    # A low wall of blocks in front makes the count round.
    x, row = -11.0, 0
    while len(c.pieces) < 6000:
        c.add(BLOCK, x, row * 1.0, -14.0)
        x += 1.0
        if x > 11.0:
            x, row = -11.0, row + 1


ORDINARY = [
    # name, design, tint, frames, roof colour, health threshold
    ("watchtower", watchtower, "#f4ead8", [0, 1, 2, 3], "#d8553c", 0.7),
    ("twin_towers", twin_towers, "#efe4d2", [4, 5, 6, 7], "#3f74c9", 0.7),
    ("ziggurat", ziggurat, "#f2dfc0", [8, 9, 10, 11], "#c9a23f", 0.7),
    ("gatehouse", gatehouse, "#e8e2ee", [0, 4, 8, 12], "#7a5ca8", 0.68),
    ("stepped_tower", stepped_tower, "#f6e7d6", [1, 5, 9, 13], "#d8553c", 0.68),
    ("colonnade", colonnade, "#f8f1e6", [2, 6, 10, 14], "#4a9a52", 0.68),
    ("keep", keep, "#ece0cf", [3, 7, 11, 15], "#3f74c9", 0.66),
    ("curtain_wall", curtain_wall, "#f1e9dd", [0, 1, 4, 5], "#d8553c", 0.66),
    ("great_hall", great_hall, "#f3e2cf", [2, 3, 6, 7], "#8c4a2f", 0.66),
    ("spire_row", spire_row, "#e9e5f0", [8, 9, 12, 13], "#5b6fbf", 0.65),
    ("bridge_castle", bridge_castle, "#f0e4d4", [10, 11, 14, 15], "#c9553c", 0.65),
    ("tower_cluster", tower_cluster, "#f5eadc", [0, 5, 10, 15], "#4a9a52", 0.64),
    ("hilltop_manor", hilltop_manor, "#f2e6d8", [1, 4, 11, 14], "#b5463a", 0.64),
    ("l_fort", l_fort, "#ebe3d6", [2, 7, 8, 13], "#3f74c9", 0.62),
    ("citadel", citadel, "#f4e4d0", [3, 6, 9, 12], "#7a5ca8", 0.62),
    ("arcade_harbour", arcade_harbour, "#eee7dc", [0, 2, 8, 10], "#d8553c", 0.62),
    ("twin_keeps", twin_keeps, "#f1e1cc", [5, 7, 13, 15], "#4a9a52", 0.6),
    ("double_gate_wall", double_gate_wall, "#ece6de", [1, 3, 9, 11], "#c9a23f", 0.6),
    ("courtyard", courtyard, "#f3e8d9", [4, 6, 12, 14], "#3f74c9", 0.58),
    ("fortress", fortress, "#eae0d0", [0, 3, 12, 15], "#b5463a", 0.56),
]

BOSSES = [
    ("boss_stronghold", boss_stronghold, "#e4dbe8", [0, 5, 10, 15], "#6a3fa0", 0.6),
    ("boss_palace", boss_palace, "#f2e2c8", [2, 7, 8, 13], "#c9a23f", 0.6),
]

BENCH = ("bench_6000", bench_citadel, "#efe4d2", [0, 1, 2, 3], "#d8553c", 0.6)


# Shots the headless bot (seeded aim error, six seeds) needs to bring each castle to its threshold from the
# first cannon placement, measured through the real shot pipeline. The budgets and star limits derive from
# these: three stars need the best run, two the median, and the budget leaves two shots over the worst.
PLAYTESTS = {
    "arcade_harbour": [4, 4, 4, 5, 5, 5],
    "boss_palace": [7, 7, 7, 8, 8, 8],
    "boss_stronghold": [7, 8, 8, 10, 10, 10],
    "bridge_castle": [3, 4, 4, 4, 5, 5],
    "citadel": [3, 4, 4, 5, 5, 6],
    "colonnade": [2, 2, 2, 2, 2, 3],
    "courtyard": [6, 6, 6, 7, 7, 8],
    "curtain_wall": [2, 2, 3, 3, 3, 4],
    "double_gate_wall": [5, 6, 6, 6, 7, 8],
    "fortress": [6, 7, 7, 9, 9, 10],
    "gatehouse": [3, 4, 4, 4, 5, 5],
    "great_hall": [2, 3, 3, 3, 3, 3],
    "hilltop_manor": [3, 3, 4, 4, 4, 4],
    "keep": [3, 3, 3, 4, 4, 4],
    "l_fort": [3, 4, 5, 5, 5, 5],
    "spire_row": [4, 5, 5, 5, 5, 6],
    "stepped_tower": [3, 3, 3, 3, 4, 4],
    "tower_cluster": [3, 3, 3, 3, 3, 4],
    "twin_keeps": [4, 5, 5, 5, 5, 5],
    "twin_towers": [2, 2, 2, 2, 2, 2],
    "watchtower": [2, 2, 2, 2, 2, 3],
    "ziggurat": [2, 3, 3, 3, 3, 3],
}
