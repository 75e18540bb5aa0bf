"""The solid shape of a plan: wall runs, floor rectangles and the meshes that draw them.

Walls are 1 unit thick and stand centred on the cell edges. Consecutive wall edges on one grid
line merge into one run (one box collider). A run that meets another wall at its end reaches
half a thickness further so that corners close; a free end (a door jamb, a wall ending in a hall)
stops at the edge and shows its end face. The meshes tile their textures once every 10 units,
are cut into tiles (the renderer fogs per corner) and grouped by the renderer's batching cells,
so that each group is culled on its own.
"""
import dataclasses
import math

from plan import WALL_HEIGHT

THICK = 1.0
DOOR_WIDTH = 5.0
BATCH_CELL = 16.0   # the renderer merges static meshes in cells of this size (world units)
TILE = 10.0         # world units a texture repeat covers


@dataclasses.dataclass
class Run:
    axis: str          # "x": the run lies along x (a horizontal grid line, fixed z); "z": along z
    fixed: float       # the line's z (axis "x") or x (axis "z")
    start: float
    end: float
    faces: set         # "-" and/or "+": which sides face something walkable (lower / higher fixed)
    material: dict     # side → material name
    free_start: bool = True
    free_end: bool = True

    def box(self):
        """centre, size of the collider box, with the ends reaching into the walls they meet."""
        s = self.start - (0 if self.free_start else THICK / 2)
        e = self.end + (0 if self.free_end else THICK / 2)
        mid = (s + e) / 2
        if self.axis == "x":
            return [mid, WALL_HEIGHT / 2, self.fixed], [e - s, WALL_HEIGHT, THICK]
        return [self.fixed, WALL_HEIGHT / 2, mid], [THICK, WALL_HEIGHT, e - s]


def wall_runs(plan, exit_wall="ExitWall", wall="Wall"):
    """Every wall of the plan as merged runs."""
    door_edges = {}
    for d in plan.doors:
        door_edges[_edge_key(plan, d.cell, d.side)] = True
    mouths = {_edge_key(plan, x.cell, x.side) for x in plan.exits}
    far = {}
    for x in plan.exits:
        far[_edge_key(plan, x.cell, {"n": "s", "s": "n", "e": "w", "w": "e"}[x.side])] = x

    # Segments on each grid line: (axis, fixed) → list of (start, end, faces, material)
    lines = {}
    for cell in plan.cells():
        for side in ("s", "e"):
            _edge(plan, cell, side, lines, door_edges, mouths, far, exit_wall, wall)
    for c in range(plan.cols):      # the top row's north edges and the left column's west edges
        _edge(plan, (-1, c), "s", lines, door_edges, mouths, far, exit_wall, wall)
    for r in range(plan.rows):
        _edge(plan, (r, -1), "e", lines, door_edges, mouths, far, exit_wall, wall)

    runs = []
    for (axis, fixed), segs in lines.items():
        segs.sort(key=lambda s: s[0])
        cur = None
        for s, e, faces, mats in segs:
            if cur and abs(cur.end - s) < 1e-6 and all(cur.material.get(f, m) == m for f, m in mats.items()):
                cur.end = e
                cur.faces |= faces
                cur.material.update(mats)
            else:
                cur = Run(axis, fixed, s, e, set(faces), dict(mats))
                runs.append(cur)
    for r in runs:
        r.free_start = not _touches_other(r, r.start, runs)
        r.free_end = not _touches_other(r, r.end, runs)
    return runs


def _edge_key(plan, cell, side):
    """A cell edge named by the cell south or east of it, so both neighbours give the same key."""
    if side == "n":
        return ((cell[0] - 1, cell[1]), "s")
    if side == "w":
        return ((cell[0], cell[1] - 1), "e")
    return (cell, side)


def _edge(plan, cell, side, lines, door_edges, mouths, far, exit_wall, wall):
    other = plan.neighbour(cell, side)
    ra, rb = plan.region.get(cell), plan.region.get(other)
    if ra == rb or (ra is None and rb is None):
        return
    key = (cell, side)
    if key in mouths:
        return
    x0, z0, x1, z1 = plan.cell_bounds(cell)
    if side == "s":
        axis, fixed, s, e = "x", z0, x0, x1
    else:
        axis, fixed, s, e = "z", x1, z0, z1
    # "-" is the side of lower fixed coordinate: south of an x-run, west of a z-run.
    low, high = (other, cell) if side == "s" else (cell, other)
    faces = {f for f, c in (("-", low), ("+", high)) if plan.walkable(c)}
    mats = {f: wall for f in faces}
    if key in far:
        vest = far[key].cell
        mats = {f: (exit_wall if c == vest else wall) for f, c in (("-", low), ("+", high)) if f in faces}
    segs = lines.setdefault((axis, fixed), [])
    if key in door_edges:
        mid = (s + e) / 2
        segs.append((s, mid - DOOR_WIDTH / 2, faces, mats))
        segs.append((mid + DOOR_WIDTH / 2, e, faces, mats))
    else:
        segs.append((s, e, faces, mats))


def _touches_other(run, at, runs):
    """Whether a perpendicular wall passes through or ends at this end of the run."""
    return any(o.axis != run.axis and abs(o.fixed - at) < 1e-6 and o.start - 1e-6 <= run.fixed <= o.end + 1e-6
               for o in runs)


def rectangles(cells):
    """Covers a set of (row, col) cells with few rectangles: (r0, c0, r1, c1) inclusive."""
    remaining = set(cells)
    out = []
    for cell in sorted(cells):
        if cell not in remaining:
            continue
        r0, c0 = cell
        c1 = c0
        while (r0, c1 + 1) in remaining:
            c1 += 1
        r1 = r0
        while all((r1 + 1, c) in remaining for c in range(c0, c1 + 1)):
            r1 += 1
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                remaining.discard((r, c))
        out.append((r0, c0, r1, c1))
    return out


def rect_bounds(plan, rect):
    r0, c0, r1, c1 = rect
    x0, _, _, z1 = plan.cell_bounds((r0, c0))
    _, z0, x1, _ = plan.cell_bounds((r1, c1))
    return x0, z0, x1, z1


class MeshSet:
    """Faces gathered per material and batching cell, written as mesh files of the level."""

    def __init__(self):
        self.meshes = {}

    def _mesh(self, material, cx, cz):
        return self.meshes.setdefault((material, cx, cz), {"positions": [], "uvs": [], "indices": []})

    def _face(self, material, corners, uvs):
        centre = [sum(p[i] for p in corners) / 4 for i in range(3)]
        m = self._mesh(material, math.floor(centre[0] / BATCH_CELL), math.floor(centre[2] / BATCH_CELL))
        base = len(m["positions"]) // 3
        for p, uv in zip(corners, uvs):
            m["positions"] += [round(v, 4) for v in p]
            m["uvs"] += [round(v, 4) for v in uv]
        m["indices"] += [base + i for i in (0, 1, 2, 0, 2, 3)]

    def vertical(self, material, a, b, y0, y1, normal):
        """A wall face from a to b (x, z points) seen from the side `normal` points to."""
        # Seen from the front, the viewer's right is (-nz, nx): order the ends left to right.
        right = (-normal[1], normal[0])
        if (b[0] - a[0]) * right[0] + (b[1] - a[1]) * right[1] < 0:
            a, b = b, a
        length = math.dist(a, b)
        for s, e in _split(0, length, BATCH_CELL, a, b):
            p = (a[0] + (b[0] - a[0]) * s / length, a[1] + (b[1] - a[1]) * s / length)
            q = (a[0] + (b[0] - a[0]) * e / length, a[1] + (b[1] - a[1]) * e / length)
            u0 = (p[0] * right[0] + p[1] * right[1]) / TILE
            u1 = (q[0] * right[0] + q[1] * right[1]) / TILE
            corners = [(p[0], y0, p[1]), (p[0], y1, p[1]), (q[0], y1, q[1]), (q[0], y0, q[1])]
            self._face(material, corners, [(u0, y0 / TILE), (u0, y1 / TILE), (u1, y1 / TILE), (u1, y0 / TILE)])

    def horizontal(self, material, x0, z0, x1, z1, y, up):
        for xs, xe in _cuts(x0, x1):
            for zs, ze in _cuts(z0, z1):
                if up:   # seen from above, top of the view towards +z
                    corners = [(xs, y, zs), (xs, y, ze), (xe, y, ze), (xe, y, zs)]
                    uvs = [(xs, zs), (xs, ze), (xe, ze), (xe, zs)]
                else:    # seen from below
                    corners = [(xs, y, ze), (xs, y, zs), (xe, y, zs), (xe, y, ze)]
                    uvs = [(xs, -ze), (xs, -zs), (xe, -zs), (xe, -ze)]
                self._face(material, corners, [(u / TILE, v / TILE) for u, v in uvs])

    def add_run(self, run):
        """The visible faces of a wall run: its long sides that face a room or hall, its free ends."""
        s = run.start - (0 if run.free_start else THICK / 2)
        e = run.end + (0 if run.free_end else THICK / 2)
        h = THICK / 2
        for side in sorted(run.faces):
            sign = -1 if side == "-" else 1
            off = run.fixed + sign * h
            if run.axis == "x":
                self.vertical(run.material[side], (s, off), (e, off), 0, WALL_HEIGHT, (0, sign))
            else:
                self.vertical(run.material[side], (off, s), (off, e), 0, WALL_HEIGHT, (sign, 0))
        mat = run.material[min(run.material)]
        for at, free, sign in ((run.start, run.free_start, -1), (run.end, run.free_end, 1)):
            if not free:
                continue
            if run.axis == "x":
                self.vertical(mat, (at, run.fixed - h), (at, run.fixed + h), 0, WALL_HEIGHT, (sign, 0))
            else:
                self.vertical(mat, (run.fixed - h, at), (run.fixed + h, at), 0, WALL_HEIGHT, (0, sign))


def _cuts(a, b):
    """[a, b] cut at the batching cell lines and into pieces of a tile at most: the renderer
    computes fog per corner, which wants corners no more than a tile apart."""
    points = {a, b}
    for step in (BATCH_CELL, TILE):
        k = math.floor(a / step) + 1
        while k * step < b - 1e-6:
            points.add(k * step)
            k += 1
    edges = sorted(points)
    return [(s, e) for s, e in zip(edges, edges[1:]) if e - s > 1e-6]


def _split(s, e, cell, a, b):
    """A face's length cut where it crosses batching cell lines (it runs along x or z)."""
    along_x = abs(b[0] - a[0]) > abs(b[1] - a[1])
    lo, hi = (a[0], b[0]) if along_x else (a[1], b[1])
    flip = hi < lo
    lo, hi = min(lo, hi), max(lo, hi)
    pieces = []
    for ps, pe in _cuts(lo, hi):
        if flip:
            pieces.append((hi - pe, hi - ps))
        else:
            pieces.append((ps - lo, pe - lo))
    return sorted(pieces)
