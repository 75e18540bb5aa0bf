"""Face parts shared by the characters: mouths that open in steps for lip sync, eyes and brows."""
import math

from paper import INK, ellipse_points

MOUTH_STEPS = 4  # closed, slightly open, open, wide; the order lip sync expects
MOUTH_DARK = (70, 18, 24)
TEETH = (240, 232, 206)


def mouth(sheet, cx, cy, w, level, frown=0.0, teeth="flat", lip=INK):
    """level 0 is closed, MOUTH_STEPS - 1 widest. frown > 0 turns the corners down."""
    if level == 0:
        pts = [(cx - w / 2, cy + frown * w * 0.25), (cx - w / 4, cy), (cx + w / 4, cy), (cx + w / 2, cy + frown * w * 0.25)]
        sheet.stroke(pts, lip, width=max(1.2, w / 12))
        return
    h = w * (0.18 + 0.22 * level)
    pts = ellipse_points(cx, cy + h / 2 - w * 0.05, w / 2, h / 2, n=36)
    sheet.shape(pts, MOUTH_DARK, outline=lip, width=max(1.0, w / 14), wobble=0.3)
    top = cy + h * 0.02
    if teeth == "flat":
        sheet.rect(cx - w * 0.36, top - h * 0.05, cx + w * 0.36, top + h * 0.22, TEETH, outline=None, wobble=0.2)
    elif teeth == "sharp":
        n = 6
        for row, y0, sgn in ((0, top - h * 0.02, 1), (1, top + h * 0.95, -1)):
            for i in range(n - row):
                x0 = cx - w * 0.4 + (w * 0.8) * (i + row * 0.5) / n
                x1 = x0 + w * 0.8 / n
                sheet.shape([(x0, y0), (x1, y0), ((x0 + x1) / 2, y0 + sgn * h * 0.38)], TEETH, outline=None, wobble=0.1)
    elif teeth == "gap":
        sheet.rect(cx - w * 0.32, top - h * 0.05, cx - w * 0.05, top + h * 0.25, TEETH, outline=None, wobble=0.2)
        sheet.rect(cx + w * 0.08, top - h * 0.05, cx + w * 0.32, top + h * 0.25, TEETH, outline=None, wobble=0.2)
    if level >= 2:
        sheet.ellipse(cx, cy + h * 0.75, w * 0.2, h * 0.16, (170, 60, 70), outline=None, wobble=0.2)


def brow(sheet, x0, y0, x1, y1, width=3.0, color=INK):
    """A thick, slightly curved crayon brow from (x0, y0) to (x1, y1)."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 - abs(x1 - x0) * 0.12
    sheet.stroke([(x0, y0), (mx, my), (x1, y1)], color, width=width, passes=3)


def eye(sheet, cx, cy, r, white=(244, 240, 226), pupil=INK, look=(0.0, 0.0), glow=None):
    sheet.ellipse(cx, cy, r, r * 0.85, white, width=max(0.8, r / 4), wobble=0.15)
    pr = r * 0.45
    px, py = cx + look[0] * r * 0.4, cy + look[1] * r * 0.35
    if glow:
        sheet.dot(px, py, pr * 1.5, glow)
    sheet.dot(px, py, pr, pupil if not glow else (255, 230, 200))
    sheet.dot(px - pr * 0.35, py - pr * 0.4, pr * 0.3, (255, 255, 255))


def glasses(sheet, cx, cy, r, gap, frame=INK, tint=(170, 200, 210, 90)):
    for sx in (-1, 1):
        sheet.ellipse(cx + sx * gap, cy, r, r * 0.9, tint, width=max(1.0, r / 5), wobble=0.15, outline=frame)
    sheet.stroke([(cx - gap + r, cy - 1), (cx, cy - r * 0.3), (cx + gap - r, cy - 1)], frame, width=max(1.0, r / 5))


def cheek_lines(sheet, cx, cy, spread, length, color=(120, 96, 84)):
    for sx in (-1, 1):
        x = cx + sx * spread
        sheet.stroke([(x, cy), (x + sx * length * 0.2, cy + length)], color, width=1.0, opacity=0.7)


def radial_spikes(cx, cy, r_in, r_out, n, phase=0.0, rot=0.0):
    """A star outline: alternating radii (hair tufts, jagged paper, explosions)."""
    pts = []
    for i in range(2 * n):
        a = phase + math.pi * i / n + rot
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def tuft(sheet, cx, cy, length, n, direction, spread=70, color=(170, 170, 172), width=2.2):
    """A fan of crayon hair strands from (cx, cy) pointing `direction` degrees (0 = right, 90 = down)."""
    for i in range(n):
        a = math.radians(direction - spread / 2 + spread * i / max(1, n - 1))
        l = length * (0.7 + 0.3 * ((i * 7) % 3) / 2)
        mx, my = cx + l * 0.5 * math.cos(a - 0.2), cy + l * 0.5 * math.sin(a - 0.2)
        sheet.stroke([(cx, cy), (mx, my), (cx + l * math.cos(a), cy + l * math.sin(a))], color, width=width, passes=1)
