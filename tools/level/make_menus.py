#!/usr/bin/python3
"""Writes the scenes around the school: "Warning" (the first scene), "MainMenu", "GameOver",
"Results", "Secret" and the two hospital scenes "ArabaKazasıNormal" and "ArabaKazasıKötüSon".

Usage: tools/level/make_menus.py [--strict] [--working-tree]   (as make_school.py)
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import debug  # noqa: E402
import hud  # noqa: E402
import touch  # noqa: E402
import ui  # noqa: E402
from scene import command_line, ASSETS, Asset, Call, Obj, Ref, Writer, write_json, write_scene  # noqa: E402

UI = "Sprites/UI/"
MUSIC = "Sounds/Music/"
GAME_SCENE = "School"
# The school with 55 notebooks, an endless game with a high score of its own.
NOTEBOOKS_55_SCENE = "55Defter"
NOTEBOOKS_55_HIGH_SCORE = "HighBooks55"
# The address behind the menu's link button.
PROJECT_LINK = "https://example.org/zudav"
# The rows of the controls screen, in the order of the input manager's actions.
ACTIONS = ["moveLeft", "moveRight", "moveForward", "moveBackward", "interact", "useItem", "slot1", "slot2",
           "slot3", "slot4", "slot5", "run", "lookBehind", "jump", "pause"]
# The languages of the text tables (Assets/Texts/<code>.json), in the order the game lists them.
LANGUAGES = ["en", "tr"]
HEADER = ["Written by tools/level/make_menus.py: edit that, not this."]


def camera():
    """A plain black background behind the canvas."""
    return Obj("camera", name="MainCamera", tag="MainCamera") \
        .add("Camera", clear="color", backgroundColor=[0, 0, 0, 1]).add("AudioListener")


def presence(details, state):
    return Obj("presence", name="Presence").add("ScenePresenceUpdater", newDetails=details, newState=state)


def music(clip, loop=True):
    return Obj("music", name="Music").add("AudioSource", clip=Asset(clip), loop=loop, playOnAwake=True, volume=0.7)


def menu_canvas(id="canvas", unlock=True):
    """A canvas whose UI controller frees the cursor (unless `unlock` is off: a scene that frees it
    later) and keeps clicked buttons from staying lit."""
    c = ui.canvas(id, "Menu")
    dummy = c.child(ui.image("dummyButton", None, size=(1, 1), color=(0, 0, 0, 0), name="DummyButton"))
    dummy.add("Button", interactable=True)
    c.add("CursorControllerScript")
    c.add("UIController", cc=Ref(c, "CursorControllerScript"), unlockOnStart=unlock, uiControlEnabled=True,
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
    b = ui.button(id, "menu.back", pos=pos)
    b.add("BackButtonScript", screen=Ref(target))
    return b


def sub_screen(id, title, body, canvas, back_pos=(0, -260)):
    s = screen(id, ui.english(title), canvas, active=False)
    s.child(ui.image(f"{id}Shade", None, stretch=True, color=(0, 0, 0, 0.9)))
    s.child(ui.image(f"{id}Panel", f"{UI}Panel.png", stretch=True, color=(0.05, 0.04, 0.06, 0.96)))
    s.child(ui.text(f"{id}Title", title, pos=(0, 250), size=(900, 80), font_size=56))
    s.child(ui.text(f"{id}Body", body, pos=(0, 20), size=(1000, 360), font_size=28))
    s.back = s.child(back_button(f"{id}Back", s, back_pos))
    return s


def menu_button(anchor, pos):
    return ui.button("menuButton", "menu.mainMenu", anchor=anchor, pos=pos, own=[("AnaMenuyeDondurucu", {}, "Tiklama")])


def slider(id, name, pos, size, low, high, value, whole):
    """A slider with a frame, a fill and a handle to drag."""
    o = ui.rect(Obj(id, name=name), pos=pos, size=size)
    back = o.child(ui.image(f"{id}Back", f"{UI}StaminaFrame.png", stretch=True))
    fill = o.child(ui.rect(Obj(f"{id}FillArea"), stretch=True)) \
        .child(ui.image(f"{id}Fill", f"{UI}StaminaFill.png", stretch=True))
    handle = o.child(ui.rect(Obj(f"{id}HandleArea"), stretch=True)) \
        .child(ui.image(f"{id}Handle", f"{UI}SliderHandle.png", size=(32, 32)))
    o.add("Slider", minValue=low, maxValue=high, value=value, wholeNumbers=whole, targetGraphic=Ref(back, "Image"),
          selectedColor=ui.SELECTED_COLOR, fillRect=Ref(fill, "RectTransform"), handleRect=Ref(handle, "RectTransform"))
    return o


def toggle(id, name, pos, on, size=48, group=None, changed=()):
    box = ui.image(id, f"{UI}Toggle_Off.png", pos=pos, size=(size, size), name=name)
    check = box.child(ui.image(f"{id}Check", f"{UI}Toggle_On.png", stretch=True))
    fields = dict(isOn=on, graphic=Ref(check, "Image"), onValueChanged=list(changed), selectedColor=ui.SELECTED_COLOR)
    if group:
        fields["group"] = group
    box.add("Toggle", **fields)
    return box


def label(id, value, pos, size=(300, 44)):
    return ui.text(id, value, pos=pos, size=size, font_size=26, alignment="MiddleRight")


def options_screen(c):
    """The options in two columns: turning, vibration, analog movement, captions, window, frame cap
    and the touch controls' size and opacity on the left; volumes and the interface's size and
    height on the right. The first start of
    the menu runs it unseen for a frame, which stores the values set here as the defaults."""
    s = sub_screen("optionsScreen", "menu.options", "", c, back_pos=(420, -290))
    # Each column's controls are centred on one line, so the d-pad moves straight up and down them.
    left, right = -150, 400
    made = {}
    # Sliders are named after the preference they set.
    for i, (id, key, text, low, high, value, whole) in enumerate((
            ("sensitivity", "MouseSensitivity", "options.sensitivity", 100, 800, 200, True),
            ("masterVolume", "MasterVolume", "options.volume", 0, 1, 1, False),
            ("musicVolume", "MusicVolume", "options.music", 0, 1, 1, False),
            ("effectsVolume", "EffectsVolume", "options.effects", 0, 1, 1, False))):
        x, y = (left, 170) if i == 0 else (right, 170 - (i - 1) * 60)
        s.child(label(f"{id}Label", text, (x - 280, y)))
        made[id] = s.child(slider(id, key, (x + 40, y), (260, 26), low, high, value, whole))
    made["sensitivity"].add("MouseSliderScript", slider=Ref(made["sensitivity"], "Slider"))
    for i, (id, text, on) in enumerate((("rumble", "options.rumble", False), ("analog", "options.analog", True),
                                         ("captions", "options.captions", False),
                                         ("fullscreen", "options.fullscreen", False))):
        y = 110 - i * 55
        s.child(label(f"{id}Label", text, (left - 280, y)))
        made[id] = s.child(toggle(id, ui.english(text), (left + 40, y), on))
    s.child(label("frameRateLabel", "options.frameRate", (left - 280, -110)))
    made["frameRate"] = s.child(slider("frameRate", "FrameRateCap", (left + 40, -110), (260, 26), 0, 4, 0, True))
    rate = s.child(ui.text("frameRateValue", "options.frameRate.none", pos=(left + 40, -148), size=(260, 36), font_size=22))
    for id, key, text, low, high, value, y in (("touchSize", "TouchSize", "options.touchSize", 0.6, 1.6, 1, -190),
                                                ("touchOpacity", "TouchOpacity", "options.touchOpacity", 0.15, 1, 0.5, -232)):
        # Narrower than the others, clear of the interface heights beside them.
        s.child(label(f"{id}Label", text, (left - 280, y)))
        made[id] = s.child(slider(id, key, (left + 10, y), (200, 26), low, high, value, False))
    s.add("OptionsManager", slider=Ref(made["sensitivity"], "Slider"), rumble=Ref(made["rumble"], "Toggle"),
          analog=Ref(made["analog"], "Toggle"), masterVolume=Ref(made["masterVolume"], "Slider"),
          musicVolume=Ref(made["musicVolume"], "Slider"), effectsVolume=Ref(made["effectsVolume"], "Slider"),
          fullscreen=Ref(made["fullscreen"], "Toggle"), captions=Ref(made["captions"], "Toggle"),
          frameRateCap=Ref(made["frameRate"], "Slider"), frameRateText=Ref(rate, "Text"),
          touchSize=Ref(made["touchSize"], "Slider"), touchOpacity=Ref(made["touchOpacity"], "Slider"))
    interface_options(s, right)
    language_options(s, c, left, -275)
    return s


def language_options(s, c, x, y):
    """A choice of one language, each named in itself; choosing another reloads the menu in it."""
    s.child(label("languageLabel", "options.language", (x - 280, y)))
    toggles = []
    for i, code in enumerate(LANGUAGES):
        tx = x - 100 + i * 210
        toggles.append(s.child(toggle(f"language{i}", ui.english(f"language.{code}"), (tx, y), i == 0, 40, "language")))
        s.child(ui.text(f"language{i}Label", f"language.{code}", pos=(tx + 90, y), size=(130, 40), font_size=24,
                        alignment="MiddleLeft"))
    c.add("LanguageOption", toggles=[Ref(t, "Toggle") for t in toggles], options=Ref(s))


def interface_options(s, x):
    """Five interface sizes and three heights, each a choice of one, stored as they change."""
    store = [Call(s, "UiSettings.UpdateState")]
    picked = {}
    for row, (title, group, choices) in enumerate((
            ("options.uiSize", "size", ("auto", "xl", "l", "m", "s")),
            ("options.uiHeight", "height", ("low", "middle", "high")))):
        y = -10 - row * 120
        s.child(ui.text(f"{group}Title", title, pos=(x - 150, y), size=(560, 40), font_size=26))
        for i, choice in enumerate(choices):
            cx = x - 390 + i * 100
            s.child(ui.text(f"{group}{i}Label", f"{title}.{choice}", pos=(cx, y - 40), size=(90, 30), font_size=20))
            picked[f"{group}{i}"] = s.child(toggle(f"{group}{i}", f"{ui.english(title)} {ui.english(title + '.' + choice)}", (cx, y - 76), i == 0, 40,
                                                   group, store))
    names = ["sAuto", "sXLarge", "sLarge", "sMed", "sSmall", "hLow", "hMed", "hHigh"]
    ids = [f"size{i}" for i in range(5)] + [f"height{i}" for i in range(3)]
    s.add("UiSettings", **{n: Ref(picked[i], "Toggle") for n, i in zip(names, ids)})
    s.add("OnAwakeTrigger", OnEnableEvent=[Call(s, "UiSettings.RestoreState")])


def dialog(id, name, size=(640, 340)):
    """A panel over the controls screen, hidden until the screen's ControlsMenu shows it."""
    d = ui.rect(Obj(id, name=name, active=False), stretch=True)
    d.child(ui.image(f"{id}Shade", None, stretch=True, color=(0, 0, 0, 0.6)))
    d.child(ui.image(f"{id}Panel", f"{UI}Panel.png", size=size, color=(0.08, 0.06, 0.1, 1)))
    return d


def controls_screen(c):
    """Every action with its key (rebinds the primary slot) and its mouse button (the secondary
    slot); the texts come from the input manager, so they always say what the keys do."""
    s = sub_screen("controlsScreen", "menu.controls", "", c, back_pos=(200, -260))
    s.child(ui.text("controlsHint", "controls.hint",
                    pos=(0, 205), size=(1200, 34), font_size=20))
    menu = Obj("controlsMenu", name="ControlsMenu")
    labels, keys, mice, buttons = [], [], [], []
    for i, action in enumerate(ACTIONS):
        column, row = divmod(i, 8)
        x, y = -340 + column * 620, 160 - row * 48
        labels.append(s.child(ui.text(f"action{i}", f"controls.action.{action}", pos=(x - 200, y), size=(200, 40), font_size=22,
                                      alignment="MiddleRight")))
        for slot, (kind, dx, operation, texts) in enumerate((("key", 20, "StartRebindKeyboard", keys),
                                                           ("mouse", 220, "StartRebindMouse", mice))):
            b = s.child(ui.button(f"{kind}{i}", "", [Call(menu, f"ControlsMenu.{operation}", i)], pos=(x + dx, y),
                                  size=(190, 42), font_size=16))  # "Middle Mouse Button" fits inside
            texts.append(b.children[0])
            buttons.append(b)
    reset_all = s.child(ui.button("resetAllButton", "controls.resetAll", [Call(menu, "ControlsMenu.ShowResetConfirmation")],
                                  pos=(-200, -260)))
    confirm = s.child(dialog("confirmationPanel", "ConfirmationPanel"))
    confirm_text = confirm.child(ui.text("confirmText", "", pos=(0, 60), size=(600, 150), font_size=28))
    for id, text, operation, x in (("rebindButton", "controls.change", "ConfirmRebind", -200),
                                   ("clearKeyButton", "controls.clear", "ResetKey", 0),
                                   ("cancelRebindButton", "controls.cancel", "CancelRebind", 200)):
        confirm.child(ui.button(id, text, [Call(menu, f"ControlsMenu.{operation}")], pos=(x, -100), size=(180, 60)))
    countdown = s.child(dialog("countdownPanel", "CountdownPanel"))
    counter = countdown.child(ui.text("counterText", "", size=(600, 320), font_size=30))
    reset = s.child(dialog("resetConfirmationPanel", "ResetConfirmationPanel"))
    reset.child(ui.text("resetText", "controls.resetQuestion", pos=(0, 50), size=(600, 100), font_size=30))
    reset.child(ui.button("confirmResetButton", "controls.yes", [Call(menu, "ControlsMenu.ConfirmReset")], pos=(-120, -90),
                          size=(200, 60)))
    reset.child(ui.button("cancelResetButton", "controls.no", [Call(menu, "ControlsMenu.CancelReset")], pos=(120, -90),
                          size=(200, 60)))
    menu.add("ControlsMenu", allButtons=[Ref(b, "Button") for b in buttons + [reset_all, s.back]],
             buttonTexts=[Ref(t, "Text") for t in keys], secondaryButtonTexts=[Ref(t, "Text") for t in mice],
             labelTexts=[Ref(t, "Text") for t in labels], panel=Ref(countdown), confirmationPanel=Ref(confirm),
             resetConfirmationPanel=Ref(reset), counterText=Ref(counter, "Text"), confirmText=Ref(confirm_text, "Text"))
    s.child(menu)
    return s


def warning():
    c = ui.canvas("canvas", "Warning")
    c.child(ui.raw_image("picture", f"{UI}Warning.png", stretch=True))
    c.child(ui.text("warningTitle", "warning.title", pos=(0, 240), size=(1000, 110), font_size=96,
                    color=(0.9, 0.2, 0.16, 1), style="Bold"))
    c.child(ui.text("warningBody", "warning.body", pos=(0, 30), size=(1100, 220), font_size=36,
                    color=(0.92, 0.9, 0.84, 1)))
    c.child(ui.text("warningContinue", "warning.continue", pos=(0, -200), size=(1000, 60), font_size=36,
                    color=(0.98, 0.86, 0.35, 1)))
    c.add("WarningScreenScript", LoadScene="MainMenu")
    return [camera(), c, presence("Starting up", "Reading the warning")]


def secret_entry(title):
    """Clicking the menu's title leads to the secret scene; nothing says so."""
    title.add("SecretScript")
    title.add("Button", interactable=True, onClick=[Call(title, "SecretScript.LoadScene")])


def main_menu():
    c = menu_canvas()
    c.child(ui.raw_image("background", f"{UI}MenuBackground.png", stretch=True))
    main = c.child(screen("mainScreen", "MainScreen", c))
    # High enough that its drips stay clear of the subtitle in either language.
    title = main.child(ui.image("title", f"{UI}Title.png", pos=(0, 252), size=(640, 160)))
    secret_entry(title)
    main.child(ui.text("subtitle", "menu.subtitle", pos=(0, 158), size=(640, 30), font_size=22,
                       color=(0.92, 0.9, 0.84, 1)))
    def start(mode, scene=GAME_SCENE):
        return [("StartButton", dict(currentMode=mode, LoadScene=scene), "StartGame")]
    buttons = [("storyButton", "menu.story", start(0)), ("endlessButton", "menu.endless", start(1)),
               ("notebooks55Button", "menu.notebooks55", start(1, NOTEBOOKS_55_SCENE)),
               ("optionsButton", "menu.options", []), ("controlsButton", "menu.controls", []),
               ("exitButton", "menu.exit", [("ExitButtonScript", {}, "ExitGame")])]
    made = {}
    for i, (id, label, own) in enumerate(buttons):
        made[id] = main.child(ui.button(id, label, pos=(0, 110 - i * 68), own=own))
    main.child(ui.button("linkButton", "menu.website", anchor="bottom-right", pos=(-180, 50), size=(280, 56), font_size=24,
                         own=[("SocialMediaScript", dict(Link=PROJECT_LINK), "OpenLink")]))
    best = main.child(ui.text("highScore", "menu.endlessMode", "bottom-left", (40, 40), (420, 80), 24,
                              alignment="LowerLeft", pivot=(0, 0)))
    best.add("EndlessTextScript", text=Ref(best, "Text"))
    best55 = main.child(ui.text("highScore55", "menu.notebooks55", "bottom-left", (40, 130), (420, 80), 24,
                                alignment="LowerLeft", pivot=(0, 0)))
    best55.add("EndlessTextScript", text=Ref(best55, "Text"), highScoreKey=NOTEBOOKS_55_HIGH_SCORE)
    options = c.child(options_screen(c))
    controls = c.child(controls_screen(c))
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
    # Pinned to the left edge, clear of the barn on the right at any shape of window; one line of
    # title in either language.
    c.child(ui.text("escaped", "results.title", "left", (50, 160), (700, 110), 80,
                    color=(0.24, 0.16, 0.47, 1), style="Bold", pivot=(0, 0.5)))
    c.child(ui.text("escapedLine", "results.subtitle", "left", (50, 40), (700, 50), 32,
                    color=(0.1, 0.1, 0.1, 1), pivot=(0, 0.5)))
    c.child(ui.text("closing", "results.closing", "bottom-left", (30, 24), (700, 40), 26,
                    color=(0.1, 0.1, 0.1, 1), alignment="LowerLeft", pivot=(0, 0)))
    score = c.child(ui.rect(Obj("score", name="Score", active=False), "center", (0, 0), (600, 120)))
    score_text = score.child(ui.text("scoreText", "", size=(600, 120), font_size=40))
    c.add("ScoreScript", scoreText=Ref(score), text=Ref(score_text, "Text"))
    c.add("YouWonScript")
    c.child(menu_button("bottom-right", (-200, 60)))
    return [camera(), ui.event_system(), music(f"{MUSIC}YouWin.ogg", loop=False), c,
            presence("Escaped the school", "Won the game")]


# ---------------------------------------------------------------- the story scenes

CHAR = "Sprites/Characters/"
PROPS = "Sprites/Props/"
MATERIALS = "Materials/"
VOICES = "Sounds/Voices/"


def wall(id, material, pos, size, yaw=0.0, pitch=0.0):
    """A picture-faced wall: a quad facing -Z of its object, turned by `yaw` and `pitch`."""
    return Obj(id, position=list(pos), rotation=[pitch, yaw, 0], scale=[size[0], size[1], 1], static=True) \
        .add("MeshRenderer", mesh="quad", material=Asset(material))


def room(floor, walls, width, depth, height=12, z0=0.0):
    """A box of a room from `z0` on, for a camera looking +Z: floor, three walls and a ceiling."""
    half, mid = width / 2, z0 + depth / 2
    return [
        Obj("floor", position=[0, 0, mid], scale=[width / 10, 1, depth / 10], static=True)
        .add("MeshRenderer", mesh="plane", material=Asset(floor)),
        wall("backWall", walls, (0, height / 2, z0 + depth), (width, height)),
        wall("leftWall", walls, (-half, height / 2, mid), (depth, height), -90),
        wall("rightWall", walls, (half, height / 2, mid), (depth, height), 90),
        wall("ceiling", f"{MATERIALS}Ceiling.json", (0, height, mid), (width, depth), pitch=-90),
    ]


def sprite(id, path, pos, **fields):
    return Obj(id, name=fields.pop("name", id), position=list(pos)).add("SpriteRenderer", sprite=Asset(path), **fields)


def talking_doctor(voice):
    """The doctor, whose mask moves with his voice."""
    doctor = sprite("doctor", f"{CHAR}Doctor_Talk0.json", (2.5, 0, 8), name="Doctor")
    doctor.add("AudioSource", clip=Asset(f"{VOICES}Doctor/{voice}.wav"), playOnAwake=False)
    doctor.add("LipSync", useSprites=True, audioDevice=Ref(doctor, "AudioSource"),
               syncedSprites=[Asset(f"{CHAR}Doctor_Talk{i}.json") for i in range(4)])
    return doctor


# The doctor's meaning, one chosen at random: keys of the text table.
HOSPITAL_WORDS = {
    "normal": [f"hospital.normal.{i}" for i in range(3)],
    "bad": [f"hospital.bad.{i}" for i in range(2)],
}


def hospital(ending):
    """The car's two endings: a hospital room, the doctor's talk, then what he meant, shrinking to
    its size, and a button back to the menu. The controller's screen restarts time, which the car
    left standing still; the cursor stays hidden until the button shows."""
    bad = ending == "bad"
    camera = Obj("camera", name="MainCamera", tag="MainCamera", position=[0, 4.5, 0], rotation=[6, 0, 0]) \
        .add("Camera", fieldOfView=60, clear="color", backgroundColor=[0, 0, 0, 1]).add("AudioListener")
    objects = [camera] + room(f"{MATERIALS}HospitalFloor.json", f"{MATERIALS}HospitalWall.json", 24, 14)
    objects += [sprite("bed", f"{PROPS}HospitalBed.json", (-4.5, 0, 7)),
                sprite("monitor", f"{PROPS}HeartMonitor.json", (-8.5, 0, 10))]
    if bad:
        doctor = sprite("doctor", f"{CHAR}Doctor_Talk0.json", (2.5, 0, 9), name="Doctor")
        doctor.add("AudioSource", clip=Asset(f"{VOICES}Doctor/Bad.wav"), playOnAwake=False)
    else:
        doctor = talking_doctor("Normal")
    objects.append(doctor)
    c = menu_canvas(unlock=False)
    s = c.child(screen("screen", "Hospital", c))
    reveal = s.child(ui.rect(Obj("reveal", name="Kahretsin", active=False), stretch=True))
    reveal.child(ui.image("revealPanel", f"{UI}Panel.png", "center", (0, 210), (1000, 220), color=(0, 0, 0, 0.75)))
    words = reveal.child(ui.text("words", HOSPITAL_WORDS[ending][0], pos=(0, 210), size=(1000, 200), font_size=44,
                                 color=(0.9, 0.2, 0.2, 1) if bad else (1, 1, 1, 1)))
    # Authored large: it shrinks to its natural size once shown.
    next(f for t, f in words.components if t == "RectTransform")["localScale"] = [2.5, 2.5, 1]
    back = reveal.child(menu_button("bottom", (0, 70)))
    back.active = False
    controller, shrink = ("HastaneKontrolcusuKotuSon", "YaziKuculmeKotu") if bad else \
        ("HastaneSahneKontrolcusu", "YaziKuculme")
    fields = dict(doktorSesi=Ref(doctor, "AudioSource"), cursorController=Ref(c, "CursorControllerScript"),
                  kahretsin=Ref(reveal))
    if bad:
        fields.update(doktorSprite=Ref(doctor, "SpriteRenderer"), arkasinaDonuk=Asset(f"{CHAR}Doctor_Back.json"))
    c.add(controller, **fields)
    c.add("MetinSecici", yazi=HOSPITAL_WORDS[ending], text=Ref(words, "Text"))
    words.add(shrink, yaziTransform=Ref(words, "RectTransform"), buton=Ref(back, "Button"),
              hastaneSahne=Ref(c, controller))
    hud.add_captions(c)  # over the rest: the doctor speaks
    details = ("In the hospital", "The bad ending") if bad else ("In the hospital", "Hit by a car")
    return objects + [ui.event_system(), c, presence(*details)]


SECRET_FIGURE_ANIMATION = "Animations/SecretFigure.json"


def secret_figure_animation():
    """The figure at the end of the hall comes for the player over half a minute."""
    clip = {"length": 30, "tracks": [{"component": "Transform", "field": "localPosition",
                                      "curves": [None, None, [[0, 60], [30, 0]]]}]}
    write_json(ASSETS / SECRET_FIGURE_ANIMATION, {"default": "Come", "states": [{"name": "Come", "clip": clip}]},
               ["Written by tools/level/make_menus.py: edit that, not this."])


def secret():
    """Behind the title: a dark hallway with a trembling figure at its end that comes closer. It
    speaks when it reaches the player, and when it has spoken the game closes."""
    player = Obj("player", name="Player", tag="Player", position=[0, 4, 0])
    player.add("CharacterController", radius=1.5, height=8)
    player.add("PlayerMovement", cc=Ref(player, "CharacterController"), walkSpeed=8, runSpeed=12, staminaDrop=10,
               staminaRise=20, staminaMax=100)
    player.child(Obj("camera", name="MainCamera", tag="MainCamera")
                 .add("Camera", fieldOfView=70, clear="color", backgroundColor=[0, 0, 0, 1]).add("AudioListener"))
    objects = [player] + room(f"{MATERIALS}Floor.json", f"{MATERIALS}Wall.json", 12, 75, 10, z0=-5)
    figure = Obj("figure", name="Velko", position=[0, 0, 60])
    figure.add("BoxCollider", isTrigger=True, center=[0, 4, 0], size=[4, 8, 4])
    figure.add("Rigidbody", isKinematic=True, useGravity=False)
    figure.add("AudioSource", clip=Asset(f"{VOICES}Velko/Ending.wav"), playOnAwake=False)
    figure.add("Script", audioDevice=Ref(figure, "AudioSource"))
    figure.add("Animator", controller=Asset(SECRET_FIGURE_ANIMATION))
    body = figure.child(Obj("figureSprite", position=[0, 0, 0]))
    body.add("SpriteRenderer", sprite=Asset(f"{CHAR}Velko_Angry0.json"), color=[0.8, 0.75, 0.8, 1])
    body.add("SeizureBillboard", seizureIntensity=4)
    body.add("SingleScriptGhostEffect", isGhosting=True, ghostColor=[0.8, 0.1, 0.1, 0.5])
    whisper = Obj("whisper", name="Whisper").add("AudioSource", clip=Asset("Sounds/Ambience/Whisper.wav"), loop=True,
                                                 playOnAwake=True, volume=0.6)
    c = menu_canvas(unlock=False)
    s = c.child(screen("screen", "Secret", c))
    c.add("OnAwakeTrigger", OnEnableEvent=[Call(c, "CursorControllerScript.LockCursor")])
    line = s.child(ui.rect(Obj("lineAnchor"), "top", (0, -90), (1000, 60)))
    shaken = line.child(ui.text("line", "secret.line", size=(1000, 60), font_size=34,
                                color=(0.8, 0.1, 0.1, 0.8)))
    shaken.add("ShakingScript", Intensity=3)
    hud.add_captions(c)  # over the rest: the figure speaks
    settings = {"ambientLight": [0.3, 0.22, 0.28, 1], "fog": True, "fogColor": [0, 0, 0, 1], "fogDensity": 0.03}
    return objects + [figure, whisper, ui.event_system(), c, presence("Somewhere secret", "???")], settings


SCENES = {
    "Warning": warning,
    "MainMenu": main_menu,
    "GameOver": game_over,
    "Results": results,
    "Secret": secret,
    "ArabaKazasıNormal": lambda: hospital("normal"),
    "ArabaKazasıKötüSon": lambda: hospital("bad"),
}


def main():
    args = command_line(__doc__)
    secret_figure_animation()
    for name, build in SCENES.items():
        built = build()
        objects, settings = built if isinstance(built, tuple) else (built, None)
        # Every scene hands the player's settings to the engine as it starts.
        objects = objects + [Obj("gameSettings", name="Settings").add("GameSettingsScript"), debug.console(),
                             touch.portrait_prompt()]
        write_scene(name, objects, settings, header=HEADER, writer=Writer(strict=args.strict))


if __name__ == "__main__":
    main()
