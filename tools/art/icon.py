"""The game's icon for the desktop's menus: the title's dripping red Z on a night-dark tile.

Drawn once at 512 px and scaled down to each size of the hicolor theme; installed as
share/icons/hicolor/<N>x<N>/apps/zudav.png, never read by the game.
"""
import functools

from PIL import Image

from catalog import add
from hud import BLOOD, NIGHT
from paper import Picture, Sheet, finished, lighter

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


@functools.lru_cache(maxsize=1)
def drawing():
    s = Sheet(128, 128, "icon")
    s.rrect(6, 6, 122, 122, 22, NIGHT, outline=None)
    s.scribble(10, 10, 118, 118, lighter(NIGHT, 0.14), spacing=6, opacity=0.3)
    for dx, dy in ((4, 4), (5, 2)):
        s.text("Z", 64 + dx, 58 + dy, 104, (12, 6, 8), font="hand", jitter=0.0)
    for dx, dy in ((0, 0), (1.5, 0), (0, 1.5), (1.5, 1.5)):
        s.text("Z", 64 + dx, 58 + dy, 104, BLOOD, font="hand", jitter=0.0)
    # Drips from the Z's foot, thick enough to stay visible at 32 px.
    for x, length in ((44, 18), (74, 26)):
        s.stroke([(x, 92), (x, 92 + length)], BLOOD, width=5, passes=1)
        s.dot(x, 94 + length, 4.2, BLOOD)
    return finished(s, scale=4).image


def icon(size):
    # Scaled with premultiplied alpha, so the tile's rounded edge gets no dark fringe.
    image = drawing().convert("RGBa").resize((size, size), Image.LANCZOS).convert("RGBA")
    return Picture(image)


def register():
    for size in SIZES:
        add(f"Icons/zudav_{size}.png", f"The game's icon, {size} x {size}",
            f"installed as `share/icons/hicolor/{size}x{size}/apps/zudav.png` (the desktop entry's `Icon`)",
            lambda size=size: icon(size))


register()
