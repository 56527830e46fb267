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


def boss_gate_citadel(c):
    """A keep behind a wall of three gates, towers at the wall's ends and the keep's back corners."""
    c.long_bricks = True
    c.wall("x", -4.5, -7, 7, 0, 10, layers=2, gates=[(-4, 1, 5), (0, 1, 5), (4, 1, 5)], battlements=True)
    for x in (-8.5, 8.5):
        c.tower(x, -4, 3, 0, 16, roof="cone", roof_height=3.0)
    c.tower(0, 2, 6, 0, 22, roof="pyramid", gates=[("front", 0, 1, 5)], roof_height=5.0)
    for x in (-5.5, 5.5):
        c.tower(x, 3, 3, 0, 18, roof="cone", roof_height=3.0)


def boss_tiered(c):
    """A keep of three tiers inside a gated ring."""
    c.ring(0, 1, 8, 8, 0, 6, layers=3, gates=[("front", 0, 1, 4)])
    c.ring(0, 1, 7, 7, 3.0, 6, layers=2)
    top = c.ring(0, 1, 6, 6, 6.0, 8)
    c.roof(0, 1, 6, 6, top, 4.6, cone=True)
    c.ring(0, 0, 16, 14, 0, 6, gates=[("front", 0, 1, 4)], battlements=True)


def boss_cliff(c):
    """A palace on a broad rock, watchtowers on crags at its sides, a gate wall below."""
    c.long_bricks = True
    top = c.cliff(0, 2, 10, 7, 2.0)
    hall = c.ring(0, 2, 9, 6, top, 10, gates=[("front", 0, 1, 4)])
    c.roof(0, 2, 9, 6, hall, 3.6, cone=False)
    for x in (-7.5, 7.5):
        t = c.cliff(x, 1, 4, 4, 3.0)
        c.tower(x, 1, 3, t, 14, roof="cone", roof_height=2.8)
    c.wall("x", -3.5, -6, 6, 0, 8, layers=2, gates=[(0, 1, 4)], battlements=True)


def boss_harbour(c):
    """A fortified quay: a square keep in a yard with corner towers."""
    c.ring(0, 0, 12, 8, 0, 8, gates=[("front", 0, 1, 4)], battlements=True)
    for x in (-7.5, 7.5):
        for z in (-3.5, 3.5):
            c.tower(x, z, 3, 0, 14, roof="cone", roof_height=2.6)
    c.tower(0, 0.5, 5, 0, 22, roof="pyramid", roof_height=4.2)


def boss_bridge(c):
    """Two keeps on crags joined by a high arched bridge."""
    c.long_bricks = True
    for x in (-6.5, 6.5):
        t = c.cliff(x, 0, 6, 6, 2.0)
        c.tower(x, 0, 5, t, 16, roof="pyramid", layers=2, roof_height=4.0)
    top = c.wall("x", -0.5, -3.5, 3.5, 0, 14, layers=2, gates=[(-2, 1, 8), (2, 1, 8)])
    for x in (-2.5, -0.5, 1.5):
        c.plank(x + 0.5, top, 0)
    c.wall("x", -5.5, -4, 4, 0, 6, battlements=True)


def boss_crown(c):
    """A tall central tower ringed by walls with four corner towers and a gate."""
    c.tower(0, 0, 5, 0, 20, roof="cone", layers=2, roof_height=4.6, gates=[("front", 0, 1, 5)])
    for x in (-7, 7):
        for z in (-6, 6):
            c.tower(x, z, 3, 0, 12, roof="cone", roof_height=2.6)
    c.wall("x", -6.5, -5.5, 5.5, 0, 6, gates=[(0, 1, 4)], battlements=True)
    c.wall("x", 5.5, -5.5, 5.5, 0, 6, battlements=True)
    c.wall("z", -7.5, -4.5, 4.5, 0, 6, battlements=True)
    c.wall("z", 6.5, -4.5, 4.5, 0, 6, battlements=True)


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


# ---------------------------------------------------------------- walls with gates, bridges, tiers, cliffs, shores


def gate_row(c):
    """A long wall with three gates between two round-roofed towers."""
    c.wall("x", -0.5, -6, 6, 0, 10, layers=2, gates=[(-3.5, 1, 5), (0.5, 1, 5), (3.5, 1, 5)], battlements=True)
    for x in (-7.5, 7.5):
        c.tower(x, 0, 3, 0, 16, roof="cone", roof_height=3.0)


def tiered_keep(c):
    """A keep of three tiers, each stepping in on the thick wall below, crowned by a cone."""
    c.ring(0, 0, 8, 8, 0, 6, layers=3, gates=[("front", 0, 1, 4)])
    c.ring(0, 0, 7, 7, 3.0, 6, layers=2)
    top = c.ring(0, 0, 6, 6, 6.0, 8)
    c.roof(0, 0, 6, 6, top, 4.6, cone=True)


def cliff_watch(c):
    """A watchtower on a crag, a low wall at its foot."""
    top = c.cliff(0, 1, 4, 4, 2.5)
    c.tower(0, 1, 3, top, 16, roof="cone", roof_height=3.0)
    c.wall("x", -2.5, -6, -2.5, 0, 6, battlements=True)
    c.wall("x", -2.5, 2.5, 6, 0, 6, battlements=True)


def crag_bridge(c):
    """Two towers on crags joined by an arched bridge with a wooden deck."""
    for x in (-5.5, 5.5):
        top = c.cliff(x, 0, 4, 4, 2.0)
        c.tower(x, 0, 3, top, 14, roof="cone", roof_height=2.8)
    top = c.wall("x", -0.5, -3.5, 3.5, 0, 8, layers=2, gates=[(-2, 1, 5), (2, 1, 5)])
    for x in (-2.5, -0.5, 1.5):
        c.plank(x + 0.5, top, 0)


def harbour_towers(c):
    """Three towers along the quay, a gate wall before them."""
    for x, courses in ((-5, 16), (0, 20), (5, 16)):
        c.tower(x, 2, 3, 0, courses, roof="cone", roof_height=2.8)
    c.wall("x", -2.5, -6.5, 6.5, 0, 6, gates=[(0, 1, 4)], battlements=True)


def sea_gate(c):
    """A gatehouse on the shore: a thick wall with two gates, square towers with pyramid roofs."""
    for x in (-4.5, 4.5):
        c.tower(x, 0, 4, 0, 18, roof="pyramid", roof_height=3.4)
    c.wall("x", -0.5, -2.5, 2.5, 0, 12, layers=2, gates=[(-1, 1, 5), (1, 1, 5)], battlements=True)


def twin_crags(c):
    """Two towers on crags of different heights, a wall between them on the ground."""
    top = c.cliff(-5, 0.5, 4, 4, 1.5)
    c.tower(-5, 0.5, 3, top, 16, roof="cone", roof_height=3.0)
    top = c.cliff(5, 0.5, 4, 4, 3.0)
    c.tower(5, 0.5, 3, top, 12, roof="pyramid", roof_height=2.8)
    c.wall("x", -0.5, -3, 3, 0, 9, gates=[(0, 1, 4)], battlements=True)


def barbican(c):
    """A gate ring in front of a keep."""
    c.ring(0, -4, 6, 3, 0, 10, gates=[("front", 0, 1, 5), ("back", 0, 1, 5)], battlements=True)
    c.tower(0, 2.5, 5, 0, 18, roof="pyramid", layers=2, roof_height=4.0)
    for x in (-5, 5):
        c.tower(x, 2.5, 3, 0, 12, roof="cone", roof_height=2.6)


def aqueduct(c):
    """A bridge on columns with a parapet, a tower at each end."""
    xs = [-3.5 + i for i in range(8)]
    for z in (-0.75, 0.75):
        c.columns([(x, z) for x in xs], 0, 4)
    for x in xs:
        c.plank(x, 4.0, 0, along="z")
    c.wall("x", -0.5, -4, 4, 4.25, 4, battlements=True)
    for x in (-5.5, 5.5):
        c.tower(x, 0, 3, 0, 20, roof="cone", roof_height=3.0)


def crown_keep(c):
    """A tall keep with four small towers on rocks around it."""
    c.tower(0, 0, 4, 0, 22, roof="cone", roof_height=4.0, gates=[("front", 0, 1, 4)])
    for x in (-5, 5):
        for z in (-3.5, 3.5):
            top = c.cliff(x, z, 3, 3, 1.0)
            c.tower(x, z, 2, top, 12, roof="cone", roof_height=2.0)


def quay_fort(c):
    """A walled yard on the quay with corner towers."""
    c.ring(0, 0, 10, 6, 0, 8, gates=[("front", 0, 1, 4)], battlements=True)
    for x in (-6.5, 6.5):
        for z in (-2.5, 2.5):
            c.tower(x, z, 3, 0, 14, roof="cone", roof_height=2.6)


def three_gates(c):
    """Three gate towers side by side."""
    for x in (-5, 0, 5):
        c.ring(x, 0, 4, 4, 0, 16, gates=[("front", x, 1, 5), ("back", x, 1, 5)])
        c.roof(x, 0, 4, 4, 8.0, 3.2, cone=False)
    for x in (-2.5, 2.5):
        c.wall("x", -0.25, x - 0.5, x + 0.5, 0, 8, battlements=True)


def cliff_castle(c):
    """A hall on a wide rock, a gate wall below it."""
    top = c.cliff(0, 2, 8, 6, 2.0)
    top2 = c.ring(0, 2, 7, 5, top, 8)
    c.roof(0, 2, 7, 5, top2, 3.0, cone=False)
    c.wall("x", -3.5, -5, 5, 0, 8, gates=[(0, 1, 4)], battlements=True)


def double_wall(c):
    """Two curtain walls, one behind the other, each with a gate, towers at the corners."""
    c.wall("x", -3.5, -5, 5, 0, 8, layers=2, gates=[(-2, 1, 4)], battlements=True)
    c.wall("x", 1.5, -5, 5, 0, 12, layers=2, gates=[(2, 1, 5)], battlements=True)
    for x in (-6.5, 6.5):
        c.tower(x, -3, 3, 0, 12, roof="cone", roof_height=2.4)
        c.tower(x, 2, 3, 0, 18, roof="cone", roof_height=2.8)


def market_hall(c):
    """A long hall on columns by the water, a tower at one end."""
    xs = [-4.5 + i for i in range(10)]
    for z in (-0.75, 0.75):
        c.columns([(x, z) for x in xs], 0, 3)
    for x in xs:
        c.plank(x, 3.0, 0, along="z")
    top = c.ring(0, 0, 10, 2, 3.25, 6)
    c.roof(0, 0, 10, 2, top, 2.2, cone=False)
    c.tower(7, 0, 3, 0, 18, roof="cone", roof_height=3.0)


def tall_tiers(c):
    """A slender tower of three tiers between low walls."""
    c.ring(0, 0, 6, 6, 0, 6, layers=3, gates=[("front", 0, 1, 4)])
    c.ring(0, 0, 5, 5, 3.0, 6, layers=2)
    top = c.ring(0, 0, 4, 4, 6.0, 10)
    c.roof(0, 0, 4, 4, top, 3.4, cone=True)
    c.wall("x", -0.25, -7, -3.5, 0, 6, battlements=True)
    c.wall("x", -0.25, 3.5, 7, 0, 6, battlements=True)


def arch_bridge(c):
    """A high arched bridge between pyramid-roofed towers, a deck of planks on top."""
    for x in (-6, 6):
        c.tower(x, 0, 4, 0, 20, roof="pyramid", roof_height=3.2)
    top = c.wall("x", -0.5, -4, 4, 0, 14, layers=2, gates=[(-2.5, 1, 8), (0, 1, 8), (2.5, 1, 8)])
    for x in (-3, -1, 1, 3):
        c.plank(x, top, 0)


def rock_spires(c):
    """Three slender towers on rocks of rising height."""
    for x, h, courses in ((-5, 1.0, 18), (0, 2.0, 16), (5, 3.0, 14)):
        top = c.cliff(x, 0, 3, 3, h)
        c.tower(x, 0, 2, top, courses, roof="cone", roof_height=2.2)
    c.wall("x", -2.5, -3.5, -1.5, 0, 6, battlements=True)
    c.wall("x", -2.5, 1.5, 3.5, 0, 6, battlements=True)


def lighthouse(c):
    """A tall light tower on the shore, low walls around its foot."""
    c.tower(0, 1, 4, 0, 22, roof="cone", layers=2, roof_height=3.6, gates=[("front", 0, 1, 4)])
    c.wall("x", -2.5, -6, -2.5, 0, 5, battlements=True)
    c.wall("x", -2.5, 2.5, 6, 0, 5, battlements=True)
    for x in (-5.5, 5.5):
        c.tower(x, 1.5, 2, 0, 10, roof="cone", roof_height=1.8)


def gate_keep(c):
    """A keep behind a gated wall with two gates, wings on both sides."""
    c.wall("x", -4, -6, 6, 0, 8, gates=[(-3, 1, 4), (3, 1, 4)], battlements=True)
    c.tower(0, 1, 5, 0, 20, roof="pyramid", layers=2, gates=[("front", 0, 1, 5)], roof_height=4.0)
    for x in (-5.5, 5.5):
        c.ring(x, 1, 3, 5, 0, 10)
        c.roof(x, 1, 3, 5, 5.0, 2.2, cone=False)


def cliff_fort(c):
    """A fort over two rock shelves: the back tower stands high, the gate low."""
    top = c.cliff(-3, 2, 6, 4, 2.0)
    c.tower(-3, 2, 4, top, 14, roof="pyramid", roof_height=3.2)
    top = c.cliff(4, 2.5, 4, 3, 1.0)
    c.tower(4, 2.5, 3, top, 14, roof="cone", roof_height=2.6)
    c.ring(0, -3, 8, 3, 0, 8, gates=[("front", 0, 1, 4)], battlements=True)


def shore_keep(c):
    """A tiered keep at the water's edge with a gate wall in front."""
    c.ring(0, 1.5, 6, 6, 0, 8, layers=2)
    top = c.ring(0, 1.5, 5, 5, 4.0, 10)
    c.roof(0, 1.5, 5, 5, top, 4.0, cone=True)
    c.wall("x", -3, -6, 6, 0, 6, gates=[(0, 1, 4)], battlements=True)
    for x in (-6.5, 6.5):
        c.tower(x, 1.5, 3, 0, 12, roof="cone", roof_height=2.4)


ORDINARY = [
    # name, design, tint, frames, roof colour, health threshold[, options: "shore" stands it on the quay,
    # "barrels": at most this many barrels (where a chain of them felled the castle at the first shot)]
    ("watchtower", watchtower, "#f4ead8", [0, 1, 2, 3], "#d8553c", 0.7),
    ("twin_towers", twin_towers, "#efe4d2", [4, 5, 6, 7], "#3f74c9", 0.7),
    ("ziggurat", ziggurat, "#f2dfc0", [8, 9, 10, 11], "#c9a23f", 0.7),
    ("cliff_watch", cliff_watch, "#f4ead8", [0, 5, 10, 15], "#d8553c", 0.32),
    ("gatehouse", gatehouse, "#e8e2ee", [0, 4, 8, 12], "#7a5ca8", 0.25),
    ("gate_row", gate_row, "#efe4d2", [3, 8, 13, 2], "#3f74c9", 0.40),
    ("stepped_tower", stepped_tower, "#f6e7d6", [1, 5, 9, 13], "#d8553c", 0.48),
    ("crag_bridge", crag_bridge, "#e8e2ee", [6, 11, 0, 5], "#c9a23f", 0.40),
    ("colonnade", colonnade, "#f8f1e6", [2, 6, 10, 14], "#4a9a52", 0.40),
    ("harbour_towers", harbour_towers, "#f6e7d6", [9, 14, 3, 8], "#7a5ca8", 0.52, {"shore": True}),
    ("keep", keep, "#ece0cf", [3, 7, 11, 15], "#3f74c9", 0.42),
    ("tiered_keep", tiered_keep, "#f8f1e6", [12, 1, 6, 11], "#4a9a52", 0.52),
    ("curtain_wall", curtain_wall, "#f1e9dd", [0, 1, 4, 5], "#d8553c", 0.52),
    ("sea_gate", sea_gate, "#ece0cf", [15, 4, 9, 14], "#8c4a2f", 0.30, {"shore": True}),
    ("great_hall", great_hall, "#f3e2cf", [2, 3, 6, 7], "#8c4a2f", 0.42),
    ("twin_crags", twin_crags, "#f1e9dd", [2, 7, 12, 1], "#5b6fbf", 0.40, {"barrels": 1}),
    ("spire_row", spire_row, "#e9e5f0", [8, 9, 12, 13], "#5b6fbf", 0.36),
    ("barbican", barbican, "#f3e2cf", [5, 10, 15, 4], "#b5463a", 0.52),
    ("bridge_castle", bridge_castle, "#f0e4d4", [10, 11, 14, 15], "#c9553c", 0.52),
    ("aqueduct", aqueduct, "#e9e5f0", [8, 13, 2, 7], "#d8553c", 0.42),
    ("tower_cluster", tower_cluster, "#f5eadc", [0, 5, 10, 15], "#4a9a52", 0.50, {"barrels": 1}),
    ("quay_fort", quay_fort, "#f0e4d4", [11, 0, 5, 10], "#3f74c9", 0.52, {"shore": True}),
    ("hilltop_manor", hilltop_manor, "#f2e6d8", [1, 4, 11, 14], "#b5463a", 0.30),
    ("crown_keep", crown_keep, "#f4ead8", [14, 3, 8, 13], "#c9a23f", 0.42),
    ("l_fort", l_fort, "#ebe3d6", [2, 7, 8, 13], "#3f74c9", 0.42),
    ("three_gates", three_gates, "#efe4d2", [1, 6, 11, 0], "#7a5ca8", 0.42),
    ("citadel", citadel, "#f4e4d0", [3, 6, 9, 12], "#7a5ca8", 0.52),
    ("cliff_castle", cliff_castle, "#e8e2ee", [4, 9, 14, 3], "#4a9a52", 0.52),
    ("arcade_harbour", arcade_harbour, "#eee7dc", [0, 2, 8, 10], "#d8553c", 0.52),
    ("double_wall", double_wall, "#f6e7d6", [7, 12, 1, 6], "#8c4a2f", 0.52),
    ("twin_keeps", twin_keeps, "#f1e1cc", [5, 7, 13, 15], "#4a9a52", 0.52),
    ("market_hall", market_hall, "#f8f1e6", [10, 15, 4, 9], "#5b6fbf", 0.28, {"shore": True}),
    ("double_gate_wall", double_gate_wall, "#ece6de", [1, 3, 9, 11], "#c9a23f", 0.42),
    ("tall_tiers", tall_tiers, "#ece0cf", [13, 2, 7, 12], "#b5463a", 0.34),
    ("courtyard", courtyard, "#f3e8d9", [4, 6, 12, 14], "#3f74c9", 0.52),
    ("arch_bridge", arch_bridge, "#f1e9dd", [0, 5, 10, 15], "#d8553c", 0.42),
    ("rock_spires", rock_spires, "#f3e2cf", [3, 8, 13, 2], "#3f74c9", 0.52),
    ("lighthouse", lighthouse, "#e9e5f0", [6, 11, 0, 5], "#c9a23f", 0.52, {"shore": True}),
    ("gate_keep", gate_keep, "#f0e4d4", [9, 14, 3, 8], "#7a5ca8", 0.52),
    ("fortress", fortress, "#eae0d0", [0, 3, 12, 15], "#b5463a", 0.52),
    ("cliff_fort", cliff_fort, "#f4ead8", [12, 1, 6, 11], "#4a9a52", 0.52),
    ("shore_keep", shore_keep, "#efe4d2", [15, 4, 9, 14], "#8c4a2f", 0.52, {"shore": True}),
]

BOSSES = [
    ("boss_stronghold", boss_stronghold, "#e4dbe8", [0, 5, 10, 15], "#6a3fa0", 0.6),
    ("boss_palace", boss_palace, "#f2e2c8", [2, 7, 8, 13], "#c9a23f", 0.45, {"barrels": 2}),
    ("boss_gate_citadel", boss_gate_citadel, "#ece3d6", [1, 4, 9, 14], "#8c4a2f", 0.6),
    ("boss_tiered", boss_tiered, "#efe6f2", [3, 6, 11, 12], "#5b6fbf", 0.6),
    ("boss_cliff", boss_cliff, "#f3e6d2", [0, 7, 10, 13], "#b5463a", 0.52),
    ("boss_harbour", boss_harbour, "#e9e4da", [2, 5, 8, 15], "#3f74c9", 0.66, {"shore": True}),
    ("boss_bridge", boss_bridge, "#f1e4cf", [1, 6, 11, 14], "#4a9a52", 0.33),
    ("boss_crown", boss_crown, "#ebe0e8", [4, 7, 8, 11], "#7a5ca8", 0.64),
]

BENCH = ("bench_6000", bench_citadel, "#efe4d2", [0, 1, 2, 3], "#d8553c", 0.6)


# Seeds of the castles' colour frames, barrels and knights, by name: a castle keeps its look when the list
# is reordered (1000 + position in this list).
SEED_ORDER = [
    "watchtower", "twin_towers", "ziggurat", "gatehouse", "stepped_tower", "colonnade", "keep", "curtain_wall",
    "great_hall", "spire_row", "bridge_castle", "tower_cluster", "hilltop_manor", "l_fort", "citadel",
    "arcade_harbour", "twin_keeps", "double_gate_wall", "courtyard", "fortress", "boss_stronghold", "boss_palace",
    "bench_6000", "gate_row", "tiered_keep", "cliff_watch", "crag_bridge", "harbour_towers", "sea_gate",
    "twin_crags", "barbican", "aqueduct", "crown_keep", "quay_fort", "three_gates", "cliff_castle", "double_wall",
    "market_hall", "tall_tiers", "arch_bridge", "rock_spires", "lighthouse", "gate_keep", "cliff_fort", "shore_keep",
    "boss_gate_citadel", "boss_tiered", "boss_cliff", "boss_harbour", "boss_bridge", "boss_crown",
]
