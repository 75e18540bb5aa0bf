"""Material files: one unlit material for each surface texture, plus the skies and the zoom blur.

A surface texture Textures/X.png gets Materials/X.json, so the two are found by the same name.
"""
import pathlib

import machines  # noqa: F401  (registers the machine textures)
import surfaces  # noqa: F401  (registers the surface textures)
from catalog import JsonDocument, add, wrap_each

WHITE = [1, 1, 1, 1]
# Lit from inside: these keep their colours when the chase turns the ambient light red.
GLOWING = {"Textures/ExitWall.png", "Textures/Window.png",
           "Textures/Machines/BSODAMachine.png", "Textures/Machines/ZestyMachine.png"}


def see_through(texture):
    """Open doors: the doorway is a hole in the picture, through which the room shows."""
    return texture.startswith("Textures/Doors/") and texture.endswith("_Open.png")


def unlit(texture, ambient=True):
    shader = "Cutout" if see_through(texture) else "Unlit"
    return JsonDocument({"shader": shader, "texture": texture, "color": WHITE, "ambient": ambient})


def surface(path):
    return path.startswith("Textures/") and not path.startswith("Textures/Items/") and path != "Textures/Sky.png"


def register():
    wrap_each(surface, lambda p: "Materials/" + str(pathlib.PurePosixPath(p).relative_to("Textures").with_suffix(".json")),
              lambda e: f"{'Cut-out' if see_through(e.path) else 'Unlit'} material of `{e.path}`", lambda p: unlit(p, ambient=p not in GLOWING))
    add("Materials/Sky.json", "Dusk skybox", "`settings.skybox` of the school scenes",
        lambda: JsonDocument({"shader": "Skybox", "texture": "Textures/Sky.png", "color": WHITE, "ambient": False}))
    add("Materials/BlackSky.json", "Plain black skybox for the lost game", "`PlayerScript.blackSky`",
        lambda: JsonDocument({"shader": "Skybox", "color": [0, 0, 0, 1], "ambient": False}))
    add("Materials/ZoomBlur.json", "Zoom blur pass of the chase pulse", "`ZoomBlurEffect.blurMaterial`",
        lambda: JsonDocument({"shader": "ZoomBlur", "color": WHITE, "ambient": False,
                              "floats": {"_BlurStrength": 0.0}, "ints": {"_Samples": 10}}))


register()
