"""Sprite files for the pictures that stand in the world, so that scenes get their size and footing
right without repeating numbers. The player's eye is 4 units above the floor, about 1.6 m, so a
unit is about 40 cm: characters are drawn at 44 pixels a unit (Velko stands 5.5 units tall, Playtime
3.4), machines and props at 48, and hand-sized things (pickups, notebooks, the soda foam) at 64,
about two units across. Standing things have their feet at the object's origin; floating things
are centred on it."""
import pathlib

import characters  # noqa: F401  (registers the character pictures)
import firstprize  # noqa: F401
import machines  # noqa: F401
from catalog import JsonDocument, add, wrap_each
from items import ITEMS, texture_path

# (folder or file prefix, pixels per unit, pivot); the first that matches a picture's path applies
SCALES = [
    ("Sprites/Characters/", 44, [0.5, 0]),
    ("Sprites/Props/Notebook_", 64, [0.5, 0.5]),
    ("Sprites/Props/BsodaSpray", 64, [0.5, 0.5]),
    ("Sprites/Props/", 48, [0.5, 0]),
]


def scale_of(path):
    return next(((ppu, pivot) for prefix, ppu, pivot in SCALES if path.startswith(prefix)), None)


def sprite(texture, pixels_per_unit, pivot):
    return JsonDocument({"texture": texture, "pivot": pivot, "pixelsPerUnit": pixels_per_unit})


def register():
    def purpose(e):
        ppu, pivot = scale_of(e.path)
        footing = "feet at the origin" if pivot[1] == 0 else "centred"
        return f"Sprite of `{pathlib.PurePosixPath(e.path).name}`: {ppu} px a unit, {footing}"

    wrap_each(lambda p: p.endswith(".png") and scale_of(p) is not None,
              lambda p: str(pathlib.PurePosixPath(p).with_suffix(".json")), purpose,
              lambda p: sprite(p, *scale_of(p)))
    for item_id, name, _, label, pickup in ITEMS[1:]:
        add(f"Sprites/Pickups/{name}.json", f"Pickup sprite of {label}, two units across",
            f"`SpriteRenderer.sprite` of \"{pickup}\"", lambda t=texture_path(item_id, name): sprite(t, 64, [0.5, 0.5]))


register()
