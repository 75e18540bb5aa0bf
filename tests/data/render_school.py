#!/usr/bin/env python3
"""Writes a scene the size of the school for measuring the renderer, and a runner script that walks
its camera down a hallway: RenderSchool.json and RenderSchool.script in DIR/Scenes. RenderChase.json
is the same walk with the chase's look: the widening and reddening at the start, then the pulse
with its zoom blur, over the school's grading.

  python3 tests/data/render_school.py DIR
  zudav --assets DIR --scene RenderSchool --script DIR/Scenes/RenderSchool.script --frames 600 --bench
  bench/chase_look build/zudav   (both walks, one after the other, under xvfb-run)

DIR also gets links to the game's own shaders, materials, textures and sprites.
"""
import json
import os
import pathlib
import random
import sys

CELL = 10      # units a grid cell
GRID = 30      # cells a side: a 300 x 300 school
rng = random.Random(7)
objects = []


def box(name, position, scale, material, static=True):
    objects.append({"id": f"{name}{len(objects)}", "name": name, "static": static, "position": position,
                    "scale": scale, "components": [{"type": "MeshRenderer", "mesh": "box", "material": material}]})


def plane(name, position, rotation, material):
    objects.append({"id": f"{name}{len(objects)}", "name": name, "static": True, "position": position,
                    "rotation": rotation, "scale": [1, 1, 1],
                    "components": [{"type": "MeshRenderer", "mesh": "plane", "material": material}]})


walls = ["Materials/Wall.json", "Materials/Window.json", "Materials/Blackboard.json",
         "Materials/Doors/Classroom_Outside_Closed.json"]
for gx in range(GRID):
    for gz in range(GRID):
        x, z = gx * CELL + CELL / 2, gz * CELL + CELL / 2
        plane("Floor", [x, 0, z], [0, 0, 0], "Materials/Floor.json")
        plane("Ceiling", [x, 10, z], [180, 0, 0], "Materials/Ceiling.json")
        # Walls on two edges of most cells, a pillar at each corner: a maze of hallways and rooms.
        if rng.random() < 0.7:
            box("Wall", [x, 5, gz * CELL], [CELL, 10, 1], rng.choice(walls))
        if rng.random() < 0.7:
            box("Wall", [gx * CELL, 5, z], [1, 10, CELL], rng.choice(walls))
        box("Pillar", [gx * CELL, 5, gz * CELL], [1.2, 10, 1.2], "Materials/Wall.json")
# The hallway the camera walks: kept clear.
objects[:] = [o for o in objects if not (o["name"] != "Floor" and o["name"] != "Ceiling"
                                         and 140 < o["position"][0] < 160 and o["position"][2] > 5)]

characters = ["Sprites/Characters/Crafters.json", "Sprites/Characters/Bully_Talk0.json",
              "Sprites/Characters/FirstPrize_00.json", "Sprites/Props/Notebook_Blue.json"]
for i in range(50):
    objects.append({"id": f"sprite{i}", "name": "Sprite", "position": [150 + rng.uniform(-8, 8), 2.5, 20 + i * 5],
                    "rotation": [0, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": rng.choice(characters)}]})

objects.append({"id": "camera", "name": "Eye", "tag": "MainCamera", "position": [150, 5, 2],
                "components": [{"type": "Camera", "fieldOfView": 75, "farClipPlane": 200},
                               {"type": "PostProcessLayer", "enabled": False}]})

# The walk is drawn as the game draws it before the chase: the grading is off.
# The chase: the flags its effects read (a teacher that can chase, a game in its chase phase), the
# pulse and its blur on the camera, the transition beside it. The school's own values.
chase = [
    {"id": "flags", "components": [{"type": "GameControllerScript", "enabled": False, "spoopMode": True},
                                   {"type": "VelkoScript", "enabled": False, "canChase": True}]},
    {"id": "chaseTransition", "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "TransitionController", "music": "chaseTransition", "gc": "flags", "pCam": "camera",
         "fovCurve": [[0, 0, 0, 0], [1, 1, 0, 0]]}]},
]
chase_camera = [{"type": "ZoomBlurEffect", "blurMaterial": "Materials/ZoomBlur.json", "samples": 6, "enabled": False},
                {"type": "PulsingScript", "playerCamera": "camera", "velko": "flags", "zoomBlur": "camera",
                 "defaultFOV": 75, "pulseFOV": 68}]


def ui(id, anchor, position, size, component):
    return {"id": id, "components": [{"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor,
                                      "anchoredPosition": position, "size": size}, component]}


hud = [ui("reticle", [0.5, 0.5], [0, 0], [32, 32], {"type": "Image", "sprite": "Sprites/UI/Reticle.png"}),
       ui("count", [0, 1], [170, -30], [320, 40],
          {"type": "Text", "text": "0/7 Notebooks", "fontSize": 28, "color": [0, 0, 0, 1]}),
       ui("staminaFrame", [1, 0], [-140, 40], [240, 40], {"type": "Image", "sprite": "Sprites/UI/StaminaFrame.png"}),
       ui("staminaFill", [1, 0], [-140, 40], [230, 30], {"type": "Image", "sprite": "Sprites/UI/StaminaFill.png",
                                                          "fillAmount": 0.8}),
       ui("staminaText", [1, 0], [-140, 80], [240, 30],
          {"type": "Text", "text": "<b>Stamina</b>", "fontSize": 20, "alignment": "MiddleCenter"})]
for i in range(5):
    hud.append(ui(f"slot{i}", [0.5, 0], [-160 + 80 * i, 50], [64, 64], {"type": "Image", "sprite": "Sprites/UI/ItemSlot.png"}))
    hud.append(ui(f"item{i}", [0.5, 0], [-160 + 80 * i, 50], [48, 48], {"type": "Image", "sprite": "Sprites/UI/NoItem.png"}))
hud.append(ui("itemName", [0.5, 0], [0, 100], [400, 30],
              {"type": "Text", "text": "Nothing", "fontSize": 22, "alignment": "MiddleCenter"}))
for i in range(12):
    hud.append(ui(f"log{i}", [0, 0], [250, 20 + 18 * i], [480, 18],
                  {"type": "Text", "text": f"<color=#ffcc00>[{i:02}]</color> a line of the log console, number {i}",
                   "fontSize": 14}))
objects.append({"id": "hud", "name": "HUD",
                "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1280, 720]}],
                "children": hud})

root = pathlib.Path(sys.argv[1])
scenes = root / "Scenes"
scenes.mkdir(parents=True, exist_ok=True)
assets = pathlib.Path(__file__).resolve().parents[2] / "Assets"
for folder in ["Shaders", "Materials", "Textures", "Sprites"]:
    link = root / folder
    if not link.exists():
        os.symlink(assets / folder, link)
settings = {"ambientLight": [1, 1, 1, 1], "skybox": "Materials/Sky.json", "fog": True,
            "fogColor": [0.1, 0.08, 0.12, 1], "fogDensity": 0.006}
(scenes / "RenderSchool.json").write_text(json.dumps({"settings": settings, "objects": objects}, ensure_ascii=False))
camera = next(o for o in objects if o["id"] == "camera")
grading = camera["components"].pop()
grading["enabled"] = True   # the game grades its picture from the chase on
camera["components"] += chase_camera[:1] + [grading] + chase_camera[1:]   # in the school's order
(scenes / "RenderChase.json").write_text(json.dumps({"settings": settings, "objects": objects + chase},
                                                    ensure_ascii=False))
(scenes / "RenderSchool.script").write_text(
    "".join(f'{f} set Eye.position [150, 5, {2 + f * 0.4:.2f}]\n' for f in range(1, 601)))
meshes = sum(1 for o in objects for c in o["components"] if c["type"] == "MeshRenderer")
print(f"{meshes} mesh renderers ({sum(1 for o in objects if o['name'] in ('Wall', 'Pillar'))} boxes), "
      f"50 sprites, {len(hud)} HUD elements")
