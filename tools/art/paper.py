"""A small cut-paper and crayon drawing kit on PIL and numpy.

Shapes are filled with a grainy paper colour, get wobbly edges (nothing is ruler-straight), optional
crayon hatching on the side away from the light, and a waxy outline made of two jittered strokes.
A sheet is drawn at SS times its size and box-filtered down, which gives soft, clean edges.
Coordinates are in output pixels, origin top-left.
"""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from catalog import seed_of

SS = 4

INK = (38, 30, 40)
PAPER = (232, 222, 196)
CHALK = (236, 238, 228)

FONTS = {
    "hand": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "serif": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "mono": "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
}


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def darker(c, f=0.7):
    return tuple(int(x * f) for x in c[:3]) + tuple(c[3:])


def lighter(c, f=0.35):
    return mix(c[:3], (255, 255, 255), f) + tuple(c[3:])


def ellipse_points(cx, cy, rx, ry, n=48, start=0.0, end=2 * math.pi, rot=0.0):
    pts = []
    closed = abs(end - start - 2 * math.pi) < 1e-9
    steps = n if closed else n + 1
    for i in range(steps):
        a = start + (end - start) * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * math.cos(rot) - y * math.sin(rot), cy + x * math.sin(rot) + y * math.cos(rot)))
    return pts


def rect_points(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rounded_rect_points(x0, y0, x1, y1, r, n=6):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def value_noise(rng, w, h, cell):
    """Smooth noise in [0, 1] of size w x h with features about `cell` pixels wide. It wraps around
    at the edges, so textures that tile show no seam in their grain."""
    gw, gh = max(2, int(round(w / cell))), max(2, int(round(h / cell)))
    grid = rng.random((gh, gw))
    padded = np.pad(grid, 2, mode="wrap")
    cw, ch = w / gw, h / gh
    big = Image.fromarray((padded * 255).astype(np.uint8), "L").resize(
        (int(round(cw * (gw + 4))), int(round(ch * (gh + 4)))), Image.BICUBIC)
    x0, y0 = int(round(2 * cw)), int(round(2 * ch))
    return np.asarray(big, dtype=np.float32)[y0 : y0 + h, x0 : x0 + w] / 255.0


def bounding_box(mask):
    """Rows and columns (end exclusive) that hold any of the mask, or None when it is empty."""
    rows = np.flatnonzero(mask.any(axis=1))
    if rows.size == 0:
        return None
    cols = np.flatnonzero(mask.any(axis=0))
    return rows[0], rows[-1] + 1, cols[0], cols[-1] + 1


class Sheet:
    """One picture being drawn. `background` None gives a transparent sheet."""

    def __init__(self, w, h, name, background=None, grain=0.08):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        self.rng = np.random.default_rng(seed_of(name))
        self.grain_amount = grain
        self.rgba = np.zeros((self.H, self.W, 4), np.float32)
        fine = self.rng.random((self.H // 2 + 1, self.W // 2 + 1)).astype(np.float32)
        fine = np.repeat(np.repeat(fine, 2, 0), 2, 1)[: self.H, : self.W]
        self.grain = 0.6 * value_noise(self.rng, self.W, self.H, 5 * SS) + 0.4 * fine
        streaks = value_noise(self.rng, self.W // 8, self.H, SS * 0.8)
        self.streak = np.asarray(Image.fromarray((streaks * 255).astype(np.uint8)).resize((self.W, self.H)),
                                 np.float32) / 255.0
        yy, xx = np.mgrid[0 : self.H, 0 : self.W]
        self.hatch_pattern = (((xx + yy) % (3 * SS)) < SS * 1.1).astype(np.float32)
        self.xx, self.yy = xx.astype(np.float32) / SS, yy.astype(np.float32) / SS
        if background is not None:
            self.fill_all(background)

    # ---- low level ----

    def _scaled(self, pts):
        return [(x * SS, y * SS) for x, y in pts]

    def _poly_mask(self, pts):
        img = Image.new("L", (self.W, self.H), 0)
        ImageDraw.Draw(img).polygon(self._scaled(pts), fill=255)
        return np.asarray(img, np.float32) / 255.0

    def _line_mask(self, pts, width):
        img = Image.new("L", (self.W, self.H), 0)
        d = ImageDraw.Draw(img)
        w = max(1, int(round(width * SS)))
        d.line(self._scaled(pts), fill=255, width=w, joint="curve")
        r = w / 2
        for x, y in self._scaled(pts)[:: max(1, len(pts) - 1)]:
            d.ellipse((x - r, y - r, x + r, y + r), fill=255)
        return np.asarray(img, np.float32) / 255.0

    def paint(self, mask, color, opacity=1.0, grain=None):
        """Composites `color` over the sheet where `mask` (0..1, sheet resolution) is set."""
        box = bounding_box(mask)
        if box is None:
            return
        y0, y1, x0, x1 = box
        g = self.grain_amount if grain is None else grain
        c = np.array(color[:3], np.float32) / 255.0
        rgb = c[None, None, :] * (1.0 + g * (self.grain[y0:y1, x0:x1, None] - 0.5) * 2.0)
        alpha = (color[3] / 255.0) if len(color) > 3 else 1.0
        a = np.clip(mask[y0:y1, x0:x1] * (opacity * alpha), 0, 1)[..., None]
        dst = self.rgba[y0:y1, x0:x1]
        dst_a = dst[..., 3:4]
        out_a = a + dst_a * (1 - a)
        safe = np.where(out_a > 1e-6, out_a, 1.0)
        dst[..., :3] = np.clip((rgb * a + dst[..., :3] * dst_a * (1 - a)) / safe, 0, 1)
        dst[..., 3:4] = out_a

    def wobbly(self, pts, amount, closed=True, step=3.0):
        """Subdivides the outline and nudges every point a little, smoothly."""
        if amount <= 0:
            return list(pts)
        out = []
        n = len(pts)
        segs = n if closed else n - 1
        for i in range(segs):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
            k = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
            out += [(x0 + (x1 - x0) * j / k, y0 + (y1 - y0) * j / k) for j in range(k)]
        if not closed:
            out.append(pts[-1])
        off = self.rng.normal(0, amount, (len(out), 2))
        for _ in range(2):
            off = (np.roll(off, 1, 0) + 2 * off + np.roll(off, -1, 0)) / 4 if closed else off
        return [(x + dx, y + dy) for (x, y), (dx, dy) in zip(out, off)]

    # ---- drawing ----

    def clear(self, x0, y0, x1, y1):
        """Makes a rectangle transparent again: a hole to see through."""
        self.rgba[int(y0 * SS):int(y1 * SS), int(x0 * SS):int(x1 * SS)] = 0

    def fill_all(self, color, grain=None):
        self.paint(np.ones((self.H, self.W), np.float32), color, grain=grain)

    def stroke(self, pts, color=INK, width=1.4, wobble=0.35, passes=2, opacity=0.92, closed=False):
        """A crayon line: jittered passes whose coverage is broken up by waxy streaks."""
        if closed:
            pts = list(pts) + [pts[0]]
        for p in range(passes):
            jittered = self.wobbly(pts, wobble, closed=False)
            mask = self._line_mask(jittered, width * (1.0 if p == 0 else 0.7))
            mask *= 0.55 + 0.45 * self.streak
            self.paint(mask, color, opacity=opacity if p == 0 else opacity * 0.6)

    def shape(self, pts, fill, outline=INK, width=1.4, wobble=0.45, shade=0.0, light=(-0.55, -0.85),
              hatch=True, grain=None, opacity=1.0):
        """A filled cut-paper piece with an optional shaded side and a crayon outline."""
        pts = self.wobbly(pts, wobble)
        mask = self._poly_mask(pts)
        self.paint(mask, fill, opacity=opacity, grain=grain)
        if shade > 0:
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
            extent = max(max(xs) - min(xs), max(ys) - min(ys), 1) / 2
            lx, ly = light
            region = np.zeros_like(mask)
            box = bounding_box(mask)
            if box is not None:
                y0, y1, x0, x1 = box
                t = ((self.xx[y0:y1, x0:x1] - cx) * lx + (self.yy[y0:y1, x0:x1] - cy) * ly) / extent
                region[y0:y1, x0:x1] = np.clip((-t - 0.05) * 3.0, 0, 1)
            pattern = (0.45 + 0.55 * self.hatch_pattern) if hatch else 1.0
            self.paint(mask * region * pattern, darker(fill, 0.6), opacity=shade * opacity)
        if outline is not None and width > 0:
            self.stroke(pts, outline, width, closed=True, wobble=0.25, opacity=0.92 * opacity)
        return mask

    def ellipse(self, cx, cy, rx, ry, fill, rot=0.0, **kw):
        n = max(16, int((rx + ry) * 1.2))
        return self.shape(ellipse_points(cx, cy, rx, ry, n=n, rot=rot), fill, **kw)

    def rect(self, x0, y0, x1, y1, fill, **kw):
        return self.shape(rect_points(x0, y0, x1, y1), fill, **kw)

    def rrect(self, x0, y0, x1, y1, r, fill, **kw):
        return self.shape(rounded_rect_points(x0, y0, x1, y1, r), fill, **kw)

    def dot(self, cx, cy, r, color):
        self.paint(self._poly_mask(ellipse_points(cx, cy, r, r, n=max(12, int(r * 6)))), color, grain=0.02)

    def arc(self, cx, cy, rx, ry, a0, a1, color=INK, width=1.4, **kw):
        """Crayon arc; angles in degrees, 0 along +x, clockwise on screen."""
        pts = ellipse_points(cx, cy, rx, ry, n=max(8, int((rx + ry) / 2)), start=math.radians(a0), end=math.radians(a1))
        self.stroke(pts, color, width, **kw)

    def scribble(self, x0, y0, x1, y1, color, spacing=3.0, width=0.9, angle=35, opacity=0.5):
        """Loose crayon hatching over a rectangle (smudges, shadows, chalk dust)."""
        a = math.radians(angle)
        dx, dy = math.cos(a), math.sin(a)
        diag = math.hypot(x1 - x0, y1 - y0)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        clip = self._poly_mask(rect_points(x0, y0, x1, y1))
        layer = Image.new("L", (self.W, self.H), 0)
        d = ImageDraw.Draw(layer)
        k = -diag / 2
        while k < diag / 2:
            px, py = cx - dy * k, cy + dx * k
            d.line(self._scaled([(px - dx * diag, py - dy * diag), (px + dx * diag, py + dy * diag)]),
                   fill=255, width=max(1, int(width * SS)))
            k += spacing * (0.7 + 0.6 * self.rng.random())
        lines = np.asarray(layer, np.float32) / 255.0
        self.paint(lines * clip * (0.5 + 0.5 * self.streak), color, opacity=opacity)

    def text(self, s, cx, cy, size, color=INK, font="hand", jitter=1.0, tilt=0.0, spacing=0.0):
        """Text centred on (cx, cy), each letter set by hand: a little rotated and off the line."""
        f = ImageFont.truetype(FONTS[font], int(size * SS))
        widths = [f.getlength(ch) + spacing * SS for ch in s]
        total = sum(widths)
        layer = Image.new("L", (self.W, self.H), 0)
        x = cx * SS - total / 2
        ta = math.radians(tilt)
        for ch, w in zip(s, widths):
            if ch != " ":
                g = Image.new("L", (int(size * SS * 2), int(size * SS * 2)), 0)
                ImageDraw.Draw(g).text((g.width / 2, g.height / 2), ch, font=f, fill=255, anchor="mm")
                g = g.rotate(float(self.rng.normal(0, 5 * jitter)) - tilt, resample=Image.BICUBIC)
                ox = x + w / 2 - cx * SS
                px = cx * SS + ox * math.cos(ta)
                py = cy * SS + ox * math.sin(ta) + self.rng.normal(0, 0.04 * size * SS * jitter)
                layer.paste(255, (int(px - g.width / 2), int(py - g.height / 2)), g)
            x += w
        mask = np.asarray(layer, np.float32) / 255.0
        self.paint(mask * (0.7 + 0.3 * self.streak), color, grain=0.05)

    def fit_text(self, s, cx, cy, max_w, size, **kw):
        """Like `text`, shrinking the size so the line fits in max_w pixels."""
        f = ImageFont.truetype(FONTS[kw.get("font", "hand")], int(size * SS))
        width = f.getlength(s) / SS
        if width > max_w:
            size *= max_w / width
        self.text(s, cx, cy, size, **kw)

    def vignette(self, strength=0.5, color=(0, 0, 0)):
        d = np.hypot((self.xx / self.w - 0.5) * 2, (self.yy / self.h - 0.5) * 2) / math.sqrt(2)
        self.paint(np.clip(d, 0, 1) ** 2 * strength, color, grain=0.3)

    def image(self, scale=1):
        """The finished picture, `scale` times the drawing's size (1, 2 or 4): box-filtered down with
        premultiplied alpha, so edges get no dark fringe."""
        a = self.rgba[..., 3:4]
        pre = np.concatenate([self.rgba[..., :3] * a, a], axis=2)
        f = SS // scale
        small = pre.reshape(self.h * scale, f, self.w * scale, f, 4).mean(axis=(1, 3))
        alpha = small[..., 3:4]
        rgb = np.where(alpha > 1e-6, small[..., :3] / np.maximum(alpha, 1e-6), 0)
        out = np.concatenate([rgb, alpha], axis=2)
        return Image.fromarray(np.clip(out * 255 + 0.5, 0, 255).astype(np.uint8), "RGBA")


class Picture:
    """A finished PIL image that saves as a PNG without any varying metadata."""

    def __init__(self, image, mode=None):
        self.image = image if mode is None else image.convert(mode)

    def save(self, path):
        self.image.save(path, "PNG", optimize=True)


def finished(sheet, opaque=False, scale=1):
    img = sheet.image(scale)
    return Picture(img, "RGB" if opaque else None)
