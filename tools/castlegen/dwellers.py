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
    boxes = [b for p in castle.pieces for b in p.boxes()] + list(getattr(castle, "cliffs", []))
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


def _front_ground_spots(castle, offset=0.0):
    """Spots on the foundation just in front of the castle (the side facing the cannon), every 2 units."""
    lo, hi = castle.bounds()
    z = lo[2] - 0.5
    spots = []
    x = math.ceil(lo[0])
    while x <= hi[0]:
        spots.append((None, float(x + offset), 0.0, z))
        x += 2.0
    return spots


def _spaced(candidates, rng, count, spacing, keep_order=False):
    if not keep_order:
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


# ---------------------------------------------------------------- knights and the king

KNIGHT_RADIUS = 0.18
KNIGHT_HEIGHT = 1.7
MIN_KNIGHT_SPACING = 1.25
THRONE_HALF = (0.5, 0.45)  # the throne's footprint, half sizes in x and z
THRONE_HEIGHT = 2.4        # throne with the king on it


def _platforms(castle, half_x, half_z, height):
    """(x, y, z) of flat, free areas of the given footprint on top of the masonry (several pieces may carry
    them): at least 90 % of the footprint lies on tops at one height and nothing stands in the volume."""
    boxes = [b for p in castle.pieces if p.kind not in (ROOF_CONE, PYRAMID_ROOF) for b in p.boxes()]
    every = [b for p in castle.pieces for b in p.boxes()] + list(getattr(castle, "cliffs", []))
    lo, hi = castle.bounds()
    spots = []
    x = math.ceil(lo[0] * 4) / 4
    while x <= hi[0]:
        z = math.ceil(lo[2] * 4) / 4
        while z <= hi[2]:
            flo, fhi = (x - half_x, z - half_z), (x + half_x, z + half_z)
            column = [b for b in boxes if b[0][0] < fhi[0] and b[1][0] > flo[0] and b[0][2] < fhi[1] and b[1][2] > flo[1]]
            if column:
                top = max(b[1][1] for b in column)
                area = sum((min(b[1][0], fhi[0]) - max(b[0][0], flo[0])) * (min(b[1][2], fhi[1]) - max(b[0][2], flo[1]))
                           for b in column if abs(b[1][1] - top) < 1e-6)
                vlo, vhi = (flo[0], top, flo[1]), (fhi[0], top + height, fhi[1])
                if area >= 0.9 * (4 * half_x * half_z) and not _overlaps(vlo, vhi, every):
                    spots.append((x, top, z))
            z += 0.25
        x += 0.25
    return spots


def place_knights(castle, rng, count, boss):
    """Knight spots on free tops, most facing the cannon; on a boss castle also the throne at its highest
    free platform, nearest the centre."""
    taken = [(s[1], s[3]) for s in getattr(castle, "barrels", [])]
    tops = [s for s in _free_tops(castle, KNIGHT_RADIUS, KNIGHT_HEIGHT) if s[2] > 0.0]
    # Front tops first, then the back ones, then the foundation in front of the gate.
    tops.sort(key=lambda s: s[3] > 1.0)
    tops += _front_ground_spots(castle, offset=1.0)
    tops = [s for s in tops if all(math.hypot(s[1] - x, s[3] - z) >= 0.8 for x, z in taken)]
    castle.throne = None
    if boss:
        platforms = _platforms(castle, THRONE_HALF[0], THRONE_HALF[1], THRONE_HEIGHT)
        if platforms:
            castle.throne = max(platforms, key=lambda p: (round(p[1], 2), -abs(p[0]) - abs(p[2])))
        else:
            # No flat roof to seat him: the throne stands on the foundation before the gate, clear of barrels.
            lo, _ = castle.bounds()
            z = lo[2] - 0.5
            for x in sorted((v * 0.5 for v in range(-12, 13)), key=abs):
                if all(math.hypot(x - bx, z - bz) >= 1.2 for bx, bz in taken):
                    castle.throne = (x, 0.0, z)
                    break
        if castle.throne:
            tx, _, tz = castle.throne
            tops = [s for s in tops if math.hypot(s[1] - tx, s[3] - tz) >= 1.5]
    front = [s for s in tops if s[0] is not None and s[3] <= 1.0]
    rng.shuffle(front)
    rest = [s for s in tops if s not in front]
    chosen = _spaced(front + rest, rng, count, MIN_KNIGHT_SPACING, keep_order=True)
    chosen.sort(key=lambda s: (s[2], s[1], s[3]))
    castle.knights = chosen
    return chosen


def knight_nodes(castle):
    """The knight spawners and, on a boss castle, the throne with the king (facing the cannon, -z)."""
    nodes = [{"name": "KnightSpawner%d" % n, "position": [round(x, 4), round(y, 4), round(z, 4)],
              "components": [{"type": "KnightSpawner"}]}
             for n, (_, x, y, z) in enumerate(getattr(castle, "knights", []))]
    throne = getattr(castle, "throne", None)
    if throne:
        x, y, z = throne
        nodes.append({"template": "templates/knights/KingsThrone", "position": [round(x, 4), round(y, 4), round(z, 4)],
                      "rotation": [0, 180, 0]})
        nodes.append({"template": "templates/knights/King", "position": [round(x, 4), round(y + 0.37, 4), round(z, 4)],
                      "rotation": [0, 180, 0]})
    return nodes
