#!/usr/bin/python3
"""Takes the game's screenshots for the documentation: runs each scene in a window for a few
frames (with a runner script where the view needs arranging), and writes docs/screenshots/*.png
at 960 x 540 and six bits a colour channel.

Usage: xvfb-run -a -s "-screen 0 1280x720x24" tools/level/screenshots.py [ZUDAV [NAME...]]
  ZUDAV defaults to build/zudav; NAMEs pick some of the shots (all by default).
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from pictures import png, read_png, scaled  # noqa: E402
from scene import REPO  # noqa: E402

OUT = REPO / "docs" / "screenshots"
FRAME_RATE = 60


def chase(start):
    """The chase let loose by the controller's START call (debug mode keeps the teacher from ending
    the game). Its start widens the view for a moment; the teacher's next beat would narrow it back,
    so by frame 65 it is set back to the usual width, and the characters are put in place after that."""
    return (f"2 call GameControllerScript.{start}\n3 set GameControllerScript.debugMode true\n"
            "65 set MainCamera/Camera.fieldOfView 75\n")


CHASE = chase("ActivateSpoopMode")
ANGRY = chase("GetAngry 1")  # with the teacher a step angrier
# The principal, held from wandering off, z units up the player's hallway, sees the player run.
RUNNING_SEEN = ('66 set "Principal of the Thing/Transform.position" [0,4,{z}]\n'
                '66 set "Principal of the Thing/PrincipalScript.coolDown" 99\n'
                '66 set "Principal of the Thing/NavAgent.isStopped" true\n'
                '67 set PlayerScript.guiltType "running"\n67 set PlayerScript.guilt 5\n')
# name: (scene, frames, runner script, seed)
SHOTS = {
    "warning": ("Warning", 5, "", 1),
    "menu": ("MainMenu", 5, "", 1),
    "hallway": ("School", 30, "", 1),
    "classroom": ("School", 12, '5 set Player/Transform.position [-42,4,-62]\n6 axis "Mouse X" 0.225\n'
                                '7 axis "Mouse X" 0\n', 1),
    # Into classroom x through its open door, from the hallway; then a notebook seen from its door.
    "classroom_door": ("School", 24, '5 set Player/Transform.position [105,4,-71]\n6 axis "Mouse X" 0.9\n'
                                     '7 axis "Mouse X" 0\n10 key Mouse0 down\n11 key Mouse0 up\n', 1),
    "notebook": ("School", 12, '5 set Player/Transform.position [-39.3,4,-59.3]\n6 axis "Mouse X" 1.125\n'
                               '7 axis "Mouse X" 0\n', 1),
    "chase": ("School", 80, ANGRY + "70 set Velko/Transform.position [0,4,-106]\n", 1),
    # The chase under way: the pulse with its blur over the outskirts, the teacher near.
    "chase_blur": ("School", 80, ANGRY + "70 set Velko/Transform.position [0,4,-106]\n"
                   "70 set Velko/VelkoScript.canChase true\n", 1),
    "gameover": ("GameOver", 5, "", 3),
    "principal": ("School", 112, CHASE + RUNNING_SEEN.format(z=-96), 1),
    # Caught, the player sits in the office with the count of the detention on screen.
    "detention": ("School", 160, CHASE + RUNNING_SEEN.format(z=-112), 1),
    "playtime": ("School", 80, CHASE + '66 set Playtime/Transform.position [0,4,-95]\n', 1),
    "jumprope": ("School", 110, CHASE + '66 set Playtime/Transform.position [0,4,-114]\n', 1),
    "bully": ("School", 80, CHASE + '66 set "Its a Bully/BullyScript.waitTime" 999\n'
                                    '66 set "Its a Bully/Transform.position" [0,5,-100]\n'
                                    '66 set "Its a Bully/BullyScript.active" true\n', 1),
    # Four pickups taken, the BSODA chosen with its key, at the vending machines.
    "items": ("School", 45, "".join(f"{f} set Player/Transform.position [{x},4,{z}]\n{f + 3} key Mouse0 down\n"
                                    f"{f + 4} key Mouse0 up\n"
                                    for f, x, z in ((5, -115, 71), (12, -65, 101), (19, 105, 31), (26, 35, 111)))
              + "33 set Player/Transform.position [-5,4,6]\n36 key Alpha4 down\n37 key Alpha4 up\n", 1),
    "pickup": ("School", 20, "5 set Player/Transform.position [75,4,99]\n", 1),
    "boots": ("School", 50, "5 set Player/Transform.position [115,4,-109]\n8 key Mouse0 down\n9 key Mouse0 up\n"
                            "12 key Mouse1 down\n13 key Mouse1 up\n", 1),
    "soda": ("School", 87, ANGRY + "70 set Velko/Transform.position [0,4,-95]\n"
                           "72 call GameControllerScript.CollectItem 4\n80 key Mouse1 down\n81 key Mouse1 up\n", 1),
    "tape": ("School", 30, "5 set Player/Transform.position [105,4,31]\n8 key Mouse0 down\n9 key Mouse0 up\n"
                           "12 set Player/Transform.position [-45,4,71]\n16 key Mouse1 down\n17 key Mouse1 up\n", 1),
    # First Prize held 12 units ahead of the player, turned so that four different sides face the
    # camera: the picture shows the side the camera sees.
    **{f"firstprize_{side}": ("School", 70, CHASE + '3 set "1st Prize/NavAgent.isStopped" true\n'
                              '3 set "1st Prize/FirstPrizeScript.turnSpeed" 0\n'
                              '66 set "1st Prize/Transform.position" [0,4,-108]\n'
                              f'66 set "1st Prize/Transform.eulerAngles" [0,{heading},0]\n', 1)
       for side, heading in (("front", 180), ("front_right", 135), ("front_left", 225), ("back", 0))},
    # The player stands in Crafters' volume at the foot of the west hallway, which sends Crafters to
    # its meeting point 80 units up the hallway. Stepping out startles it off: it shows itself while
    # it runs, here from 20 units ahead.
    "crafters": ("School", 78, CHASE + "3 set Player/Transform.position [-135,4,-115]\n"
                 "66 set Crafters/Transform.position [-135,4,-88]\n67 set Player/Transform.position [-135,4,-108]\n", 1),
    # Put just inside the range it shows itself at, with 14 notebooks: a second's look makes it charge.
    "crafters_angry": ("School", 195, CHASE + "3 set Player/Transform.position [-135,4,-115]\n"
                       "66 set Crafters/Transform.position [-135,4,-54]\n"
                       '66 set "Game Controller/GameControllerScript.notebooks" 14\n', 1),
    # Out on an outing, sweeping down the hallway ahead.
    "sweeper": ("School", 80, CHASE + '3 set "Gotta Sweep/SweepScript.waitTime" 0\n'
                "66 set \"Gotta Sweep/Transform.position\" [0,4,-106]\n", 1),
    # The debug panel open over the school, a soda given by its button (a window's own pointer
    # overrides a scripted one, so the button is called), and the log console showing the frame
    # rate and the last key.
    "debug": ("School", 100, "60 key Tab down\n61 key Tab up\n70 call debugSoda/DebugModeButton.CollectBsode\n"
                             "90 key W down\n91 key W up\n", 1),
    # Played by touch: a thumb pushing the stick ahead and one on the take button.
    "touch": ("School", 20, "5 touch 1 down 470 380\n6 touch 1 move 490 455\n8 touch 2 down 1055 302\n", 1),
    "results": ("Results", 20, "", 1),
    "options_language": ("MainMenu", 8, "3 set Options.active true\n", 1),
    "controls": ("MainMenu", 8, "3 set Controls.active true\n", 1),
}
# The HUD as full as a game makes it: an item with a long name, the first notebook's message and
# objective, the chase's countdown, the teacher's captions, the stamina run out and the first key
# hint (the next ones wait for it), at every interface size and height. Each on a fresh store.
FULL_HUD = ("5 call GameControllerScript.CollectItem 6\n8 call GameControllerScript.CollectNotebook\n"
            "9 call GameControllerScript.ActivateSpoopMode\n10 set GameControllerScript.debugMode true\n"
            "20 set Player/PlayerScript.stamina 0\n")
SIZES = ["auto", "xl", "l", "m", "s"]
HEIGHTS = ["low", "middle", "high"]
SHOTS.update({f"hud_{size}_{height}": ("School", 60, FULL_HUD, 1) for size in SIZES for height in HEIGHTS})
# Those fifteen go on one sheet, hud_sizes.png: a row a size (as SIZES), a column a height.
SHEET = [f"hud_{size}_{height}" for size in SIZES for height in HEIGHTS]
SHEET_CELL = (640, 360)
# The key hints, each where it first matters, and the pause menu with its options.
SHOTS.update({
    "hint_item": ("School", 40, "5 set Player/Transform.position [-115,4,71]\n8 key Mouse0 down\n9 key Mouse0 up\n", 1),
    "hint_chase": ("School", 40, "5 call GameControllerScript.ActivateSpoopMode\n"
                                 "6 set GameControllerScript.debugMode true\n", 1),
    "hint_stamina": ("School", 40, "5 set Player/PlayerScript.stamina 5\n", 1),
    "pause": ("School", 30, "20 key Escape down\n21 key Escape up\n", 1),
    "pause_options": ("School", 40, "20 key Escape down\n21 key Escape up\n"
                                    "30 call GameControllerScript.OpenPauseOptions\n", 1),
})
# A fresh store for these shots, with these values beside the language's: hints and first lines show.
PREFS = {f"hud_{size}_{height}": {"UiSize": i, "UiHeight": k} for i, size in enumerate(SIZES)
         for k, height in enumerate(HEIGHTS)}
PREFS.update({name: {} for name in ("hint_item", "hint_chase", "hint_stamina")})
# Shots taken again with the game in Turkish, named <shot>_tr.
TURKISH = ["warning", "menu", "options_language", "hallway", "results", "hint_chase", "controls"]
SHOTS.update({f"{name}_tr": SHOTS[name] for name in TURKISH})
PREFS["hint_chase_tr"] = {}
# Flags beyond the common ones, by shot.
FLAGS = {"debug": ["--debug", "--console"]}


def write_sheet(cells):
    """The HUD's fifteen shots side by side, a pixel of grey between them."""
    w, h = SHEET_CELL
    columns, rows = len(HEIGHTS), len(SIZES)
    width, height = columns * (w + 1) - 1, rows * (h + 1) - 1
    sheet = bytearray([96] * (width * height * 3))
    for i, name in enumerate(SHEET):
        x0, y0 = (i % columns) * (w + 1), (i // columns) * (h + 1)
        for y in range(h):
            row = cells[name][y * w * 3:(y + 1) * w * 3]
            start = ((y0 + y) * width + x0) * 3
            sheet[start:start + w * 3] = row
    png(OUT / "hud_sizes.png", width, height, bytes(v & 0xFC for v in sheet))
    print(OUT / "hud_sizes.png")


def main():
    zudav = sys.argv[1] if len(sys.argv) > 1 else str(REPO / "build" / "zudav")
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        # One store a language, each kept through its shots as a player's would be. A window steps
        # the game by real time, so the frame rate is capped: a shot's frames then stand for the
        # same game time on any machine that draws faster than that.
        stores = {}

        def store(language, extra=None):
            values = {"CurrentMode": "story", "MouseSensitivity": 200.0, "Language": language,
                      "FrameRateCap": FRAME_RATE, **(extra or {})}
            return "{" + ", ".join(f'"{k}": {json.dumps(v)}' for k, v in values.items()) + "}\n"

        for language in ("en", "tr"):
            stores[language] = pathlib.Path(tmp) / f"prefs-{language}.json"
            stores[language].write_text(store(language))
        chosen = sys.argv[2:] or list(SHOTS)
        cells = {}
        for name, (scene, frames, script, seed) in ((n, SHOTS[n]) for n in chosen):
            language = "tr" if name.endswith("_tr") else "en"
            prefs = stores[language]
            if name in PREFS:
                prefs = pathlib.Path(tmp) / f"prefs-{name}.json"
                prefs.write_text(store(language, PREFS[name]))
            shot = pathlib.Path(tmp) / f"{name}.png"
            command = [zudav, "--scene", scene, "--frames", str(frames), "--size", "1280x720", "--seed", str(seed),
                       "--prefs", str(prefs), "--screenshot", str(shot)] + FLAGS.get(name, [])
            if script:
                (pathlib.Path(tmp) / f"{name}.script").write_text(script)
                command += ["--script", str(pathlib.Path(tmp) / f"{name}.script")]
            subprocess.run(command, check=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_STATE_HOME=tmp))
            width, height, rgb = read_png(shot)
            if name in SHEET:
                cells[name] = scaled(width, height, rgb, *SHEET_CELL)
                continue
            small = scaled(width, height, rgb, 960, 540)
            # Six bits a channel: no difference to see, a third less to store.
            png(OUT / f"{name}.png", 960, 540, bytes(v & 0xFC for v in small))
            print(OUT / f"{name}.png")
        if all(name in cells for name in SHEET):
            write_sheet(cells)


if __name__ == "__main__":
    main()
