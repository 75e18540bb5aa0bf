"""Animator controllers of the school (Assets/Animations/): the principal's walk, Playtime skipping
or sad, and the rope of the jump-rope screen."""
from scene import ASSETS, write_json

CHAR = "Sprites/Characters/"
UI = "Sprites/UI/"
PRINCIPAL = "Animations/Principal.json"
PLAYTIME = "Animations/Playtime.json"
JUMP_ROPE = "Animations/JumpRope.json"
HEADER = ["Written by tools/level/animations.py."]


def _stepped(path, component, frames, length, loop):
    """A clip that shows `frames` ((time, sprite) pairs) on the `component` of child `path`."""
    track = {"component": component, "field": "sprite", "keys": [[t, sprite] for t, sprite in frames]}
    if path:
        track["path"] = path
    return {"loop": loop, "length": length, "tracks": [track]}


def principal(sprite_child):
    """He is always on his way somewhere: a step every 0.3 s."""
    steps = [(0, f"{CHAR}Principal_Walk0.json"), (0.3, f"{CHAR}Principal_Walk1.json")]
    return {"default": "Walking",
            "states": [{"name": "Walking", "clip": _stepped(sprite_child, "SpriteRenderer", steps, 0.6, True)}]}


def playtime(sprite_child):
    """Skips her rope while happy; the bool "disappointed" (the rope was cut) shows her sad."""
    skip = [(0, f"{CHAR}Playtime_Talk0.json"), (0.3, f"{CHAR}Playtime_Rope_mid.json"),
            (0.6, f"{CHAR}Playtime_Rope_up.json")]
    return {
        "parameters": {"disappointed": False},
        "default": "Skipping",
        "states": [
            {"name": "Skipping", "clip": _stepped(sprite_child, "SpriteRenderer", skip, 0.9, True)},
            {"name": "Sad", "clip": _stepped(sprite_child, "SpriteRenderer", [(0, f"{CHAR}Playtime_Sad.json")], 0.1,
                                             False)},
        ],
        "transitions": [
            {"from": "Skipping", "to": "Sad", "conditions": [{"param": "disappointed", "equals": True}]},
            {"from": "Sad", "to": "Skipping", "conditions": [{"param": "disappointed", "equals": False}]},
        ],
    }


def jump_rope():
    """One swing a trigger: from overhead down in front, on the floor exactly 1 s after
    "ActivateJumpRope" (when the jump is judged), then up behind and overhead again."""
    swing = [(0, f"{UI}JumpRope_0.png"), (0.33, f"{UI}JumpRope_1.png"), (0.67, f"{UI}JumpRope_2.png"),
             (1.0, f"{UI}JumpRope_3.png"), (1.2, f"{UI}JumpRope_2.png"), (1.35, f"{UI}JumpRope_1.png")]
    return {
        "parameters": {"ActivateJumpRope": "trigger"},
        "default": "Overhead",
        "states": [
            {"name": "Overhead", "clip": _stepped(None, "Image", [(0, f"{UI}JumpRope_0.png")], 0.1, False)},
            {"name": "Swing", "clip": _stepped(None, "Image", swing, 1.5, False)},
        ],
        "transitions": [
            {"from": "any", "to": "Swing", "conditions": [{"param": "ActivateJumpRope"}]},
            {"from": "Swing", "to": "Overhead", "exitTime": 1},
        ],
    }


def write(principal_sprite_child, playtime_sprite_child):
    write_json(ASSETS / PRINCIPAL, principal(principal_sprite_child), HEADER)
    write_json(ASSETS / PLAYTIME, playtime(playtime_sprite_child), HEADER)
    write_json(ASSETS / JUMP_ROPE, jump_rope(), HEADER)
