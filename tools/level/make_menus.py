#!/usr/bin/python3
"""Writes the scenes around the school: "Warning" (the first scene), "MainMenu", "GameOver",
"Results", "Secret" and the two hospital scenes "ArabaKazasıNormal" and "ArabaKazasıKötüSon".

Usage: tools/level/make_menus.py [--strict] [--working-tree]   (as make_school.py)
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import ui  # noqa: E402
from scene import command_line, Asset, Obj, Ref, Writer, write_scene  # noqa: E402

UI = "Sprites/UI/"
MUSIC = "Sounds/Music/"
GAME_SCENE = "School"
# The address behind the menu's link button.
PROJECT_LINK = "https://example.org/zudav"
CONTROLS = ("W A S D  walk          Shift  run\n"
            "Mouse  turn            Space  jump the rope\n"
            "Left click / E  take, open        Right click / Q  use the item\n"
            "1-5, wheel  choose an item        Tab  look behind\n"
            "Escape  pause (then Y leave, N resume)")
HEADER = ["Written by tools/level/make_menus.py: edit that, not this."]


def camera():
    """A plain black background behind the canvas."""
    return Obj("camera", name="MainCamera", tag="MainCamera") \
        .add("Camera", clear="color", backgroundColor=[0, 0, 0, 1]).add("AudioListener")


def presence(details, state):
    return Obj("presence", name="Presence").add("ScenePresenceUpdater", newDetails=details, newState=state)


def music(clip, loop=True):
    return Obj("music", name="Music").add("AudioSource", clip=Asset(clip), loop=loop, playOnAwake=True, volume=0.7)


def menu_canvas(id="canvas"):
    """A canvas whose UI controller frees the cursor and keeps clicked buttons from staying lit."""
    c = ui.canvas(id, "Menu")
    dummy = c.child(ui.image("dummyButton", None, size=(1, 1), color=(0, 0, 0, 0), name="DummyButton"))
    dummy.add("Button", interactable=True)
    c.add("CursorControllerScript")
    c.add("UIController", cc=Ref(c, "CursorControllerScript"), unlockOnStart=True, uiControlEnabled=True,
          dummyButtonPC=Ref(dummy, "Button"))
    c.dummy = dummy
    return c


def screen(id, name, canvas, active=True):
    """A menu screen: showing it restarts time and gives the canvas its own dummy button."""
    s = ui.rect(Obj(id, name=name, active=active), stretch=True)
    dummy = s.child(ui.image(f"{id}Dummy", None, size=(1, 1), color=(0, 0, 0, 0), name="DummyButton"))
    dummy.add("Button", interactable=True)
    s.add("MenuController", uc=Ref(canvas, "UIController"), dummyButtonPC=Ref(dummy, "Button"))
    return s


def back_button(id, target, pos=(0, -260)):
    b = ui.button(id, "Back", pos=pos)
    b.add("BackButtonScript", screen=Ref(target))
    return b


def sub_screen(id, title, body, canvas):
    s = screen(id, title, canvas, active=False)
    s.child(ui.image(f"{id}Panel", f"{UI}Panel.png", stretch=True, color=(0.05, 0.04, 0.06, 0.96)))
    s.child(ui.text(f"{id}Title", title, pos=(0, 250), size=(900, 80), font_size=56))
    s.child(ui.text(f"{id}Body", body, pos=(0, 20), size=(1000, 360), font_size=28))
    s.child(back_button(f"{id}Back", s))
    return s


def menu_button(anchor, pos):
    return ui.button("menuButton", "Main menu", anchor=anchor, pos=pos, own=[("AnaMenuyeDondurucu", {}, "Tiklama")])


def options_screen(c):
    """The options: mouse sensitivity, vibration and analog movement. The first start of the menu
    runs it unseen for a frame, which stores these defaults (200, off, off)."""
    s = sub_screen("optionsScreen", "Options", "", c)
    s.child(ui.text("sensitivityLabel", "Mouse sensitivity", pos=(-250, 120), size=(400, 50), font_size=30,
                    alignment="MiddleRight"))
    slider = s.child(ui.rect(Obj("sensitivity", name="MouseSensitivity"), pos=(150, 120), size=(360, 28)))
    slider.child(ui.image("sensitivityBack", f"{UI}StaminaFrame.png", stretch=True))
    fill = slider.child(ui.rect(Obj("sensitivityFillArea"), stretch=True)) \
        .child(ui.image("sensitivityFill", f"{UI}StaminaFill.png", stretch=True))
    handle = slider.child(ui.rect(Obj("sensitivityHandleArea"), stretch=True)) \
        .child(ui.image("sensitivityHandle", f"{UI}SliderHandle.png", size=(32, 32)))
    slider.add("Slider", minValue=100, maxValue=800, value=200, wholeNumbers=True,
               fillRect=Ref(fill, "RectTransform"), handleRect=Ref(handle, "RectTransform"))
    slider.add("MouseSliderScript", slider=Ref(slider, "Slider"))
    toggles = {}
    for i, (id, label) in enumerate((("rumble", "Vibration"), ("analog", "Analog movement"))):
        y = 30 - i * 80
        s.child(ui.text(f"{id}Label", label, pos=(-250, y), size=(400, 50), font_size=30, alignment="MiddleRight"))
        box = s.child(ui.image(id, f"{UI}Toggle_Off.png", pos=(0, y), size=(48, 48), name=label))
        check = box.child(ui.image(f"{id}Check", f"{UI}Toggle_On.png", stretch=True))
        box.add("Toggle", isOn=False, graphic=Ref(check, "Image"))
        toggles[id] = box
    s.add("OptionsManager", slider=Ref(slider, "Slider"), rumble=Ref(toggles["rumble"], "Toggle"),
          analog=Ref(toggles["analog"], "Toggle"))
    return s


def warning():
    c = ui.canvas("canvas", "Warning")
    c.child(ui.raw_image("picture", f"{UI}Warning.png", stretch=True))
    c.add("WarningScreenScript", LoadScene="MainMenu")
    return [camera(), c, presence("Starting up", "Reading the warning")]


def main_menu():
    c = menu_canvas()
    c.child(ui.raw_image("background", f"{UI}MenuBackground.png", stretch=True))
    main = c.child(screen("mainScreen", "MainScreen", c))
    main.child(ui.image("title", f"{UI}Title.png", pos=(0, 230), size=(640, 160)))
    def start(mode):
        return [("StartButton", dict(currentMode=mode, LoadScene=GAME_SCENE), "StartGame")]
    buttons = [("storyButton", "Story", start(0)), ("endlessButton", "Endless", start(1)),
               ("optionsButton", "Options", []), ("controlsButton", "Controls", []),
               ("exitButton", "Exit", [("ExitButtonScript", {}, "ExitGame")])]
    made = {}
    for i, (id, label, own) in enumerate(buttons):
        made[id] = main.child(ui.button(id, label, pos=(0, 100 - i * 76), own=own))
    main.child(ui.button("linkButton", "Website", anchor="bottom-right", pos=(-180, 50), size=(280, 56), font_size=24,
                         own=[("SocialMediaScript", dict(Link=PROJECT_LINK), "OpenLink")]))
    best = main.child(ui.text("highScore", "Endless mode", "bottom-left", (40, 40), (420, 80), 24,
                              alignment="LowerLeft", pivot=(0, 0)))
    best.add("EndlessTextScript", text=Ref(best, "Text"))
    options = c.child(options_screen(c))
    controls = c.child(sub_screen("controlsScreen", "Controls", CONTROLS, c))
    c.add("DefaultSettingsScript", options=Ref(options), canvas=Ref(c, "Canvas"))
    made["optionsButton"].add("BasicButtonScript", screen=Ref(options))
    made["controlsButton"].add("BasicButtonScript", screen=Ref(controls))
    return [camera(), ui.event_system(), music(f"{MUSIC}MenuMusic.ogg"), c,
            presence("In the main menu", "Choosing story or endless")]


def game_over():
    c = ui.canvas("canvas", "GameOverCanvas")
    picture = c.child(ui.image("picture", f"{UI}GameOver_0.png", stretch=True, name="Picture"))
    picture.add("AudioSource", clip=Asset("Sounds/Effects/GameOverRare.wav"), playOnAwake=False)
    picture.add("GameOverScript", images=[Asset(f"{UI}GameOver_{i}.png") for i in range(5)],
                rare=Asset(f"{UI}GameOver_Rare.png"), LoadScene="MainMenu")
    score = c.child(ui.rect(Obj("score", name="Score", active=False), "bottom", (0, 70), (600, 120)))
    score.child(ui.image("scorePanel", f"{UI}Panel.png", stretch=True, color=(0, 0, 0, 0.7)))
    score_text = score.child(ui.text("scoreText", "", size=(600, 120), font_size=40))
    c.add("ScoreScript", scoreText=Ref(score), text=Ref(score_text, "Text"))
    return [camera(), c, presence("Caught by Mr. Velko", "Game over")]


def results():
    c = menu_canvas()
    c.child(ui.raw_image("picture", f"{UI}YouWin.png", stretch=True))
    c.child(ui.text("closing", "The game closes in a few seconds.", "bottom-left", (30, 24), (700, 40), 26,
                    color=(0.1, 0.1, 0.1, 1), alignment="LowerLeft", pivot=(0, 0)))
    score = c.child(ui.rect(Obj("score", name="Score", active=False), "center", (0, 0), (600, 120)))
    score_text = score.child(ui.text("scoreText", "", size=(600, 120), font_size=40))
    c.add("ScoreScript", scoreText=Ref(score), text=Ref(score_text, "Text"))
    c.add("YouWonScript")
    c.child(menu_button("bottom-right", (-200, 60)))
    return [camera(), ui.event_system(), music(f"{MUSIC}YouWin.ogg", loop=False), c,
            presence("Escaped the school", "Won the game")]


def placeholder(title, line, details, state):
    """A scene whose own components arrive later: it restarts time, frees the cursor and leads
    back to the menu, so that every way out of the school ends somewhere."""
    c = menu_canvas()
    s = c.child(screen("screen", title, c))
    s.child(ui.text("title", title, pos=(0, 120), size=(1000, 90), font_size=56))
    s.child(ui.text("line", line, pos=(0, 20), size=(1000, 60), font_size=30))
    s.child(menu_button("center", (0, -120)))
    return [camera(), ui.event_system(), c, presence(details, state)]


SCENES = {
    "Warning": warning,
    "MainMenu": main_menu,
    "GameOver": game_over,
    "Results": results,
    "Secret": lambda: placeholder("???", "You were not supposed to find this.", "Somewhere secret", "???"),
    "ArabaKazasıNormal": lambda: placeholder("Hospital", "You were hit by a car. You are lucky to be alive.",
                                             "In the hospital", "Hit by a car"),
    "ArabaKazasıKötüSon": lambda: placeholder("Hospital", "There was nothing they could do.",
                                              "In the hospital", "The bad ending"),
}


def main():
    args = command_line(__doc__)
    for name, build in SCENES.items():
        write_scene(name, build(), header=HEADER, writer=Writer(strict=args.strict))


if __name__ == "__main__":
    main()
