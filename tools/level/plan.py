"""Reading a level plan (School.plan): the cell map and the lists of places.

The map is a grid of 10 x 10 unit cells. Every cell belongs to a region: the hallways (one region
for all of them), one region per room letter, one per exit vestibule; solid cells belong to none.
Walls stand on the edges between cells of different regions, except where the plan opens them:
classroom doors, the mouth of each exit. Swinging doors stand inside the hallway region.
"""
import dataclasses
import pathlib

CELL = 10.0
WALL_HEIGHT = 10.0

HALL = "."
SWING_NORTH, SWING_WEST = "=", "|"
EXIT = "E"
SOLID = "#"
DOOR_GLYPHS = {"^": "n", "v": "s", "<": "w", ">": "e"}
HALL_GLYPHS = {HALL, SWING_NORTH, SWING_WEST}

# Row and column steps of each direction, and the yaw (degrees) of looking that way.
STEP = {"n": (-1, 0), "s": (1, 0), "w": (0, -1), "e": (0, 1)}
YAW = {"n": 0.0, "e": 90.0, "s": 180.0, "w": 270.0}
OPPOSITE = {"n": "s", "s": "n", "e": "w", "w": "e"}

FACULTY_ROOMS = {"f", "g"}
OFFICE_ROOM = "p"
CLOSET_ROOM = "k"


@dataclasses.dataclass
class Door:
    room: str
    cell: tuple      # the room cell
    side: str        # the edge of that cell the door stands on


@dataclasses.dataclass
class SwingingDoor:
    cell: tuple
    side: str        # "n" or "w"


@dataclasses.dataclass
class Exit:
    cell: tuple      # the vestibule
    side: str        # the edge that opens onto the hallway


class Plan:
    def __init__(self, path):
        self.path = pathlib.Path(path)
        self.sections = {}
        section = None
        for raw in self.path.read_text(encoding="utf-8").splitlines():
            line = raw.rstrip()
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
                self.sections[section] = []
            elif section == "map":
                if not line:
                    section = None   # the map ends at its first empty line
                else:
                    self.sections[section].append(line)
            elif section and line and not line.lstrip().startswith("#"):
                self.sections[section].append(line.split("#")[0].split())
        self.grid = self.sections.pop("map")
        self.rows, self.cols = len(self.grid), len(self.grid[0])
        if any(len(r) != self.cols for r in self.grid):
            raise ValueError(f"{self.path}: every map row must be {self.cols} cells wide")
        self.region = {}
        self.doors, self.swinging, self.exits = [], [], []
        self._classify()

    # --- cells -----------------------------------------------------------------------------

    def glyph(self, cell):
        r, c = cell
        if 0 <= r < self.rows and 0 <= c < self.cols:
            return self.grid[r][c]
        return SOLID

    def cells(self):
        for r in range(self.rows):
            for c in range(self.cols):
                yield (r, c)

    @staticmethod
    def neighbour(cell, side):
        dr, dc = STEP[side]
        return (cell[0] + dr, cell[1] + dc)

    def _classify(self):
        doors = []
        for cell in self.cells():
            g = self.glyph(cell)
            if g in HALL_GLYPHS:
                self.region[cell] = "hall"
                if g != HALL:
                    self.swinging.append(SwingingDoor(cell, "n" if g == SWING_NORTH else "w"))
            elif g == EXIT:
                self.region[cell] = f"exit{len(self.exits)}"
                opens = [s for s in STEP if self.glyph(self.neighbour(cell, s)) in HALL_GLYPHS]
                if len(opens) != 1:
                    raise ValueError(f"{self.path}: exit at {cell} must touch exactly one hallway cell")
                self.exits.append(Exit(cell, opens[0]))
            elif g in DOOR_GLYPHS:
                doors.append((cell, DOOR_GLYPHS[g]))
            elif g.islower():
                self.region[cell] = g
            elif g != SOLID:
                raise ValueError(f"{self.path}: unknown map glyph {g!r} at {cell}")
        for cell, side in doors:
            rooms = {self.region.get(self.neighbour(cell, s)) for s in STEP if s != side}
            rooms = {r for r in rooms if r and r != "hall" and not r.startswith("exit")}
            if len(rooms) != 1:
                raise ValueError(f"{self.path}: door at {cell} must stand in exactly one room, not {rooms}")
            room = rooms.pop()
            self.region[cell] = room
            if self.region.get(self.neighbour(cell, side)) != "hall":
                raise ValueError(f"{self.path}: door at {cell} must open onto a hallway")
            self.doors.append(Door(room, cell, side))
        for sd in self.swinging:
            if self.region.get(self.neighbour(sd.cell, sd.side)) != "hall":
                raise ValueError(f"{self.path}: swinging door at {sd.cell} must stand between hallway cells")

    def rooms(self):
        """Room letter → its cells, in reading order."""
        out = {}
        for cell in self.cells():
            reg = self.region.get(cell)
            if reg and reg != "hall" and not reg.startswith("exit"):
                out.setdefault(reg, []).append(cell)
        return out

    def room_kind(self, room):
        if room in FACULTY_ROOMS:
            return "faculty"
        if room == OFFICE_ROOM:
            return "office"
        if room == CLOSET_ROOM:
            return "closet"
        return "classroom"

    def walkable(self, cell):
        return cell in self.region

    # --- world coordinates -----------------------------------------------------------------

    def world(self, row, col, y=0.0):
        """The world point of a plan position (cell centres at whole numbers)."""
        x = (col + 0.5 - self.cols / 2) * CELL
        z = (self.rows / 2 - row - 0.5) * CELL
        return [x, y, z]

    def cell_of(self, row, col):
        return (int(round(row)), int(round(col)))

    def cell_bounds(self, cell):
        """x0, z0, x1, z1 of a cell."""
        r, c = cell
        x0 = (c - self.cols / 2) * CELL
        z1 = (self.rows / 2 - r) * CELL
        return x0, z1 - CELL, x0 + CELL, z1

    def edge_midpoint(self, cell, side):
        x0, z0, x1, z1 = self.cell_bounds(cell)
        return {"n": ((x0 + x1) / 2, z1), "s": ((x0 + x1) / 2, z0),
                "w": (x0, (z0 + z1) / 2), "e": (x1, (z0 + z1) / 2)}[side]

    # --- lists -----------------------------------------------------------------------------

    def list(self, name):
        return self.sections.get(name, [])
