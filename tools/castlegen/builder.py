"""Masonry builder: lays pieces course by course and checks that the result can stand.

Coordinates are local to the castle root: y = 0 is the top of the foundation, x right, z away from the
cannon. Bricks are 1 x 0.5 x 0.5; walls are built in courses of 0.5 with running bond (joints of two
neighbouring courses half a brick apart). Every position lies on a 0.25 grid, so pieces meet face to face
exactly (no gap, no overlap) and the checks below can be exact.
"""

import math
import random

from pieces import ROOF_LIFT, BATTLEMENT, BLOCK, BRICK, COLUMN, HALF_BRICK, LONG_BRICK, PLANK, PYRAMID_ROOF, ROOF_CONE

EPS = 1e-6
COURSE = 0.5


class Piece:
    def __init__(self, kind, x, y, z, yaw=0, scale=None, frame=0, color=None):
        self.kind = kind
        self.x, self.y, self.z = x, y, z  # centre (roofs: base centre)
        self.yaw = yaw  # 0 or 90 degrees
        self.scale = scale
        self.frame = frame
        self.color = color
        self.label = None  # a name, when something in the castle refers to this piece

    def boxes(self):
        """World-aligned boxes (min, max) of the piece's colliders."""
        out = []
        sx, sy, sz = self.scale or (1.0, 1.0, 1.0)
        for (cx, cy, cz), (wx, wy, wz) in self.kind.boxes:
            c = [cx * sx, cy * sy, cz * sz]
            s = [wx * sx, wy * sy, wz * sz]
            if self.yaw == 90:
                c = [c[2], c[1], -c[0]]
                s = [s[2], s[1], s[0]]
            lo = (self.x + c[0] - s[0] / 2, self.y + c[1] - s[1] / 2, self.z + c[2] - s[2] / 2)
            hi = (self.x + c[0] + s[0] / 2, self.y + c[1] + s[1] / 2, self.z + c[2] + s[2] / 2)
            out.append((lo, hi))
        return out

    def node(self):
        node = {"template": self.kind.path, "position": [_r(self.x), _r(self.y), _r(self.z)]}
        if self.label:
            node["name"] = self.label
        if self.yaw:
            node["rotation"] = [0, self.yaw, 0]
        if self.scale:
            node["scale"] = [_r(v) for v in self.scale]
        renderer = {"type": "MeshRenderer", "propertyFloats": {"_Frame": self.frame}}
        if self.color:
            renderer["propertyColors"] = {"_Color": self.color}
        node["components"] = [renderer]
        return node


def _r(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v


class Style:
    """Colours of one castle: a wall tint with a few atlas frames, a roof colour, wood for planks."""

    def __init__(self, rng, wall, frames, roof, wood="#b0733c"):
        self.rng = rng
        self.wall = wall
        self.frames = frames
        self.roof = roof
        self.wood = wood

    def frame(self):
        return self.rng.choice(self.frames)


class Castle:
    def __init__(self, name, style, seed):
        self.name = name
        self.style = style
        self.rng = random.Random(seed)
        self.pieces = []
        self.long_bricks = False  # lay long bricks where two brick lengths fit a course
        self.cliffs = []  # static rocks (min, max) on the "Ground" layer that pieces may stand on

    # ---- rocks ----

    def cliff(self, cx, cz, w, d, height):
        """A static rock of footprint w x d rising `height` from the foundation; returns its top."""
        self.cliffs.append(((cx - w / 2, 0.0, cz - d / 2), (cx + w / 2, height, cz + d / 2)))
        return height

    # ---- placing single pieces ----

    def add(self, kind, x, ybase, z, yaw=0, scale=None, color=None):
        height = kind.boxes[0][1][1] * (scale[1] if scale else 1.0)
        y = ybase + ROOF_LIFT * (scale[1] if scale else 1.0) if kind.roof else (
            ybase if kind.scalable else ybase + height / 2)
        if color is None:
            color = self.style.roof if kind in (ROOF_CONE, PYRAMID_ROOF) else (
                self.style.wood if kind is PLANK else self.style.wall)
        frame = self.style.frame() if kind not in (ROOF_CONE, PYRAMID_ROOF, PLANK) else self.rng.randrange(4)
        self.pieces.append(Piece(kind, x, y, z, yaw, scale, frame, color))

    def _run(self, axis, fixed, ybase, a, b, kind):
        """One piece of length b - a along `axis` between a and b."""
        mid = (a + b) / 2
        if axis == "x":
            self.add(kind, mid, ybase, fixed)
        else:
            self.add(kind, fixed, ybase, mid, yaw=90)

    # ---- courses ----

    def span(self, axis, fixed, ybase, start, end, joint_origin, offset, holes=()):
        """Fills [start, end] of one course with bricks whose joints sit at joint_origin + offset + n,
        leaving `holes` (list of (a, b)) empty."""
        segments = [(start, end)]
        for (ha, hb) in holes:
            nxt = []
            for (a, b) in segments:
                if hb <= a + EPS or ha >= b - EPS:
                    nxt.append((a, b))
                    continue
                if ha > a + EPS:
                    nxt.append((a, ha))
                if hb < b - EPS:
                    nxt.append((hb, b))
            segments = nxt
        for (a, b) in segments:
            p = a
            while p < b - EPS:
                rel = (p - joint_origin - offset) % 1.0
                to_joint = 1.0 - rel if rel > EPS and rel < 1.0 - EPS else 1.0
                left = b - p
                if to_joint < 1.0 - EPS or left < 1.0 - EPS:
                    size = min(0.5, left)
                    kind = HALF_BRICK
                elif self.long_bricks and left >= 2.0 - EPS and self.rng.random() < 0.5:
                    size, kind = 2.0, LONG_BRICK
                else:
                    size, kind = 1.0, BRICK
                if abs(size - 0.5) > EPS and abs(size - 1.0) > EPS and abs(size - 2.0) > EPS:
                    raise ValueError("span %s does not fall on the half-brick grid" % ((a, b),))
                self._run(axis, fixed, ybase, p, p + size, kind)
                p += size

    def wall(self, axis, fixed, a, b, y0, courses, layers=1, gates=(), battlements=False):
        """A straight wall along `axis` from a to b, `layers` bricks thick towards +fixed. `gates`: (centre,
        width, height in courses); a lintel is laid over each."""
        for k in range(courses):
            ybase = y0 + COURSE * k
            for layer in range(layers):
                f = fixed + 0.25 + 0.5 * layer
                offset = 0.5 * ((k + layer) % 2)
                holes = []
                for (gc, gw, gh) in gates:
                    if k < gh:
                        holes.append((gc - gw / 2, gc + gw / 2))
                    elif k == gh:
                        holes.append((gc - gw / 2 - 0.5, gc + gw / 2 + 0.5))
                        self.lintel(axis, f, gc, gw, ybase)
                self.span(axis, f, ybase, a, b, a, offset, holes)
        if battlements:
            self.crenellate(axis, fixed + 0.25, a, b, y0 + COURSE * courses)
        return y0 + COURSE * courses

    def crenellate(self, axis, fixed, a, b, ybase):
        n = int(round((b - a) / 0.5))
        for i in range(0, n, 2):
            c = a + 0.25 + 0.5 * i
            if axis == "x":
                self.add(BATTLEMENT, c, ybase, fixed)
            else:
                self.add(BATTLEMENT, fixed, ybase, c, yaw=90)

    def ring(self, cx, cz, w, d, y0, courses, layers=1, gates=(), battlements=False):
        """A rectangular ring of walls, outer size w x d (whole units), corners interlocked course by course.
        `gates`: (side, centre, width, height in courses) with side in "front", "back", "left", "right"."""
        for layer in range(layers):
            inset = 0.5 * layer
            x0, x1 = cx - w / 2 + inset, cx + w / 2 - inset
            z0, z1 = cz - d / 2 + inset, cz + d / 2 - inset
            for k in range(courses):
                ybase = y0 + COURSE * k
                offset = 0.5 * ((k + layer) % 2)
                full_x = (k + layer) % 2 == 0
                sides = {
                    "front": ("x", z0 + 0.25, x0 if full_x else x0 + 0.5, x1 if full_x else x1 - 0.5, x0),
                    "back": ("x", z1 - 0.25, x0 if full_x else x0 + 0.5, x1 if full_x else x1 - 0.5, x0),
                    "left": ("z", x0 + 0.25, z0 + 0.5 if full_x else z0, z1 - 0.5 if full_x else z1, z0),
                    "right": ("z", x1 - 0.25, z0 + 0.5 if full_x else z0, z1 - 0.5 if full_x else z1, z0),
                }
                for side, (axis, fixed, a, b, origin) in sides.items():
                    holes = []
                    for (gside, gc, gw, gh) in gates:
                        if gside != side:
                            continue
                        if k < gh:
                            holes.append((gc - gw / 2, gc + gw / 2))
                        elif k == gh:
                            holes.append((gc - gw / 2 - 0.5, gc + gw / 2 + 0.5))
                    self.span(axis, fixed, ybase, a, b, origin, offset, holes)
                # Lintels over the gates on this layer.
                for (gside, gc, gw, gh) in gates:
                    if k != gh:
                        continue
                    axis, fixed = sides[gside][0], sides[gside][1]
                    self.lintel(axis, fixed, gc, gw, ybase)
        if battlements:
            top = y0 + COURSE * courses
            self.crenellate("x", cz - d / 2 + 0.25, cx - w / 2, cx + w / 2, top)
            self.crenellate("x", cz + d / 2 - 0.25, cx - w / 2, cx + w / 2, top)
            self.crenellate("z", cx - w / 2 + 0.25, cz - d / 2 + 0.5, cz + d / 2 - 0.5, top)
            self.crenellate("z", cx + w / 2 - 0.25, cz - d / 2 + 0.5, cz + d / 2 - 0.5, top)
        return y0 + COURSE * courses

    def lintel(self, axis, fixed, centre, width, ybase):
        """Pieces bridging an opening of `width` (1 or 3) with half a brick of bearing on each side."""
        if abs(width - 1.0) < EPS:
            self._run(axis, fixed, ybase, centre - 1.0, centre + 1.0, LONG_BRICK)
        else:
            raise ValueError("openings are one brick wide")

    def roof(self, cx, cz, w, d, ybase, height, cone=True):
        kind = ROOF_CONE if cone and abs(w - d) < EPS else PYRAMID_ROOF
        self.add(kind, cx, ybase, cz, scale=(w, height, d))

    def tower(self, cx, cz, size, y0, courses, roof="cone", layers=1, gates=(), roof_height=None):
        self.ring(cx, cz, size, size, y0, courses, layers, gates, battlements=(roof == "battlements"))
        top = y0 + COURSE * courses
        if roof in ("cone", "pyramid"):
            self.roof(cx, cz, size, size, top, roof_height or size * 0.95, cone=(roof == "cone"))
        return top

    def columns(self, points, ybase, stacks):
        for (x, z) in points:
            for i in range(stacks):
                self.add(COLUMN, x, ybase + i * 1.0, z)
        return ybase + stacks * 1.0

    def pillar(self, x, z, ybase, blocks):
        for i in range(blocks):
            self.add(BLOCK, x, ybase + i * 1.0, z)
        return ybase + blocks * 1.0

    def plank(self, x, ybase, z, along="x"):
        self.add(PLANK, x, ybase, z, yaw=0 if along == "x" else 90)

    # ---- checks ----

    def check(self):
        """Raises ValueError when two pieces overlap or a piece is not carried: its footprint's centre must
        lie inside the box around what supports it (the ground at y = 0 or tops of pieces right below)."""
        boxes = []
        for i, p in enumerate(self.pieces):
            for b in p.boxes():
                boxes.append((i, b))
        for k, rock in enumerate(self.cliffs):
            boxes.append((-1 - k, rock))
        grid = {}
        for idx, (i, (lo, hi)) in enumerate(boxes):
            for key in _cells(lo, hi):
                grid.setdefault(key, []).append(idx)
        seen = set()
        for cell in grid.values():
            for ai in range(len(cell)):
                for bi in range(ai + 1, len(cell)):
                    a, b = cell[ai], cell[bi]
                    if (a, b) in seen or boxes[a][0] == boxes[b][0]:
                        continue
                    seen.add((a, b))
                    if _overlap(boxes[a][1], boxes[b][1]) > 1e-4:
                        def what(i):
                            if i < 0:
                                return "rock %s" % (self.cliffs[-1 - i],)
                            p = self.pieces[i]
                            return "%s at %s" % (p.kind.name, (p.x, p.y, p.z))
                        raise ValueError("%s: %s overlaps %s" % (self.name, what(boxes[a][0]), what(boxes[b][0])))
        tops = {}
        for idx, (i, (lo, hi)) in enumerate(boxes):
            tops.setdefault(round(hi[1], 4), []).append(idx)
        for i, p in enumerate(self.pieces):
            own = p.boxes()
            bottom = min(lo[1] for lo, hi in own)
            lo_x = min(lo[0] for lo, hi in own)
            hi_x = max(hi[0] for lo, hi in own)
            lo_z = min(lo[2] for lo, hi in own)
            hi_z = max(hi[2] for lo, hi in own)
            if abs(bottom) < EPS:
                continue
            cx0, cz0 = (lo_x + hi_x) / 2, (lo_z + hi_z) / 2
            if any(abs(bottom - rhi[1]) < EPS and rlo[0] - EPS <= cx0 <= rhi[0] + EPS and rlo[2] - EPS <= cz0 <= rhi[2] + EPS
                   for rlo, rhi in self.cliffs):
                continue
            base = [b for b in own if abs(b[0][1] - bottom) < EPS]
            support = None
            for idx in tops.get(round(bottom, 4), []):
                j, (olo, ohi) = boxes[idx]
                if j == i:
                    continue
                for (blo, bhi) in base:
                    ax0, ax1 = max(olo[0], blo[0]), min(ohi[0], bhi[0])
                    az0, az1 = max(olo[2], blo[2]), min(ohi[2], bhi[2])
                    if ax1 - ax0 > 0.05 and az1 - az0 > 0.05:
                        r = (ax0, ax1, az0, az1)
                        support = r if support is None else (min(support[0], ax0), max(support[1], ax1),
                                                             min(support[2], az0), max(support[3], az1))
            cxm, czm = (lo_x + hi_x) / 2, (lo_z + hi_z) / 2
            if support is None or not (support[0] - EPS <= cxm <= support[1] + EPS and
                                       support[2] - EPS <= czm <= support[3] + EPS):
                raise ValueError("%s: %s at %s is not carried" % (self.name, p.kind.name, (p.x, p.y, p.z)))

    def bounds(self):
        lo = [math.inf] * 3
        hi = [-math.inf] * 3
        for b in [b for p in self.pieces for b in p.boxes()] + self.cliffs:
            for a in range(3):
                lo[a] = min(lo[a], b[0][a])
                hi[a] = max(hi[a], b[1][a])
        return lo, hi

    def recentre(self):
        """Moves the castle so its footprint is centred on the root."""
        lo, hi = self.bounds()
        dx, dz = (lo[0] + hi[0]) / 2, (lo[2] + hi[2]) / 2
        dx, dz = round(dx * 4) / 4, round(dz * 4) / 4  # stay on the grid
        self.shift(-dx, -dz)

    def shift(self, dx, dz):
        """Moves everything by (dx, dz), which must be on the grid."""
        for p in self.pieces:
            p.x += dx
            p.z += dz
        self.cliffs = [((lo[0] + dx, lo[1], lo[2] + dz), (hi[0] + dx, hi[1], hi[2] + dz)) for lo, hi in self.cliffs]


def _cells(lo, hi):
    for x in range(math.floor(lo[0]), math.floor(hi[0] - EPS) + 1):
        for y in range(math.floor(lo[1]), math.floor(hi[1] - EPS) + 1):
            for z in range(math.floor(lo[2]), math.floor(hi[2] - EPS) + 1):
                yield (x, y, z)


def _overlap(a, b):
    v = 1.0
    for k in range(3):
        d = min(a[1][k], b[1][k]) - max(a[0][k], b[0][k])
        if d <= 0:
            return 0.0
        v *= d
    return v
