"""First Prize, the hugging robot, seen from sixteen directions.

The robot is a small model of boxes and prisms, drawn by the painter's method from each view and
finished with the same paper fills and crayon outlines as the other characters. View i looks at the
robot from the angle i x 22.5 degrees, measured in the robot's own frame from its right side (+x)
towards its front (+z): view 0 shows its right side, 4 its front, 8 its left side, 12 its back.
That is the order in which the sprite component indexes its sixteen pictures.
"""
import math

import numpy as np

from catalog import add
from paper import INK, Sheet, darker, finished, lighter

VIEWS = 16
ELEVATION = math.radians(12)   # the player's eye is a little above the robot's middle

TEAL = (62, 150, 152)
GOLD = (226, 178, 52)
PADDING = (236, 150, 150)
STEEL = (150, 156, 168)
SCREEN = (34, 44, 52)
GLOW = (120, 240, 230)


def box(cx, cy, cz, sx, sy, sz, color):
    """Axis-aligned box given by its centre and full sizes; returns its six faces (points, normal)."""
    hx, hy, hz = sx / 2, sy / 2, sz / 2
    c = np.array([cx, cy, cz], float)
    faces = []
    for axis in range(3):
        for sign in (-1, 1):
            n = np.zeros(3)
            n[axis] = sign
            u, v = [a for a in range(3) if a != axis]
            h = np.array([hx, hy, hz])
            corners = []
            for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = c.copy()
                p[axis] += sign * h[axis]
                p[u] += du * h[u]
                p[v] += dv * h[v]
                corners.append(p)
            faces.append((corners, n, color))
    return faces


def prism(cx, cy, cz, r, length, axis, color, sides=10, cap=None):
    """A cylinder approximated by a prism along `axis` (0 = x, 2 = z); caps may take their own colour."""
    c = np.array([cx, cy, cz], float)
    u, v = [a for a in range(3) if a != axis]
    ring = []
    for i in range(sides):
        a = 2 * math.pi * i / sides
        p = np.zeros(3)
        p[u], p[v] = r * math.cos(a), r * math.sin(a)
        ring.append(p)
    faces = []
    for i in range(sides):
        p0, p1 = ring[i], ring[(i + 1) % sides]
        quad = []
        for p, s in ((p0, -1), (p1, -1), (p1, 1), (p0, 1)):
            q = c + p
            q[axis] += s * length / 2
            quad.append(q)
        n = (p0 + p1) / 2
        faces.append((quad, n / np.linalg.norm(n), color))
    for s in (-1, 1):
        pts = []
        for p in ring:
            q = c + p
            q[axis] += s * length / 2
            pts.append(q)
        n = np.zeros(3)
        n[axis] = s
        faces.append((pts, n, cap or color))
    return faces


def model():
    """First Prize, in sheet pixels: floor at y = 0, facing +z, about 190 pixels tall."""
    f = []
    f += box(0, 14, 0, 96, 16, 70, STEEL)                       # wheel base
    for x in (-52, 52):
        f += prism(x, 14, 12, 14, 12, 0, (50, 50, 56), cap=(110, 110, 120))
        f += prism(x, 14, -20, 14, 12, 0, (50, 50, 56), cap=(110, 110, 120))
    f += box(0, 30, 0, 30, 16, 30, STEEL)                        # neck of the base
    f += box(0, 82, 0, 84, 88, 56, TEAL)                         # torso
    f += prism(0, 96, 30, 17, 4, 2, GOLD, sides=14, cap=GOLD)    # prize rosette on the chest
    f += box(-8, 66, 30, 8, 26, 2, (196, 52, 60))                # its ribbon tails
    f += box(8, 66, 30, 8, 26, 2, (52, 92, 196))
    f += box(0, 84, -30, 40, 30, 2, STEEL)                       # speaker plate on the back
    f += prism(0, 84, -38, 4, 14, 2, (120, 120, 130))            # wind-up key on the back
    f += box(0, 84, -46, 30, 12, 3, GOLD)
    f += box(0, 142, 0, 60, 40, 46, lighter(TEAL, 0.2))          # head
    f += box(0, 142, 23.5, 48, 28, 2, SCREEN)                    # face screen
    for x in (-11, 11):
        f += box(x, 148, 25, 8, 8, 1.5, GLOW)                    # eyes
    f += box(0, 134, 25, 18, 4, 1.5, GLOW)                       # smile
    f += box(-4, 136, 25, 4, 4, 1.5, GLOW)
    f += box(0, 172, 0, 4, 20, 4, STEEL)
    f += box(0, 186, 0, 12, 12, 12, (220, 60, 60))               # antenna bulb
    for sx in (-1, 1):                                           # arms spread wide for a hug
        f += box(sx * 50, 108, 0, 18, 20, 20, TEAL)              # shoulder
        f += box(sx * 72, 112, 18, 28, 16, 40, PADDING)          # upper arm, out and forward
        f += box(sx * 74, 112, 46, 18, 16, 22, PADDING)          # elbow
        f += box(sx * 56, 112, 60, 34, 16, 14, PADDING)          # forearm curling inwards
        f += box(sx * 36, 112, 62, 14, 26, 18, lighter(PADDING, 0.3))   # padded mitten
    return f


def view(index):
    theta = math.radians(index * 360 / VIEWS)
    d = np.array([math.cos(theta) * math.cos(ELEVATION), math.sin(ELEVATION), math.sin(theta) * math.cos(ELEVATION)])
    forward = -d
    right = np.cross([0, 1, 0], forward)
    right /= np.linalg.norm(right)
    up = np.cross(forward, right)
    light = np.array([-0.4, 0.8, 0.45])
    light /= np.linalg.norm(light)
    s = Sheet(256, 256, f"firstprize{index}")
    faces = [(pts, n, col) for pts, n, col in model() if np.dot(n, d) > 1e-3]
    # Painter's order by horizontal depth: with the camera's height in it, a thin plate on a face
    # (the screen, the rosette) could sort behind the face it sits on.
    flat = np.array([d[0], 0.0, d[2]])
    faces.sort(key=lambda f: np.mean([np.dot(p, flat) + 0.01 * p[1] for p in f[0]]))
    for pts, n, col in faces:
        screen = [(128 + float(np.dot(p, right)), 250 - float(np.dot(p, up)) + 10) for p in pts]
        bright = 0.62 + 0.45 * max(0.0, float(np.dot(n, light)))
        fill = tuple(min(255, int(c * bright)) for c in col)
        glow = col == GLOW
        s.shape(screen, fill, outline=None if glow else INK, width=1.1, wobble=0.25, grain=0.02 if glow else None)
    return finished(s)


def register():
    names = {0: "right side", 4: "front", 8: "left side", 12: "back"}
    for i in range(VIEWS):
        seen = names.get(i, f"{i * 22.5:g} degrees from its right side towards its front")
        add(f"Sprites/Characters/FirstPrize_{i:02d}.png", f"First Prize, the hugging robot, seen from its {seen}"
            if i in names else f"First Prize, seen {seen}", f"`FirstPrizeSpriteScript.sprites[{i}]` on \"1st Prize\"",
            lambda i=i: view(i))


register()
