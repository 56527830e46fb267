"""What stands on a castle besides its masonry: explosive barrels (on wall tops and on the foundation).

Spots are found on the finished castle: the top face of a piece with nothing above it, wide enough for the
barrel's footprint, and with the barrel's whole volume free of other pieces. A barrel on a piece is pinned
to that piece (`parentObject`) until it breaks loose; a barrel on the foundation stands free. Each barrel's
sight sector faces outwards from the castle, so barrels behind the castle are not shown to the cannon.
"""

import math

from pieces import PYRAMID_ROOF, ROOF_CONE

BARREL_TEMPLATE = "templates/barrels/ExplosiveBarrel"
BARREL_RADIUS = 0.24
BARREL_HEIGHT = 0.85
# Free space kept around a pinned barrel: a pinned body does not give way, so a wall that settles a little
# when woken must not lean into it.
CLEARANCE = 0.12
BARREL_SIGHT_WIDTH = 200
MIN_BARREL_SPACING = 1.6


def _overlaps(lo, hi, boxes):
    for blo, bhi in boxes:
        if all(min(hi[k], bhi[k]) - max(lo[k], blo[k]) > 1e-4 for k in range(3)):
            return True
    return False


def _free_tops(castle, radius, height):
    """(piece index, x, y, z) of every piece top that can carry a round object of `radius` and `height`."""
    boxes = [b for p in castle.pieces for b in p.boxes()]
    grid = {}
    for i, (lo, hi) in enumerate(boxes):
        for gx in range(math.floor(lo[0]), math.floor(hi[0]) + 1):
            for gz in range(math.floor(lo[2]), math.floor(hi[2]) + 1):
                grid.setdefault((gx, gz), []).append(i)
    spots = []
    for index, piece in enumerate(castle.pieces):
        if piece.kind in (ROOF_CONE, PYRAMID_ROOF):
            continue
        for lo, hi in piece.boxes():
            if min(hi[0] - lo[0], hi[2] - lo[2]) < 2 * radius:
                continue
            x, z, y = (lo[0] + hi[0]) / 2, (lo[2] + hi[2]) / 2, hi[1]
            reach = radius + CLEARANCE
            vlo, vhi = (x - reach, y, z - reach), (x + reach, y + height + CLEARANCE, z + reach)
            near = set()
            for gx in range(math.floor(vlo[0]), math.floor(vhi[0]) + 1):
                for gz in range(math.floor(vlo[2]), math.floor(vhi[2]) + 1):
                    near.update(grid.get((gx, gz), ()))
            if not _overlaps(vlo, vhi, [boxes[i] for i in near]):
                spots.append((index, x, y, z))
    return spots


def _front_ground_spots(castle):
    """Spots on the foundation just in front of the castle (the side facing the cannon), every 2 units."""
    lo, hi = castle.bounds()
    z = lo[2] - 0.5
    spots = []
    x = math.ceil(lo[0])
    while x <= hi[0]:
        spots.append((None, float(x), 0.0, z))
        x += 2.0
    return spots


def _spaced(candidates, rng, count, spacing):
    rng.shuffle(candidates)
    chosen = []
    for spot in candidates:
        if len(chosen) == count:
            break
        if all(math.hypot(spot[1] - c[1], spot[3] - c[3]) >= spacing for c in chosen):
            chosen.append(spot)
    return chosen


def place_barrels(castle, rng, count):
    """Chooses up to `count` barrel spots, most of them on the half of the castle that faces the cannon."""
    tops = [s for s in _free_tops(castle, BARREL_RADIUS, BARREL_HEIGHT) if s[3] <= 0.5]
    on_ground = min(len(_front_ground_spots(castle)), max(0, count // 3))
    chosen = _spaced(_front_ground_spots(castle), rng, on_ground, MIN_BARREL_SPACING * 2)
    chosen += _spaced([s for s in tops if all(math.hypot(s[1] - c[1], s[3] - c[3]) >= MIN_BARREL_SPACING
                                               for c in chosen)], rng, count - len(chosen), MIN_BARREL_SPACING)
    chosen.sort(key=lambda s: (s[2], s[1], s[3]))
    castle.barrels = chosen
    return chosen


def barrel_nodes(castle):
    """Template nodes of the castle's barrels; names the pieces they stand on so they can refer to them."""
    nodes = []
    for n, (index, x, y, z) in enumerate(getattr(castle, "barrels", [])):
        outwards = math.degrees(math.atan2(z, x)) if abs(x) + abs(z) > 1e-6 else -90.0
        barrel = {"type": "ExplosiveBarrel", "sightAngleDirection": round(outwards, 1),
                  "sightAngleWidth": BARREL_SIGHT_WIDTH}
        if index is not None:
            seat = "BarrelSeat%d" % n
            castle.pieces[index].label = seat
            barrel["parentObject"] = seat
        nodes.append({"template": BARREL_TEMPLATE, "name": "Barrel%d" % n,
                      "position": [round(x, 4), round(y, 4), round(z, 4)], "components": [barrel]})
    return nodes
