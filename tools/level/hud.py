"""The school's interface: the HUD canvas the player hides when the game is lost, and an overlay
canvas above it for the black screen and the high-score line of the game-over countdown."""
import animations
import ui
from scene import Asset, Call, Obj, Ref

UI = "Sprites/UI/"
ITEM_OFFSETS = [-160, -80, 0, 80, 160]   # the selection frame's x over each of the five slots
ITEM_TEXTURES = ["Item00_Nothing", "Item01_ZestyBar", "Item02_YellowDoorLock", "Item03_PrincipalsKeys",
                 "Item04_BSODA", "Item05_Quarter", "Item06_Tape", "Item07_AlarmClock", "Item08_NoSquee",
                 "Item09_SafetyScissors", "Item10_BigBoots", "Item11_Teleporter", "Item12_Lokum"]
# The items' names: keys of the text table, by item id.
ITEM_NAMES = [f"item.{i}" for i in range(len(ITEM_TEXTURES))]


# The fewest canvas units the HUD is given each way: its layout below is made to fit them, so the
# larger interface sizes stop growing where a short or narrow screen would leave it no room.
MINIMUM = (860, 480)
# The smallest font a text of the HUD shrinks to when its words need more room than it has.
SMALLEST_FONT = 12
# The column's texts shrink with it, so they may go a little further.
COLUMN_FONT = 8


class Hud:
    pass


def add_captions(canvas, low=(0, 0), high=(1, 0), offset_min=(120, 94), offset_max=(-120, 206)):
    """The captions line over the canvas's part between the anchors `low` and `high`, its corners
    moved by the offsets (by default above the bottom edge, the screen's width less a margin), behind
    a dim panel that shows only with a caption. A larger interface wraps the words, and words that
    still need more room shrink, so they never run out of the panel."""
    panel = canvas.child(ui.span(Obj("captionPanel", name="CaptionPanel", active=False), low, high, offset_min,
                                 offset_max).add("Image", color=[0, 0, 0, 0.6]))
    inset_min = (offset_min[0] + 12, offset_min[1] + 6)
    inset_max = (offset_max[0] - 12, offset_max[1] - 6)
    line = canvas.child(ui.span(Obj("captionText", name="Captions"), low, high, inset_min, inset_max)
                        .add("Text", text="", fontSize=24, color=list(ui.FONT_COLOR), alignment="MiddleCenter",
                             bestFit=True, minFontSize=SMALLEST_FONT))
    canvas.add("CaptionScript", captionText=Ref(line, "Text"), panel=Ref(panel))
    return line, panel


def build(s, pace):
    """The HUD in five places that never meet on a canvas of at least MINIMUM units: the count at
    the top left, the items and their name at the top right, the aiming mark in the middle with a
    column of passing words above it (a key hint, the rope's count, the detention, the countdown, the
    notebook's message, the objective), and at the bottom, which the height option lifts, the stamina
    bar with its words on the left half and the captions on the right half."""
    h = Hud()
    canvas = ui.canvas("hud", "HUD", minimum=MINIMUM)
    h.canvas = canvas

    h.reticle = canvas.child(ui.image("reticle", f"{UI}Reticle.png", size=(32, 32)))
    h.reticle.add("ReticleScript", player=Ref(s.player), image=Ref(h.reticle, "Image"), idle=Asset(f"{UI}Reticle.png"),
                  usable=Asset(f"{UI}Reticle_Highlight.png"), blocked=Asset(f"{UI}Reticle_Blocked.png"))

    icon = canvas.child(ui.image("notebookIcon", f"{UI}NotebookIcon.png", "top-left", (16, -12), (48, 48)))
    h.count = canvas.child(ui.text("notebookCount", "", "top-left", (72, -16), (300, 40), 28,
                                   alignment="MiddleLeft", fit=SMALLEST_FONT))

    # The bottom left, up to 380 units in: the bar, its label and warning above it, the shield above those.
    h.stamina = canvas.child(ui.rect(Obj("stamina", name="Stamina"), "bottom-left", (20, 16), (256, 28)))
    h.bottom_labels = [canvas.child(ui.text("staminaLabel", "hud.stamina", "bottom-left", (20, 48), (132, 26), 22,
                                            alignment="MiddleLeft", fit=SMALLEST_FONT))]
    frame = h.stamina.child(ui.image("staminaFrame", f"{UI}StaminaFrame.png", stretch=True))
    fill_area = h.stamina.child(ui.rect(Obj("staminaFillArea"), stretch=True))
    fill = fill_area.child(ui.image("staminaFill", f"{UI}StaminaFill.png", stretch=True))
    h.stamina.add("Slider", minValue=0, maxValue=100, value=100, wholeNumbers=False, interactable=False,
                  fillRect=Ref(fill, "RectTransform"), targetGraphic=Ref(frame, "Image"))
    h.stamina.add("StaminaBarWarning", player=Ref(s.player, "PlayerScript"), fill=Ref(fill, "Image"), below=30)
    h.warning = canvas.child(ui.text("staminaWarning", "hud.staminaWarning", "bottom-left", (160, 48), (220, 26), 24,
                                     color=(1, 0.2, 0.2, 1), alignment="MiddleLeft", active=False, fit=SMALLEST_FONT))
    h.shield_text = canvas.child(ui.text("shieldText", "hud.shield.off", "bottom-left", (20, 78), (256, 26), 22,
                                         color=(1, 0, 0, 1), alignment="MiddleLeft", fit=SMALLEST_FONT))

    items = canvas.child(ui.rect(Obj("items", name="Items"), "top-right", (-24, -16), (400, 72), pivot=(1, 1)))
    h.slots = []
    for i, x in enumerate(ITEM_OFFSETS):
        items.child(ui.image(f"itemSlotBack{i}", f"{UI}ItemSlot.png", pos=(x, 0), size=(72, 72)))
        h.slots.append(items.child(ui.raw_image(f"itemSlot{i}", f"Textures/Items/{ITEM_TEXTURES[0]}.png",
                                                pos=(x, 0), size=(60, 60))))
    h.select = items.child(ui.image("itemSelect", f"{UI}ItemSelect.png", pos=(ITEM_OFFSETS[0], -2), size=(76, 76)))
    h.item_text = canvas.child(ui.text("itemText", ITEM_NAMES[0], "top-right", (-24, -94), (520, 30), 22,
                                       alignment="MiddleRight", pivot=(1, 1), fit=SMALLEST_FONT))

    # The column above the aiming mark, below the top row; each entry is authored at its own height.
    column = canvas.child(ui.span(Obj("messageColumn", name="MessageColumn"), (0, 0.5), (1, 1), (24, 26), (-24, -132)))
    h.detention = canvas.child(ui.text("detentionText", "", size=(700, 64), font_size=26,
                                       color=(1, 0.3, 0.3, 1), fit=COLUMN_FONT))
    h.detention.add("DetentionTextScript", door=Ref(s.room_doors["p"][0], "DoorScript"))
    # The countdown trembles about an anchor that stands where the text belongs.
    anchor = canvas.child(ui.rect(Obj("countdownAnchor", name="CountdownAnchor"), size=(1100, 88)))
    h.countdown = anchor.child(ui.text("countdown", "", stretch=True, font_size=24, color=(1, 0.85, 0.2, 1),
                                       fit=COLUMN_FONT))
    h.countdown.add("ShakingScript", Intensity=3)
    h.countdown.add("Zamanlayici", zamanlayici=Ref(h.countdown, "Text"), zaman=pace.VELKO_WAIT,
                    gc=Ref(s.gc, "GameControllerScript"), pulse=Ref(s.camera, "PulsingScript"))
    h.message = canvas.child(ui.text("notebookMessage", "hud.notebookFound", size=(800, 44), font_size=36,
                                     fit=COLUMN_FONT))
    h.message.add("TextFadeOut", text=Ref(h.message, "Text"), fadeDuration=2)
    # A first story game's two lines, just above the aiming mark where the eye already is.
    objective = canvas.child(ui.text("objectiveLine", "", size=(1000, 38), font_size=30, color=(1, 0.95, 0.8, 1),
                                     fit=COLUMN_FONT))
    objective.add("TextFadeOut", text=Ref(objective, "Text"), fadeDuration=8)
    objective.add("ObjectiveLines", gc=Ref(s.gc, "GameControllerScript"), text=Ref(objective, "Text"),
                  fade=Ref(objective, "TextFadeOut"), startLine="hud.objective.start",
                  finaleLine="hud.objective.finale")

    # The key hints, each once per profile as it first matters; hidden until one shows.
    h.hint = canvas.child(ui.text("keyHint", "", size=(1000, 38), font_size=26, color=(0.7, 0.92, 1, 0), fit=COLUMN_FONT))
    h.hint.add("TextFadeOut", text=Ref(h.hint, "Text"), fadeDuration=7)
    h.hint.add("KeyHints", gc=Ref(s.gc, "GameControllerScript"), stamina=Ref(h.stamina, "StaminaBarWarning"),
               text=Ref(h.hint, "Text"), fade=Ref(h.hint, "TextFadeOut"))

    h.boots = canvas.child(ui.image("boots", f"{UI}Boots.png", pos=(0, 375), size=(420, 420), active=False))

    h.jump_rope = canvas.child(ui.rect(Obj("jumpRope", name="JumpRope", active=False), stretch=True))
    rope = h.jump_rope.child(ui.image("rope", f"{UI}JumpRope_0.png", size=(720, 720)))
    rope.add("Animator", controller=Asset(animations.JUMP_ROPE))
    jump_texts = h.jump_rope.child(ui.rect(Obj("jumpTexts"), size=(800, 84)))
    jumps = jump_texts.child(ui.span(Obj("jumpCount"), (0, 0.4), (1, 1))
                             .add("Text", text="0/31", fontSize=44, color=list(ui.FONT_COLOR), alignment="MiddleCenter",
                                  bestFit=True, minFontSize=COLUMN_FONT))
    jump_texts.child(ui.span(Obj("jumpHint", name="jumpHint"), (0, 0), (1, 0.4)).add(
        "Text", text=ui.english("hud.jumpHint"), fontSize=26, color=list(ui.FONT_COLOR), alignment="MiddleCenter",
        bestFit=True, minFontSize=COLUMN_FONT).add("LocalizedText", key="hud.jumpHint"))
    h.jump_rope.add("JumpRopeScript", jumpCount=Ref(jumps, "Text"), rope=Ref(rope, "Animator"),
                    cs=Ref(s.camera, "CameraScript"), ps=Ref(s.player, "PlayerScript"),
                    playtime=Ref(s.playtime, "PlaytimeScript"))
    # The most important first: a key hint, which is shown once a profile and so must never wait;
    # what holds the player now, then what is coming, then what was done. On the largest interface
    # of a wide screen the column is short: its words may shrink to 0.4, still over 20 pixels high
    # there, before the last of them wait.
    column.add("ColumnLayout", entries=[Ref(o, "RectTransform")
                                        for o in (h.hint, jump_texts, h.detention, anchor, h.message, objective)],
               smallest=0.4)

    # The right half of the bottom, clear of the aiming mark and of the stamina's words.
    h.captions, h.captions_panel = add_captions(canvas, (0.5, 0), (1, 0), (40, 16), (-16, 116))
    canvas.add("GameSettingsScript")
    # The interface options: the size scales the whole HUD, the height lifts what sits at the bottom.
    bottom = [h.stamina, h.warning, h.shield_text, h.captions, h.captions_panel] + h.bottom_labels
    # What the touch controls keep clear of.
    h.keep_clear = [icon, h.count, items, h.item_text] + bottom
    # What stands between those and the top (the touch controls) rises half as far; added to later.
    h.half_raised = []
    canvas.add("UiManager", normScaler=Ref(canvas, "CanvasScaler"), transforms=[Ref(o, "RectTransform") for o in bottom],
               halfRaised=h.half_raised)

    h.pause = canvas.child(ui.rect(Obj("pauseMenu", name="PauseMenu", active=False), stretch=True))
    # Opaque, so that nothing of the HUD shows through the panel's words; within MINIMUM's height.
    h.pause.child(ui.image("pauseShade", None, stretch=True, color=(0, 0, 0, 0.85)))
    h.pause.child(ui.image("pausePanel", None, size=(560, 460), color=(0.06, 0.05, 0.07, 1)))
    h.pause.child(ui.image("pausePaper", f"{UI}Panel.png", size=(560, 460), color=(0.12, 0.1, 0.12, 1)))
    h.pause.child(ui.text("pauseTitle", "pause.title", pos=(0, 165), size=(500, 70), font_size=56, fit=SMALLEST_FONT))
    h.pause.child(ui.button("resumeButton", "pause.resume", [Call(s.gc, "GameControllerScript.UnpauseGame")],
                            pos=(0, 85)))
    h.pause.child(ui.button("pauseOptionsButton", "menu.options", [Call(s.gc, "GameControllerScript.OpenPauseOptions")],
                            pos=(0, 10)))
    h.pause.child(ui.button("leaveButton", "pause.leave", [Call(s.gc, "GameControllerScript.ExitGame")],
                            pos=(0, -65), size=(420, 64)))
    h.pause.child(ui.text("pauseHint", "pause.hint", pos=(0, -160), size=(520, 40),
                          font_size=24, fit=SMALLEST_FONT))
    h.pause.add("PauseMenuScript", gc=Ref(s.gc, "GameControllerScript"))

    # The options over the paused game, on a canvas of their own made for the reference size, as in
    # the menu; its way back returns to the pause menu.
    import make_menus  # it builds on this module: imported when the HUD is built
    options = ui.canvas("pauseOptionsCanvas", "PauseOptionsCanvas", sorting_order=2)
    h.pause_options = options.child(make_menus.options_screen(options, [Call(s.gc, "GameControllerScript.ClosePauseOptions")]))

    overlay = ui.canvas("overlay", "Overlay")
    h.overlay = overlay
    h.black = overlay.child(ui.image("blackScreen", None, stretch=True, color=(0, 0, 0, 1), active=False,
                                     name="BlackScreen"))
    h.high_score = overlay.child(ui.text("highScoreText", "hud.highScore", pos=(0, 200), size=(800, 80),
                                         font_size=56, color=(1, 0.9, 0.2, 1), active=False))
    s.add(canvas)
    s.add(options)
    s.add(overlay)
    s.add(ui.event_system())
    return h
