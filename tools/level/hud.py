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


class Hud:
    pass


def add_captions(canvas):
    """The captions line above the bottom edge, behind a dim panel that shows only with a caption.
    Both span the screen's width less a margin, so a larger interface wraps the words instead of
    running them off the screen."""
    panel = canvas.child(ui.image("captionPanel", None, "bottom-wide", (0, 150), (-240, 112), color=(0, 0, 0, 0.6),
                                  active=False, name="CaptionPanel"))
    line = canvas.child(ui.text("captionText", "", "bottom-wide", (0, 150), (-280, 104), 26, name="Captions"))
    canvas.add("CaptionScript", captionText=Ref(line, "Text"), panel=Ref(panel))
    return line, panel


def build(s, pace):
    h = Hud()
    canvas = ui.canvas("hud", "HUD")
    h.canvas = canvas

    h.reticle = canvas.child(ui.image("reticle", f"{UI}Reticle.png", size=(32, 32)))
    h.reticle.add("ReticleScript", player=Ref(s.player), image=Ref(h.reticle, "Image"), idle=Asset(f"{UI}Reticle.png"),
                  usable=Asset(f"{UI}Reticle_Highlight.png"), blocked=Asset(f"{UI}Reticle_Blocked.png"))

    canvas.child(ui.image("notebookIcon", f"{UI}NotebookIcon.png", "top-left", (16, -12), (48, 48)))
    h.count = canvas.child(ui.text("notebookCount", "", "top-left", (72, -16), (420, 40), 30,
                                   alignment="MiddleLeft"))

    h.stamina = canvas.child(ui.rect(Obj("stamina", name="Stamina"), "bottom-left", (20, 24), (256, 32)))
    h.bottom_labels = [canvas.child(ui.text("staminaLabel", "hud.stamina", "bottom-left", (20, 60), (256, 28), 22,
                                            alignment="MiddleLeft"))]
    frame = h.stamina.child(ui.image("staminaFrame", f"{UI}StaminaFrame.png", stretch=True))
    fill_area = h.stamina.child(ui.rect(Obj("staminaFillArea"), stretch=True))
    fill = fill_area.child(ui.image("staminaFill", f"{UI}StaminaFill.png", stretch=True))
    h.stamina.add("Slider", minValue=0, maxValue=100, value=100, wholeNumbers=False, interactable=False,
                  fillRect=Ref(fill, "RectTransform"), targetGraphic=Ref(frame, "Image"))
    h.stamina.add("StaminaBarWarning", player=Ref(s.player, "PlayerScript"), fill=Ref(fill, "Image"), below=30)
    h.warning = canvas.child(ui.text("staminaWarning", "hud.staminaWarning", "bottom-left", (20, 92), (320, 36), 28,
                                     color=(1, 0.2, 0.2, 1), alignment="MiddleLeft", active=False))

    items = canvas.child(ui.rect(Obj("items", name="Items"), "top-right", (-24, -16), (400, 72), pivot=(1, 1)))
    h.slots = []
    for i, x in enumerate(ITEM_OFFSETS):
        items.child(ui.image(f"itemSlotBack{i}", f"{UI}ItemSlot.png", pos=(x, 0), size=(72, 72)))
        h.slots.append(items.child(ui.raw_image(f"itemSlot{i}", f"Textures/Items/{ITEM_TEXTURES[0]}.png",
                                                pos=(x, 0), size=(60, 60))))
    h.select = items.child(ui.image("itemSelect", f"{UI}ItemSelect.png", pos=(ITEM_OFFSETS[0], -2), size=(76, 76)))
    h.item_text = canvas.child(ui.text("itemText", ITEM_NAMES[0], "top-right", (-24, -92), (520, 34), 24,
                                       alignment="MiddleRight", pivot=(1, 1)))

    h.detention = canvas.child(ui.text("detentionText", "", "top", (0, -80), (700, 90), 30,
                                       color=(1, 0.3, 0.3, 1), pivot=(0.5, 1)))
    h.detention.add("DetentionTextScript", door=Ref(s.room_doors["p"][0], "DoorScript"))

    # The countdown trembles about an anchor that stands where the text belongs.
    anchor = canvas.child(ui.rect(Obj("countdownAnchor", name="CountdownAnchor"), "top", (0, -180), (1100, 130),
                                  pivot=(0.5, 1)))
    h.countdown = anchor.child(ui.text("countdown", "", "center", (0, 0), (1100, 130), 26, color=(1, 0.85, 0.2, 1)))
    h.countdown.add("ShakingScript", Intensity=3)
    h.countdown.add("Zamanlayici", zamanlayici=Ref(h.countdown, "Text"), zaman=pace.VELKO_WAIT,
                    gc=Ref(s.gc, "GameControllerScript"), pulse=Ref(s.camera, "PulsingScript"))
    h.shield_text = canvas.child(ui.text("shieldText", "hud.shield.off", "bottom-left", (300, 24), (260, 32), 24,
                                         color=(1, 0, 0, 1), alignment="MiddleLeft"))

    h.message = canvas.child(ui.text("notebookMessage", "hud.notebookFound", "center", (0, 120), (800, 60), 40))
    h.message.add("TextFadeOut", text=Ref(h.message, "Text"), fadeDuration=2)

    # A first story game's two lines, below the aiming mark where the eye already is.
    objective = canvas.child(ui.text("objectiveLine", "", "center", (0, -150), (1000, 56), 34, color=(1, 0.95, 0.8, 1)))
    objective.add("TextFadeOut", text=Ref(objective, "Text"), fadeDuration=8)
    objective.add("ObjectiveLines", gc=Ref(s.gc, "GameControllerScript"), text=Ref(objective, "Text"),
                  fade=Ref(objective, "TextFadeOut"), startLine="hud.objective.start",
                  finaleLine="hud.objective.finale")

    h.boots = canvas.child(ui.image("boots", f"{UI}Boots.png", pos=(0, 375), size=(420, 420), active=False))

    h.jump_rope = canvas.child(ui.rect(Obj("jumpRope", name="JumpRope", active=False), stretch=True))
    rope = h.jump_rope.child(ui.image("rope", f"{UI}JumpRope_0.png", size=(720, 720)))
    rope.add("Animator", controller=Asset(animations.JUMP_ROPE))
    jumps = h.jump_rope.child(ui.text("jumpCount", "0/31", "top", (0, -40), (300, 60), 44, pivot=(0.5, 1)))
    h.jump_rope.child(ui.text("jumpHint", "hud.jumpHint", "bottom", (0, 60), (800, 40), 26))
    h.jump_rope.add("JumpRopeScript", jumpCount=Ref(jumps, "Text"), rope=Ref(rope, "Animator"),
                    cs=Ref(s.camera, "CameraScript"), ps=Ref(s.player, "PlayerScript"),
                    playtime=Ref(s.playtime, "PlaytimeScript"))

    h.captions, h.captions_panel = add_captions(canvas)
    canvas.add("GameSettingsScript")
    # The interface options: the size scales the whole HUD, the height lifts what sits at the bottom.
    bottom = [h.stamina, h.warning, h.shield_text, h.captions, h.captions_panel] + h.bottom_labels
    canvas.add("UiManager", normScaler=Ref(canvas, "CanvasScaler"), transforms=[Ref(o, "RectTransform") for o in bottom])

    h.pause = canvas.child(ui.rect(Obj("pauseMenu", name="PauseMenu", active=False), stretch=True))
    h.pause.child(ui.image("pausePanel", f"{UI}Panel.png", size=(560, 420), color=(0, 0, 0, 0.85)))
    h.pause.child(ui.text("pauseTitle", "pause.title", pos=(0, 140), size=(500, 70), font_size=56))
    h.pause.child(ui.button("resumeButton", "pause.resume", [Call(s.gc, "GameControllerScript.UnpauseGame")],
                            pos=(0, 30)))
    h.pause.child(ui.button("leaveButton", "pause.leave", [Call(s.gc, "GameControllerScript.ExitGame")],
                            pos=(0, -60), size=(420, 64)))
    h.pause.child(ui.text("pauseHint", "pause.hint", pos=(0, -150), size=(520, 40),
                          font_size=24))
    h.pause.add("PauseMenuScript", gc=Ref(s.gc, "GameControllerScript"))

    overlay = ui.canvas("overlay", "Overlay")
    h.overlay = overlay
    h.black = overlay.child(ui.image("blackScreen", None, stretch=True, color=(0, 0, 0, 1), active=False,
                                     name="BlackScreen"))
    h.high_score = overlay.child(ui.text("highScoreText", "hud.highScore", pos=(0, 200), size=(800, 80),
                                         font_size=56, color=(1, 0.9, 0.2, 1), active=False))
    s.add(canvas)
    s.add(overlay)
    s.add(ui.event_system())
    return h
