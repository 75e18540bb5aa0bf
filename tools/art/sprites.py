"""Sprite files for the pictures that stand in the world, so that scenes get their size and footing
right: characters and props at 32 pixels per unit standing on their bottom edge, pickups at 64
pixels per unit (two units across) hovering about their centre."""
import pathlib

import characters  # noqa: F401  (registers the character pictures)
import firstprize  # noqa: F401
import machines  # noqa: F401
from catalog import JsonDocument, add, wrap_each
from items import ITEMS, texture_path

STANDING = ("Sprites/Characters/", "Sprites/Props/")


def sprite(texture, pivot, pixels_per_unit):
    return JsonDocument({"texture": texture, "pivot": pivot, "pixelsPerUnit": pixels_per_unit})


def register():
    wrap_each(lambda p: p.startswith(STANDING) and p.endswith(".png"),
              lambda p: str(pathlib.PurePosixPath(p).with_suffix(".json")),
              lambda e: f"Sprite of `{pathlib.PurePosixPath(e.path).name}`, 32 px a unit, feet at the origin",
              lambda p: sprite(p, [0.5, 0], 32))
    for item_id, name, _, label, pickup in ITEMS[1:]:
        add(f"Sprites/Pickups/{name}.json", f"Pickup sprite of {label}, two units across",
            f"`SpriteRenderer.sprite` of \"{pickup}\"", lambda t=texture_path(item_id, name): sprite(t, [0.5, 0.5], 64))


register()
