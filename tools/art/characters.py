"""The school's characters as camera-facing sprites.

Every figure stands on a 256 x 256 transparent sheet with its feet on the bottom edge, all to one
scale (see sprites.py), so the teacher towers over the girl with the rope. Each has a silhouette
and a main colour of its own so that it reads at the far end of a hallway.
"""
import math

from catalog import add
from faces import MOUTH_STEPS, brow, cheek_lines, eye, glasses, mouth, radial_spikes, tuft
from paper import INK, Sheet, darker, ellipse_points, finished, lighter, mix

SIZE = 256
SKIN = (222, 196, 164)
PALE = (208, 204, 182)


def limb(sheet, x0, y0, x1, y1, w0, w1, fill, **kw):
    """A tapered sleeve or leg from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    px, py = -dy / n, dx / n
    pts = [(x0 + px * w0 / 2, y0 + py * w0 / 2), (x1 + px * w1 / 2, y1 + py * w1 / 2),
           (x1 - px * w1 / 2, y1 - py * w1 / 2), (x0 - px * w0 / 2, y0 - py * w0 / 2)]
    return sheet.shape(pts, fill, **kw)


def hand(sheet, x, y, r, fill=SKIN, fingers=False):
    sheet.ellipse(x, y, r, r * 1.1, fill, shade=0.3, width=1.2)
    if fingers:
        for i in range(4):
            a = math.radians(60 + i * 20)
            sheet.stroke([(x + r * 0.4 * math.cos(a), y + r * 0.4 * math.sin(a)),
                          (x + r * 1.3 * math.cos(a), y + r * 1.5 * math.sin(a))], INK, width=1.0)


def shoe(sheet, x, y, w, fill=(40, 34, 36)):
    sheet.ellipse(x, y - w * 0.28, w / 2, w * 0.28, fill, width=1.2)


# ---------------------------------------------------------------- Velko, the teacher

VELKO_COAT = (52, 66, 58)
VELKO_TIE = (138, 30, 36)


def velko(name, level=0, angry=False, slap=False):
    s = Sheet(SIZE, SIZE, name)
    coat = darker(VELKO_COAT, 0.8) if angry else VELKO_COAT
    # legs and shoes
    for x in (114, 142):
        limb(s, x, 186, x + (x - 128) * 0.15, 246, 15, 12, (44, 44, 52), shade=0.3)
        shoe(s, x + (x - 128) * 0.25, 255, 26)
    # long coat
    s.shape([(94, 88), (162, 88), (174, 206), (82, 206)], coat, shade=0.55, width=1.8)
    s.shape([(128, 150), (120, 206), (136, 206)], darker(coat, 0.75), outline=None)
    # shirt and tie
    s.shape([(113, 88), (143, 88), (128, 128)], (228, 226, 214), width=1.2)
    s.shape([(124, 92), (132, 92), (134, 140), (128, 148), (122, 140)], VELKO_TIE, width=1.0)
    # lapels
    s.shape([(106, 88), (113, 88), (128, 130), (112, 112)], darker(coat, 0.85), width=1.2)
    s.shape([(150, 88), (143, 88), (128, 130), (144, 112)], darker(coat, 0.85), width=1.2)
    # left arm hangs, long and thin
    limb(s, 98, 94, 82, 182, 18, 13, coat, shade=0.5)
    hand(s, 81, 190, 7, PALE, fingers=True)
    # right arm holds the ruler: down at rest, over the shoulder when hunting, mid-swing when slapping
    if slap:
        limb(s, 158, 94, 196, 132, 18, 13, coat, shade=0.5)
        ruler = [(196, 126), (250, 98), (253, 106), (199, 136)]
        hx, hy = 198, 132
    elif angry:
        limb(s, 158, 94, 182, 60, 18, 13, coat, shade=0.5)
        ruler = [(176, 58), (214, 6), (222, 12), (184, 64)]
        hx, hy = 182, 58
    else:
        limb(s, 158, 94, 174, 180, 18, 13, coat, shade=0.5)
        ruler = [(170, 180), (200, 238), (193, 242), (164, 184)]
        hx, hy = 174, 186
    s.shape(ruler, (200, 160, 96), width=1.2, shade=0.25)
    rx0, ry0 = ruler[0]
    rx1, ry1 = ruler[1]
    for i in range(1, 9):
        t = i / 9
        x, y = rx0 + (rx1 - rx0) * t, ry0 + (ry1 - ry0) * t
        s.stroke([(x, y), (x + 3, y + 2)], INK, width=0.7, wobble=0.1, passes=1)
    hand(s, hx, hy, 7, PALE, fingers=False)
    s.rect(120, 72, 136, 92, darker(PALE, 0.9), width=1.0)
    velko_head(s, 128, 48, 1.0, level, angry)
    return finished(s)


def velko_head(s, cx, cy, k, level=0, angry=False, eyes=2):
    """Velko's head centred on (cx, cy) at k times sprite size; the game-over pictures draw it large."""
    def p(x, y):
        return cx + (x - 128) * k, cy + (y - 48) * k

    def line(*pts, **kw):
        s.stroke([p(x, y) for x, y in pts], **kw)

    s.ellipse(*p(128, 48), 23 * k, 31 * k, PALE, shade=0.35, width=1.8 * k)
    for x in (104, 152):
        s.ellipse(*p(x, 52), 4 * k, 7 * k, darker(PALE, 0.9), width=1.0 * k)
    # grey tufts over the ears, a few strands on the bald crown
    for x, direction in ((106, 200), (150, -20)):
        tuft(s, *p(x, 40), (16 if angry else 11) * k, 6, direction - (20 if angry else 0) * (1 if direction > 90 else -1),
             width=2.2 * k)
    for i in range(3):
        line((114 + i * 8, 22 + i), (128 + i * 6, 16), (142 + i * 3, 20 + i), color=(120, 120, 124), width=0.9 * k, passes=1)
    tilt = 9 if angry else 5
    brow(s, *p(108, 35 - tilt * 0.2), *p(124, 35 + tilt), width=3.6 * k)
    brow(s, *p(148, 35 - tilt * 0.2), *p(132, 35 + tilt), width=3.6 * k)
    glow = (220, 30, 30) if angry else None
    xs = (119, 137) if eyes == 2 else (116, 128, 140)
    for x in xs:
        s.dot(*p(x, 46), (3.2 if angry else 2.6) * k, glow or INK)
        if angry:
            s.dot(*p(x, 46), 1.2 * k, (255, 220, 190))
    glasses(s, *p(128, 46), 8 * k, 9 * k)
    s.shape([p(128, 44), p(134, 64), p(124, 64)], darker(PALE, 0.88), width=1.1 * k)
    cheek_lines(s, *p(128, 54), 15 * k, 14 * k)
    mouth(s, *p(128, 70), (22 if angry else 18) * k, level, frown=0.4 if angry else 1.0,
          teeth="sharp" if angry else "flat")


# ---------------------------------------------------------------- the principal

PRINCIPAL_SUIT = (48, 62, 112)


def principal(name, level=0, stride=0):
    """`stride` -1 or 1: mid-step, the left or the right foot lifted and the other arm swung forward."""
    s = Sheet(SIZE, SIZE, name)
    for side, x in ((-1, 112), (1, 144)):
        lift = 10 if stride == side else 0
        limb(s, x, 196, x + side * lift * 0.4, 246 - lift, 22, 20, darker(PRINCIPAL_SUIT, 0.7), shade=0.3)
        shoe(s, x + (x - 128) * 0.3 + side * lift * 0.4, 255 - lift, 30, (70, 40, 30))
    # a wide, square trunk
    s.rrect(80, 96, 176, 204, 14, PRINCIPAL_SUIT, shade=0.5, width=1.8)
    s.shape([(112, 96), (144, 96), (128, 130)], (236, 232, 220), width=1.2)
    # bow tie
    s.shape([(128, 104), (114, 96), (114, 112)], (196, 160, 40), width=1.0)
    s.shape([(128, 104), (142, 96), (142, 112)], (196, 160, 40), width=1.0)
    s.dot(128, 104, 3, darker((196, 160, 40)))
    # buttons
    for y in (140, 160, 180):
        s.dot(128, y, 2.6, (210, 190, 110))
    # whistle on a lanyard
    s.stroke([(112, 98), (120, 140), (136, 140), (144, 98)], (200, 40, 40), width=1.3)
    s.rrect(124, 138, 140, 148, 3, (190, 196, 206), width=1.0)
    # arms folded behind the back: short stubs with fists at the hips
    swing = 8 * stride   # the arm opposite the lifted foot comes forward, and so looks shorter
    limb(s, 84, 104, 72, 170 + swing, 22, 18, PRINCIPAL_SUIT, shade=0.5)
    limb(s, 172, 104, 184, 170 - swing, 22, 18, PRINCIPAL_SUIT, shade=0.5)
    hand(s, 72, 176 + swing, 9, SKIN)
    hand(s, 184, 176 - swing, 9, SKIN)
    # head: broad and bald, with a shine and a thick moustache
    s.rect(116, 82, 140, 98, darker(SKIN, 0.9), width=1.0)
    s.rrect(98, 30, 158, 92, 24, SKIN, shade=0.35, width=1.8)
    s.ellipse(114, 40, 7, 4, lighter(SKIN, 0.6), outline=None, rot=-0.4)
    s.ellipse(97, 62, 5, 8, darker(SKIN, 0.92), width=1.0)
    s.ellipse(159, 62, 5, 8, darker(SKIN, 0.92), width=1.0)
    brow(s, 106, 48, 124, 54, width=4.0, color=(90, 70, 60))
    brow(s, 150, 48, 132, 54, width=4.0, color=(90, 70, 60))
    eye(s, 117, 60, 5, look=(0, 0.2))
    eye(s, 139, 60, 5, look=(0, 0.2))
    s.ellipse(128, 68, 6, 5, darker(SKIN, 0.85), width=1.0)
    mouth(s, 128, 82, 20, level, frown=0.6)
    s.shape([(108, 78), (128, 72), (148, 78), (144, 82), (128, 77), (112, 82)], (96, 74, 62), width=1.0)
    return finished(s)


# ---------------------------------------------------------------- Playtime, the jump-rope girl

PLAYTIME_DRESS = (206, 72, 92)
ROPE = (232, 196, 60)


def playtime(name, level=0, rope="down", sad=False):
    s = Sheet(SIZE, SIZE, name)
    # the rope behind her when it is over her head
    if rope == "up":
        s.arc(128, 104, 64, 90, 180, 360, ROPE, width=2.6)
    for x in (116, 140):
        limb(s, x, 206, x, 246, 9, 8, SKIN, shade=0.2)
        s.rect(x - 6, 226, x + 6, 240, (240, 240, 240), width=1.0)
        shoe(s, x, 255, 18, (150, 30, 50))
    # a bell-shaped striped dress
    dress = [(112, 128), (144, 128), (170, 212), (86, 212)]
    s.shape(dress, PLAYTIME_DRESS, shade=0.4, width=1.6)
    for y in (150, 172, 194):
        w = 14 + (y - 128) * 0.32
        s.stroke([(128 - w, y), (128 + w, y)], (246, 226, 230), width=3.0, passes=1)
    # arms out to the sides, holding the rope handles
    limb(s, 114, 134, 74, 164, 10, 8, SKIN, shade=0.2)
    limb(s, 142, 134, 182, 164, 10, 8, SKIN, shade=0.2)
    for hx in (72, 184):
        s.rrect(hx - 4, 156, hx + 4, 178, 3, (90, 140, 200), width=1.0)
    if sad:
        # the cut rope hangs from the handles in two limp pieces
        s.stroke([(72, 178), (70, 206), (76, 228)], ROPE, width=2.6)
        s.stroke([(184, 178), (188, 204), (182, 222)], ROPE, width=2.6)
    elif rope == "down":
        s.stroke(ellipse_points(128, 178, 56, 76, n=40, start=0.0, end=math.pi), ROPE, width=2.6)
    elif rope == "mid":
        s.stroke([(72, 178)] + ellipse_points(128, 178, 56, 30, n=30, start=0.2, end=math.pi - 0.2)[::-1][::-1] + [(184, 178)],
                 ROPE, width=2.6)
    else:
        s.stroke([(72, 166), (80, 130), (96, 110)], ROPE, width=2.6)
        s.stroke([(184, 166), (176, 130), (160, 110)], ROPE, width=2.6)
    # a big round head with pigtails sticking straight out
    s.rect(122, 116, 134, 130, SKIN, width=1.0)
    for sx in (-1, 1):
        s.shape(radial_spikes(128 + sx * 46, 72, 7, 16, 6, rot=0.2 * sx), (110, 66, 40), width=1.1)
        s.ellipse(128 + sx * 34, 72, 6, 6, (90, 140, 200), width=1.0)
    s.ellipse(128, 78, 34, 38, SKIN, shade=0.3, width=1.8)
    s.shape(ellipse_points(128, 70, 35, 32, n=30, start=math.pi, end=2 * math.pi) + [(150, 58), (128, 66), (106, 58)],
            (110, 66, 40), width=1.2)
    # small eyes set wide apart, rosy cheeks, a wide grin with a gap in the teeth
    if sad:
        brow(s, 106, 70, 118, 66, width=2.0)
        brow(s, 150, 70, 138, 66, width=2.0)
    for x in (113, 143):
        s.dot(x, 80, 3.4, INK)
        s.dot(x - 1, 79, 1.0, (255, 255, 255))
        s.ellipse(x + (x - 128) * 0.2, 92, 6, 4, (236, 140, 140, 150), outline=None)
    if sad:
        s.arc(128, 106, 10, 6, 200, 340, INK, width=1.6)
        s.dot(111, 90, 2.4, (140, 190, 230))
    elif level == 0:
        s.arc(128, 92, 16, 10, 20, 160, INK, width=1.8)
    else:
        mouth(s, 128, 96, 24, level, teeth="gap")
    return finished(s)


# ---------------------------------------------------------------- the bully

BULLY_HOODIE = (226, 124, 38)


def bully(name, level=0):
    s = Sheet(SIZE, SIZE, name)
    for x in (106, 150):
        limb(s, x, 196, x + (x - 128) * 0.1, 246, 30, 26, (60, 80, 120), shade=0.35)
        shoe(s, x + (x - 128) * 0.2, 255, 36, (230, 230, 230))
    # a hulking pear of a body, arms spread to block the hall
    s.shape([(96, 96), (160, 96), (186, 150), (178, 206), (78, 206), (70, 150)], BULLY_HOODIE, shade=0.5, width=2.0)
    s.rrect(104, 160, 152, 184, 6, darker(BULLY_HOODIE, 0.85), width=1.2)
    s.stroke([(120, 100), (118, 130)], (240, 230, 220), width=1.4)
    s.stroke([(136, 100), (138, 130)], (240, 230, 220), width=1.4)
    limb(s, 96, 104, 30, 128, 30, 24, BULLY_HOODIE, shade=0.5)
    limb(s, 160, 104, 226, 128, 30, 24, BULLY_HOODIE, shade=0.5)
    hand(s, 24, 128, 13, SKIN, fingers=True)
    hand(s, 232, 128, 13, SKIN, fingers=True)
    # a square head, cap worn backwards
    s.rrect(96, 30, 160, 100, 14, SKIN, shade=0.35, width=1.9)
    s.shape(ellipse_points(128, 36, 34, 18, n=24, start=math.pi, end=2 * math.pi), (40, 120, 80), width=1.4)
    s.rrect(144, 28, 178, 38, 4, (40, 120, 80), width=1.2)
    # squinting eyes under a heavy brow, a smirk
    brow(s, 104, 54, 124, 60, width=4.0)
    brow(s, 152, 56, 132, 58, width=4.0)
    for x in (115, 141):
        s.stroke([(x - 6, 64), (x + 6, 63)], INK, width=2.2)
        s.dot(x, 65, 2.0, INK)
    s.ellipse(128, 74, 6, 5, darker(SKIN, 0.85), width=1.0)
    if level == 0:
        s.stroke([(112, 88), (128, 89), (146, 82)], INK, width=2.0)
    else:
        mouth(s, 130, 86, 26, level, teeth="flat")
    s.stroke([(104, 90), (108, 96)], (170, 120, 100), width=1.0)
    return finished(s)


# ---------------------------------------------------------------- Crafters, the cut-out figure

def saw_teeth(outline, centre, teeth, depth):
    """Cuts every edge of a closed outline into teeth that point away from `centre`."""
    out = []
    for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
        nx, ny = y1 - y0, -(x1 - x0)
        n = math.hypot(nx, ny) or 1
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if nx * (mx - centre[0]) + ny * (my - centre[1]) < 0:
            nx, ny = -nx, -ny
        for k in range(teeth):
            a, b = k / teeth, (k + 0.5) / teeth
            out.append((x0 + (x1 - x0) * a, y0 + (y1 - y0) * a))
            out.append((x0 + (x1 - x0) * b + nx / n * depth, y0 + (y1 - y0) * b + ny / n * depth))
    return out


CRAFT_BLUE = (96, 140, 196)
CRAFT_ANGRY = (170, 40, 44)


def crafters(name, angry=False):
    """A puppet of construction paper: a kite-shaped body, yarn hair, button eyes, tape at the joints."""
    s = Sheet(SIZE, SIZE, name)
    body = CRAFT_ANGRY if angry else CRAFT_BLUE
    edge = 12 if angry else 0
    # dangling crepe-paper streamers instead of legs
    for i, x in enumerate((98, 114, 130, 146, 162)):
        wav = [(x + 6 * math.sin(k * 0.7 + i), 176 + k * 10) for k in range(9)]
        s.stroke(wav, mix(body, (250, 220, 120), 0.4 + 0.1 * (i % 2)), width=5.0, passes=1)
    # kite body, jagged when angry
    kite = [(128, 70), (196, 128), (128, 196), (60, 128)]
    if angry:
        kite = saw_teeth(kite, (128, 133), teeth=7, depth=edge)
    s.shape(kite, body, shade=0.45, width=2.0)
    s.shape([(128, 96), (170, 128), (128, 170), (86, 128)], mix(body, (255, 255, 255), 0.35), width=1.2)
    # tape strips
    for (x, y, a) in ((70, 124, 0.8), (186, 124, -0.8), (128, 190, 0.0)):
        s.rect(x - 10, y - 4, x + 10, y + 4, (236, 226, 170, 190), outline=None)
    # stick arms ending in scissor blades
    for sx in (-1, 1):
        s.stroke([(128 + sx * 62, 128), (128 + sx * 96, 96 if angry else 150)], (150, 110, 70), width=3.0)
        bx, by = 128 + sx * 96, 96 if angry else 150
        s.shape([(bx, by), (bx + sx * 22, by - 10), (bx + sx * 4, by + 4)], (200, 206, 214), width=1.0)
        s.shape([(bx, by), (bx + sx * 22, by + 8), (bx + sx * 4, by - 4)], (200, 206, 214), width=1.0)
    # a paper-plate head with yarn hair
    for i in range(11):
        a = math.pi * (0.95 + 1.1 * i / 10)
        s.stroke([(128 + 30 * math.cos(a), 44 + 30 * math.sin(a)),
                  (128 + 46 * math.cos(a), 40 + 48 * math.sin(a) + (10 if angry else 0))],
                 (236, 190, 40) if not angry else (60, 40, 40), width=2.6, passes=1)
    s.ellipse(128, 44, 32, 32, (246, 240, 226), shade=0.25, width=1.6)
    s.ellipse(128, 44, 24, 24, (236, 228, 208), outline=(190, 180, 160), width=1.0)
    if angry:
        for x in (116, 140):
            s.dot(x, 38, 6, (30, 10, 10))
            s.dot(x, 38, 3, (255, 60, 40))
        brow(s, 106, 26, 122, 34, width=3.0)
        brow(s, 150, 26, 134, 34, width=3.0)
        s.shape(radial_spikes(128, 58, 6, 12, 7, rot=0.0)[:8] + [(140, 56), (116, 56)], (40, 10, 10), width=1.0)
        mouth(s, 128, 52, 26, 3, teeth="sharp")
    else:
        for x in (116, 140):
            s.ellipse(x, 40, 6, 6, (40, 60, 90), width=1.0)
            for dx, dy in ((-2, -2), (2, -2), (-2, 2), (2, 2)):
                s.dot(x + dx, 40 + dy, 0.9, (230, 230, 230))
        s.arc(128, 50, 10, 6, 20, 160, (150, 150, 160), width=2.0)
    return finished(s)


# ---------------------------------------------------------------- the sweeper

SWEEP_GREEN = (70, 134, 96)


def sweeper(name, level=0):
    """A janitor's cart come alive: a bucket body on castors, a mop for hair, a push broom held across."""
    s = Sheet(SIZE, SIZE, name)
    # castors
    for x in (70, 186):
        s.ellipse(x, 244, 10, 10, (50, 50, 56), width=1.2)
        s.dot(x, 244, 3, (160, 160, 170))
    # cart body: a wide trapezoid with a yellow stripe and a trash bag on the side
    s.shape([(58, 120), (198, 120), (206, 232), (50, 232)], SWEEP_GREEN, shade=0.5, width=2.0)
    s.rect(50, 176, 206, 190, (226, 190, 50), width=1.0)
    s.ellipse(214, 178, 20, 34, (40, 40, 44), shade=0.3, width=1.4)
    # a bucket for a head, the rim its mouth
    s.shape([(84, 52), (172, 52), (164, 122), (92, 122)], (160, 168, 180), shade=0.4, width=1.8)
    s.stroke([(84, 52), (128, 30), (172, 52)], INK, width=1.6)
    # a grey mop as hair
    for i in range(14):
        x = 86 + i * 6.2
        s.stroke([(x, 54), (x - 3 + (i % 3) * 3, 72 + (i % 4) * 4)], (214, 210, 196), width=4.0, passes=1)
    eye(s, 110, 82, 10, look=(0.3, 0.2))
    eye(s, 146, 82, 10, look=(-0.3, 0.2))
    if level == 0:
        s.stroke([(106, 106), (128, 110), (150, 104)], INK, width=2.0)
    else:
        mouth(s, 128, 102, 30, level, teeth="flat")
    # the broom: a bristle block at the front, held by two stick arms in yellow rubber gloves
    for sx in (-1, 1):
        s.stroke([(128 + sx * 72, 140), (128 + sx * 104, 170), (128 + sx * 96, 204)], (150, 104, 60), width=4.0)
        s.ellipse(128 + sx * 96, 204, 9, 8, (240, 200, 40), width=1.2)
    s.rect(10, 206, 246, 222, (120, 80, 50), shade=0.3, width=1.6)
    for i in range(40):
        x = 14 + i * 5.9
        s.stroke([(x, 222), (x + (i % 3 - 1) * 1.5, 236)], (80, 66, 50), width=1.3, passes=1)
    return finished(s)


# ---------------------------------------------------------------- the doctor of the hospital scenes

COAT = (240, 242, 238)


def doctor(name, level=0, back=False):
    s = Sheet(SIZE, SIZE, name)
    for x in (116, 140):
        limb(s, x, 196, x, 246, 14, 13, (80, 110, 120), shade=0.3)
        shoe(s, x, 255, 22, (60, 60, 64))
    s.shape([(98, 92), (158, 92), (168, 212), (88, 212)], COAT, shade=0.45, width=1.8)
    limb(s, 100, 98, 88, 190, 18, 14, COAT, shade=0.45)
    limb(s, 156, 98, 168, 190, 18, 14, COAT, shade=0.45)
    hand(s, 87, 196, 7, (200, 230, 210))
    hand(s, 169, 196, 7, (200, 230, 210))
    s.rect(120, 76, 136, 94, SKIN, width=1.0)
    if back:
        s.stroke([(128, 96), (128, 210)], (190, 190, 186), width=1.4)
        s.ellipse(128, 50, 27, 30, (72, 52, 40), shade=0.3, width=1.8)
        s.shape(ellipse_points(128, 38, 29, 20, n=24, start=math.pi, end=2 * math.pi), (110, 170, 150), width=1.3)
        s.ellipse(100, 54, 4, 7, SKIN, width=1.0)
        s.ellipse(156, 54, 4, 7, SKIN, width=1.0)
        return finished(s)
    # front: clipboard, stethoscope, cap and mask; only the eyes show
    s.shape([(112, 92), (144, 92), (128, 120)], (110, 170, 150), width=1.0)
    s.stroke([(114, 96), (110, 130), (128, 144), (146, 130), (142, 96)], (60, 60, 70), width=1.6)
    s.dot(128, 146, 4, (170, 170, 180))
    s.rect(134, 140, 170, 186, (190, 150, 100), width=1.2)
    s.rect(138, 146, 166, 182, (250, 250, 244), outline=None)
    for y in (152, 158, 164, 170):
        s.stroke([(141, y), (162, y)], (120, 120, 130), width=0.8, passes=1)
    s.ellipse(128, 50, 27, 30, SKIN, shade=0.3, width=1.8)
    s.shape(ellipse_points(128, 38, 29, 20, n=24, start=math.pi, end=2 * math.pi), (110, 170, 150), width=1.3)
    s.rrect(106, 56, 150, 78, 8, (150, 200, 186), width=1.2)
    for y in (62, 67, 72):
        s.stroke([(110, y), (146, y)], (120, 170, 156), width=0.7, passes=1)
    s.stroke([(106, 60), (100, 52)], INK, width=0.8)
    s.stroke([(150, 60), (156, 52)], INK, width=0.8)
    eye(s, 118, 46, 4.5)
    eye(s, 138, 46, 4.5)
    brow(s, 112, 38, 124, 39, width=2.0)
    brow(s, 144, 38, 132, 39, width=2.0)
    if level:
        # the mask moves as the doctor talks
        s.ellipse(128, 68, 6 + 2 * level, 1.5 + level, (120, 170, 156), outline=None)
    return finished(s)


# ---------------------------------------------------------------- registration

SPRITES = "Sprites/Characters/"
LIP_SYNC = "`LipSync.syncedSprites[{i}]`"

# (file prefix, what it shows, wiring with {i} for the mouth step, drawing, its options)
TALKING = [
    ("Velko_Talk", "Velko, calm", LIP_SYNC + " of the tutor Velko; step 0 is the `sprite` of `velkoTutor`", velko, {}),
    ("Velko_Angry", "Velko hunting: red eyes, ruler raised",
     "`LipSync.syncedAltSprites[{i}]`; step 0 is the `sprite` of the chasing \"Velko\"", velko, {"angry": True}),
    ("Principal_Talk", "The principal", LIP_SYNC + " of \"Principal of the Thing\"", principal, {}),
    ("Playtime_Talk", "Playtime with her rope at her feet", "step 0 is the `sprite` of \"Playtime\"; " + LIP_SYNC, playtime, {}),
    ("Bully_Talk", "The bully blocking the hall", "step 0 is the `sprite` of \"Its a Bully\"; " + LIP_SYNC, bully, {}),
    ("Sweeper_Talk", "The sweeper cart", "step 0 is the `sprite` of \"Gotta Sweep\"; " + LIP_SYNC, sweeper, {}),
    ("Doctor_Talk", "The doctor facing the player, mask moving",
     "step 0 is `doktorSprite` of the hospital scenes; " + LIP_SYNC + " with `doktorSesi`", doctor, {}),
]


def register():
    for prefix, what, wiring, drawing, options in TALKING:
        for level in range(MOUTH_STEPS):
            add(f"{SPRITES}{prefix}{level}.png", f"{what}, mouth step {level} (0 closed, {MOUTH_STEPS - 1} widest)",
                wiring.format(i=level),
                lambda n=f"{prefix}{level}", d=drawing, l=level, o=options: d(n, l, **o))
    add(f"{SPRITES}Velko_Slap.png", "Velko mid-swing with the ruler", "frame shown during a move pulse (with `slap`)",
        lambda: velko("velkoslap", 0, angry=True, slap=True))
    for i, stride in enumerate((-1, 1)):
        add(f"{SPRITES}Principal_Walk{i}.png", f"The principal mid-step, {('left', 'right')[i]} foot lifted",
            "animator state \"Walking\" of \"Principal of the Thing\": Walk0 and Walk1 in turn",
            lambda n=f"principalwalk{i}", st=stride: principal(n, 0, stride=st))
    for pose in ("up", "mid"):
        add(f"{SPRITES}Playtime_Rope_{pose}.png", f"Playtime skipping, rope {pose}",
            "animator state \"ActivateJumpRope\" of Playtime: cycle Talk0 (rope down), Rope_mid, Rope_up",
            lambda n=f"playtime{pose}", p=pose: playtime(n, 0, rope=p))
    add(f"{SPRITES}Playtime_Sad.png", "Playtime with the cut rope, sad", "animator bool \"disappointed\" of Playtime",
        lambda: playtime("playtimesad", 0, sad=True))
    add(f"{SPRITES}Crafters.png", "Crafters, the calm cut-paper figure", "SpriteRenderer on Crafters' child `sprite`",
        lambda: crafters("crafters"))
    add(f"{SPRITES}Crafters_Angry.png", "Crafters angry: jagged, red, teeth", "`CraftersScript.angrySprite`",
        lambda: crafters("craftersangry", angry=True))
    add(f"{SPRITES}Doctor_Back.png", "The doctor seen from behind", "`HastaneKontrolcusuKotuSon.arkasinaDonuk`",
        lambda: doctor("doctorback", back=True))


register()
