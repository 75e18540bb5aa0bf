"""Textures of the school's surfaces: walls, floors, ceilings, doors, signs, boards and the sky.

Wall, floor and ceiling tile: their joints sit on the edges and their grain wraps around. Doors are
drawn as the whole face of one door leaf (128 x 256) or of a pair of swinging doors (256 x 256).
"""
import math

from catalog import add
from paper import CHALK, INK, PAPER, Sheet, darker, ellipse_points, finished, lighter, mix

WALL_PAINT = (226, 212, 168)
WALL_BAND = (84, 128, 112)
FLOOR_A = (196, 194, 184)
FLOOR_B = (120, 132, 150)
WOOD = (150, 100, 60)
SIGN_RED = (196, 40, 40)


def texture(w, h, name, draw, background, opaque=True):
    s = Sheet(w, h, name, background=background)
    draw(s)
    return finished(s, opaque=opaque)


# ---------------------------------------------------------------- walls, floor, ceiling

def block_rows(s, y0, y1, rows, per_row, color, mortar):
    """Painted cinder blocks in a running bond; joints fall on the left and right edges."""
    h = (y1 - y0) / rows
    bw = s.w / per_row
    for r in range(rows):
        top = y0 + r * h
        offset = bw / 2 if r % 2 else 0
        for k in range(-1, per_row + 1):
            x = k * bw + offset
            shade = 0.96 + 0.08 * s.rng.random()
            s.rect(x + 1.5, top + 1.5, x + bw - 1.5, top + h - 1.5, tuple(int(c * shade) for c in color),
                   outline=None, wobble=0.5)
        s.stroke([(0, top), (s.w, top)], mortar, width=1.6, opacity=0.6)
        for k in range(per_row + 1):
            x = k * bw + offset
            s.stroke([(x, top), (x, top + h)], mortar, width=1.6, opacity=0.6)


def wall(s, band=WALL_BAND, paint=WALL_PAINT):
    block_rows(s, 0, 168, 6, 4, paint, darker(paint, 0.7))
    s.rect(-4, 168, s.w + 4, 178, SIGN_RED, outline=None, wobble=0.6)
    block_rows(s, 178, 256, 3, 4, band, darker(band, 0.6))
    s.scribble(0, 236, s.w, 256, darker(band, 0.5), spacing=5, opacity=0.25)


def floor(s, a=FLOOR_A, b=FLOOR_B, n=4):
    t = s.w / n
    for i in range(n):
        for j in range(n):
            c = a if (i + j) % 2 == 0 else b
            s.rect(i * t + 1, j * t + 1, (i + 1) * t - 1, (j + 1) * t - 1, c, outline=None, wobble=0.4)
    for k in range(n + 1):
        s.stroke([(k * t, 0), (k * t, s.h)], darker(a, 0.55), width=1.2, opacity=0.5)
        s.stroke([(0, k * t), (s.w, k * t)], darker(a, 0.55), width=1.2, opacity=0.5)
    for _ in range(7):
        x, y = s.rng.uniform(20, s.w - 40), s.rng.uniform(20, s.h - 20)
        s.stroke([(x, y), (x + s.rng.uniform(10, 30), y + s.rng.uniform(-6, 6))], (70, 66, 60), width=1.2, opacity=0.35)


def ceiling(s):
    t = s.w / 2
    for i in range(2):
        for j in range(2):
            s.rect(i * t + 2, j * t + 2, (i + 1) * t - 2, (j + 1) * t - 2, (226, 224, 212), outline=None)
            for _ in range(60):
                s.dot(i * t + s.rng.uniform(6, t - 6), j * t + s.rng.uniform(6, t - 6), 0.8, (150, 146, 136))
    for k in range(3):
        s.stroke([(k * t, 0), (k * t, s.h)], (140, 140, 146), width=2.4)
        s.stroke([(0, k * t), (s.w, k * t)], (140, 140, 146), width=2.4)
    s.rect(30, 40, 44, 56, (186, 170, 120, 120), outline=None)   # a water stain


# ---------------------------------------------------------------- doors

def door_leaf(s, x0, x1, color, window=True, plate=None, handle_side=1, push_bar=False):
    s.rect(x0, 8, x1, 256, color, shade=0.3, width=1.8)
    s.rect(x0 + 10, 150, x1 - 10, 238, darker(color, 0.9), width=1.2)
    if window:
        s.rect(x0 + 26, 34, x1 - 26, 112, (48, 64, 84), width=1.6)
        s.stroke([(x0 + 32, 100), (x1 - 40, 44)], (150, 176, 196), width=2.0, opacity=0.6)
        s.stroke([(x0 + 44, 104), (x1 - 30, 58)], (150, 176, 196), width=1.2, opacity=0.4)
    if plate:
        s.rect(x0 + 20, 118, x1 - 20, 140, (236, 230, 210), width=1.2)
        s.fit_text(plate, (x0 + x1) / 2, 129, x1 - x0 - 46, 13, font="sans")
    hx = x1 - 16 if handle_side > 0 else x0 + 16
    if push_bar:
        s.rrect(x0 + 16, 150, x1 - 16, 160, 4, (190, 194, 200), width=1.2)
    else:
        s.ellipse(hx, 160, 6, 6, (214, 180, 80), shade=0.4, width=1.2)
        s.rect(hx - 3, 168, hx + 3, 178, darker((214, 180, 80)), width=0.8)
    s.rect(x0 + 4, 240, x1 - 4, 254, (176, 176, 182), width=1.0)


def frame(s, x0, x1):
    s.rect(x0, 0, x1, 8, darker(WOOD, 0.7), width=1.2)
    s.rect(x0, 0, x0 + 6, 256, darker(WOOD, 0.7), width=1.2)
    s.rect(x1 - 6, 0, x1, 256, darker(WOOD, 0.7), width=1.2)


def open_doorway(s, x0, x1, leaf_color, leaf_side=1):
    """The doorway left clear, so that the room behind it shows (its material cuts the hole out),
    and the door leaf swung in, seen nearly edge-on."""
    s.clear(x0, 8, x1, 256)
    if leaf_side > 0:
        s.shape([(x1 - 6, 8), (x1 - 30, 26), (x1 - 30, 238), (x1 - 6, 256)], leaf_color, shade=0.5, width=1.4)
    else:
        s.shape([(x0 + 6, 8), (x0 + 30, 26), (x0 + 30, 238), (x0 + 6, 256)], leaf_color, shade=0.5, width=1.4)


def padlock(s, cx, cy, color=(200, 40, 40), size=1.0):
    s.arc(cx, cy - 8 * size, 10 * size, 12 * size, 180, 360, (170, 170, 180), width=4 * size)
    s.rrect(cx - 14 * size, cy - 8 * size, cx + 14 * size, cy + 14 * size, 4, color, shade=0.4, width=1.4)
    s.dot(cx, cy + 2 * size, 3 * size, INK)


def classroom_door(state, inside, plate=None, color=WOOD):
    def draw(s):
        s.fill_all(WALL_PAINT)
        if state == "open":
            open_doorway(s, 6, 122, color, leaf_side=-1 if inside else 1)
        else:
            door_leaf(s, 6, 122, color, plate=None if inside else plate, handle_side=-1 if inside else 1, push_bar=inside)
        frame(s, 0, 128)
        if state == "locked":
            padlock(s, 30 if inside else 98, 184)
            s.rect(26, 204, 102, 224, (246, 240, 210), width=1.2)
            s.text("LOCKED", 64, 214, 13, SIGN_RED, font="sans")
    return draw


def swinging_doors(state):
    def draw(s):
        s.fill_all(WALL_PAINT)
        if state == "open":
            open_doorway(s, 10, 246, (190, 80, 60), leaf_side=1)
            s.shape([(16, 8), (40, 26), (40, 238), (16, 256)], (190, 80, 60), shade=0.5, width=1.4)
        else:
            for x0, x1 in ((10, 128), (128, 246)):
                s.rect(x0, 8, x1, 256, (190, 80, 60), shade=0.3, width=1.8)
                cx = (x0 + x1) / 2
                s.ellipse(cx, 70, 26, 26, (48, 64, 84), width=2.0)
                s.stroke([(cx - 14, 80), (cx + 8, 56)], (150, 176, 196), width=2.0, opacity=0.6)
                s.rect(cx - 30, 140, cx + 30, 176, (196, 198, 204), width=1.2)
                s.rect(x0 + 4, 238, x1 - 4, 254, (176, 176, 182), width=1.0)
        s.rect(0, 0, 256, 8, darker(WOOD, 0.7), width=1.2)
        s.rect(0, 0, 10, 256, darker(WOOD, 0.7), width=1.2)
        s.rect(246, 0, 256, 256, darker(WOOD, 0.7), width=1.2)
        if state == "locked":
            s.rrect(92, 146, 164, 170, 6, (246, 204, 40), shade=0.4, width=1.8)   # the yellow lock bar
            padlock(s, 128, 186, color=(246, 204, 40), size=1.3)
    return draw


def exit_wall(s):
    wall(s)
    s.rect(40, 60, 216, 256, (90, 96, 110), width=2.0)
    for x0 in (48, 130):
        s.rect(x0, 68, x0 + 78, 250, (170, 176, 186), shade=0.3, width=1.4)
        s.rect(x0 + 10, 150, x0 + 68, 162, (210, 60, 50), width=1.0)
    exit_sign(s, 128, 30, 1.0)


def exit_sign(s, cx, cy, k):
    s.rect(cx - 46 * k, cy - 18 * k, cx + 46 * k, cy + 18 * k, (40, 20, 20), width=1.6)
    s.text("EXIT", cx, cy, 26 * k, (255, 70, 50), font="sans")


def entrance_wall(s):
    """The shutter that closes an entrance until the finale: corrugated metal with hazard stripes."""
    for k in range(16):
        s.rect(k * 16, 0, k * 16 + 16, 256, (150 + (k % 2) * 14, 156 + (k % 2) * 14, 166 + (k % 2) * 10),
               outline=None, wobble=0.3)
        s.stroke([(k * 16, 0), (k * 16, 256)], (90, 94, 104), width=1.4, opacity=0.7)
    for k in range(-2, 12):
        x = k * 32
        s.shape([(x, 200), (x + 16, 200), (x + 46, 256), (x + 30, 256)], (236, 190, 40), outline=None)
    s.rect(0, 196, 256, 202, INK, outline=None)


def entrance_map(s):
    """The school plan scrawled on the lowered entrance: hallways, rooms and the exits ringed in red."""
    s.fill_all(PAPER)
    s.scribble(0, 0, 256, 256, (210, 196, 160), spacing=6, opacity=0.3)
    halls = [(40, 60, 216, 80), (40, 176, 216, 196), (40, 60, 60, 196), (196, 60, 216, 196), (118, 60, 138, 196)]
    for x0, y0, x1, y1 in halls:
        s.rect(x0, y0, x1, y1, (200, 214, 226), width=1.4)
    for x0, y0 in ((66, 88), (144, 88), (66, 136), (144, 136)):
        s.rect(x0, y0, x0 + 46, y0 + 34, (230, 200, 170), width=1.2)
    for cx, cy in ((50, 40), (206, 40), (50, 216), (206, 216)):
        s.ellipse(cx, cy, 16, 12, (0, 0, 0, 0), outline=SIGN_RED, width=2.6)
        s.text("EXIT", cx, cy, 9, SIGN_RED, font="sans")
    s.text("GET OUT!", 128, 236, 22, SIGN_RED, tilt=-4)
    s.text("you are here", 128, 112, 10, INK)
    s.dot(128, 124, 4, SIGN_RED)


# ---------------------------------------------------------------- signs, boards, windows, sky

def plate_sign(text, color=(236, 230, 210), ink=INK, font="sans"):
    def draw(s):
        s.fill_all(darker(WOOD, 0.7))
        s.rrect(4, 4, s.w - 4, s.h - 4, 6, color, shade=0.15, width=1.6)
        s.fit_text(text, s.w / 2, s.h / 2, s.w - 20, s.h * 0.45, color=ink, font=font)
    return draw


def poster(title, lines, color):
    def draw(s):
        s.fill_all(color)
        s.rect(6, 6, s.w - 6, s.h - 6, lighter(color, 0.5), width=1.4)
        s.fit_text(title, s.w / 2, 30, s.w - 24, 22, color=SIGN_RED)
        for i, line in enumerate(lines):
            s.fit_text(line, s.w / 2, 66 + i * 22, s.w - 24, 15)
        for x, y in ((10, 10), (s.w - 10, 10)):
            s.dot(x, y, 3, (200, 60, 60))
    return draw


def blackboard(s):
    s.fill_all(darker(WOOD, 0.8))
    s.rect(6, 6, 250, 114, (40, 62, 52), width=1.8)
    s.scribble(10, 10, 246, 110, (90, 110, 100), spacing=7, opacity=0.18)
    s.text("2 + 2 = ?", 70, 30, 18, CHALK)
    s.text("7 x 6 = 42", 76, 58, 16, CHALK)
    s.text("Mr. Velko", 186, 28, 16, (240, 220, 150))
    s.text("NO TALKING", 176, 62, 15, (240, 170, 170))
    s.text("collect your notebooks", 128, 92, 14, CHALK)
    s.rect(20, 114, 236, 122, darker(WOOD, 0.6), width=1.2)
    s.rect(60, 111, 76, 115, CHALK, outline=None)


def window(s):
    s.fill_all(WALL_PAINT)
    s.rect(8, 8, 120, 120, (220, 220, 214), width=1.8)
    s.rect(16, 16, 112, 112, (30, 40, 76), outline=None)
    s.ellipse(88, 38, 10, 10, (246, 240, 200), outline=None)
    s.ellipse(92, 35, 8, 8, (30, 40, 76), outline=None)
    for _ in range(14):
        s.dot(s.rng.uniform(20, 108), s.rng.uniform(20, 100), 0.8, (220, 220, 240))
    s.shape([(16, 112), (16, 86), (40, 80), (58, 92), (80, 78), (112, 90), (112, 112)], (16, 20, 30), outline=None)
    s.stroke([(64, 16), (64, 112)], (220, 220, 214), width=4)
    s.stroke([(16, 64), (112, 64)], (220, 220, 214), width=4)
    s.stroke([(24, 56), (52, 24)], (200, 210, 240), width=1.4, opacity=0.35)


def sky(s):
    top, mid, low = (36, 24, 62), (118, 60, 92), (226, 130, 70)
    for i in range(64):
        y = i * 4
        t = i / 63
        c = mix(top, mid, t / 0.6) if t < 0.6 else mix(mid, low, (t - 0.6) / 0.4)
        s.rect(-4, y, 260, y + 5, c, outline=None, wobble=0.8)
    for _ in range(5):
        cx, cy = s.rng.uniform(20, 236), s.rng.uniform(90, 200)
        for k in range(4):
            s.ellipse(cx + k * 12 - 18, cy + (k % 2) * 4, 16, 8, (70, 40, 80, 150), outline=None)
    for _ in range(30):
        s.dot(s.rng.uniform(0, 256), s.rng.uniform(0, 100), 0.9, (240, 230, 250))


def hospital_wall(s):
    s.fill_all((206, 224, 214))
    for k in range(5):
        s.stroke([(0, 40 + k * 48), (256, 40 + k * 48)], (170, 196, 186), width=1.2, opacity=0.5)
    s.rect(-4, 170, 260, 180, (96, 150, 140), outline=None)


def door_wiring(component, state, inside, whose="classroom doors"):
    """Doors have no locked face of their own: the locked pictures are for a scene that swaps them in."""
    field = ("closed" if state == "locked" else state) + ("" if inside else "Outside")
    whose = "every door (the room side)" if inside else whose
    note = ", the locked look to swap in while `DoorLocked`" if state == "locked" else ""
    return f"`{component}.{field}` of {whose}{note}"


def register():
    add("Textures/Wall.png", "School hallway and classroom wall: painted blocks over a green band", "`MeshRenderer` of the walls",
        lambda: texture(256, 256, "wall", wall, WALL_PAINT))
    add("Textures/Floor.png", "Hallway floor tiles, 4 x 4 checks with scuffs", "`MeshRenderer` of the floors",
        lambda: texture(256, 256, "floor", floor, FLOOR_A))
    add("Textures/Ceiling.png", "Ceiling tiles, 2 x 2 acoustic panels", "`MeshRenderer` of the ceilings",
        lambda: texture(128, 128, "ceiling", ceiling, (226, 224, 212)))
    for state in ("closed", "open", "locked"):
        cap = state.capitalize()
        for inside in (False, True):
            side = "Inside" if inside else "Outside"
            add(f"Textures/Doors/Classroom_{side}_{cap}.png", f"Classroom door, {side.lower()} face, {state}",
                door_wiring("DoorScript", state, inside),
                lambda st=state, i=inside: texture(128, 256, f"classdoor{st}{i}", classroom_door(st, i), WALL_PAINT,
                                                   opaque=st != "open"))
        add(f"Textures/Doors/Swinging_{cap}.png", f"Swinging double doors, {state}" +
            (" with the yellow door lock" if state == "locked" else ""),
            f"`SwingingDoorScript.{state}` and `SwingingDoorScript.{state}Outside`",
            lambda st=state: texture(256, 256, f"swingdoor{st}", swinging_doors(st), WALL_PAINT, opaque=st != "open"))
    for kind, plate, color in (("Faculty", "FACULTY ONLY", (110, 70, 50)), ("Office", "PRINCIPAL'S OFFICE", (70, 60, 90))):
        for state in ("closed", "open", "locked"):
            cap = state.capitalize()
            add(f"Textures/Doors/{kind}_{cap}.png", f"{plate.title()} door, hallway face, {state}",
                door_wiring("DoorScript", state, False, f"the {kind.lower()} door"),
                lambda st=state, p=plate, c=color, k=kind: texture(128, 256, f"{k}{st}", classroom_door(st, False, p, c),
                                                                   WALL_PAINT, opaque=st != "open"))
    add("Textures/ExitWall.png", "Exit: double doors under a red EXIT sign", "on the exit walls",
        lambda: texture(256, 256, "exitwall", exit_wall, WALL_PAINT))
    add("Textures/EntranceWall.png", "Entrance shutter: corrugated metal with hazard stripes", "`EntranceScript.wall` renderer",
        lambda: texture(256, 256, "entrancewall", entrance_wall, (150, 156, 166)))
    add("Textures/EntranceMap.png", "The school plan with the exits ringed, scrawled on paper", "`EntranceScript.map`",
        lambda: texture(256, 256, "entrancemap", entrance_map, PAPER))
    add("Textures/Signs/PrincipalsOffice.png", "Door sign \"PRINCIPAL'S OFFICE\"", "over the office door",
        lambda: texture(256, 64, "signoffice", plate_sign("PRINCIPAL'S OFFICE"), PAPER))
    add("Textures/Signs/FacultyOnly.png", "Door sign \"FACULTY ONLY\"", "over faculty doors",
        lambda: texture(256, 64, "signfaculty", plate_sign("FACULTY ONLY", (196, 40, 40), (250, 240, 220)), PAPER))
    for room in range(101, 109):
        add(f"Textures/Signs/Room{room}.png", f"Classroom number plate {room}", "beside a classroom door",
            lambda r=room: texture(128, 64, f"room{r}", plate_sign(str(r), font="serif"), PAPER))
    add("Textures/Signs/NoRunning.png", "Poster: NO RUNNING IN THE HALLS", "on hallway walls",
        lambda: texture(128, 128, "posterrun", poster("NO RUNNING", ["in the halls", "- the Principal"], (250, 236, 170)), PAPER))
    add("Textures/Signs/ReadBooks.png", "Poster: collect all your ZudavBooks", "on hallway walls",
        lambda: texture(128, 128, "posterbooks", poster("ZudavBooks", ["find them all", "Mr. Velko is", "watching"], (200, 226, 246)), PAPER))
    add("Textures/Blackboard.png", "Blackboard with chalk sums and Velko's name", "on classroom walls",
        lambda: texture(256, 128, "blackboard", blackboard, darker(WOOD, 0.8)))
    add("Textures/Window.png", "Window onto the night, with a crescent moon", "quads on outer walls",
        lambda: texture(128, 128, "window", window, WALL_PAINT))
    add("Textures/Sky.png", "Dusk sky with dark clouds", "texture of `Materials/Sky.json`",
        lambda: texture(256, 256, "sky", sky, (36, 24, 62)))
    add("Textures/HospitalWall.png", "Pale green hospital wall", "in \"ArabaKazasıNormal\" and \"ArabaKazasıKötüSon\"",
        lambda: texture(256, 256, "hospitalwall", hospital_wall, (206, 224, 214)))
    add("Textures/HospitalFloor.png", "Hospital floor, pale green and white tiles", "in the hospital scenes",
        lambda: texture(256, 256, "hospitalfloor", lambda s: floor(s, (236, 240, 236), (176, 206, 196), 8), (236, 240, 236)))


register()
