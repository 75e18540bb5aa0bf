"""The school's on-screen touch controls, and the prompt every scene shows on an upright screen.

The controls sit on a canvas of their own that shows only while the game is played by touch: a
stick on the left, a look area over the right part of the screen, a group of round buttons on the
right (take and open, use the item, run, look behind) and a pause button at the top left. Each
grows with the player's size about the middle of the room the HUD leaves it, and is drawn smaller
where it would leave the screen or cover the HUD. The HUD's item slots are touch buttons too:
tapping one selects it. Sizes are in the canvas's reference pixels, a thumb's width or more on a
phone."""
import hud
import ui
from scene import Asset, Obj, Ref

UI = "Sprites/UI/"
STICK = 230          # the ring's diameter; the knob is half as wide
# The ring's resting centre: this far in from the left, and this far up the stick's area, between
# the stamina bar's words and the notebook count.
STICK_AT = (470, 0.66)
# The buttons' group: its size, and its middle's place from the middle of the right edge, between
# the captions and the item slots.
BUTTONS_SIZE = (330, 365)
BUTTONS_AT = (-305, -5)
# Buttons: (id, what they hold, icon, position from the group's lower-right corner, diameter).
BUTTONS = [("touchTake", "Fire1", "TouchIcon_Take", (0, 45), 170),
           ("touchRun", "Run", "TouchIcon_Run", (0, 235), 130),
           ("touchLookBehind", "LookBehind", "TouchIcon_LookBehind", (-180, 165), 120)]
USE_ITEM = ("touchUseItem", "Fire2", (-190, 0), 140)


def spread(obj, low, high):
    """Gives an element the part of its parent between the fractions `low` and `high`."""
    return obj.add("RectTransform", anchorMin=list(low), anchorMax=list(high), pivot=[0.5, 0.5],
                   anchoredPosition=[0, 0], size=[0, 0])


def round_button(id, name, anchor, pos, size):
    b = ui.image(id, f"{UI}TouchButton.png", anchor, pos, (size, size))
    b.add("TouchControl", kind="button", name=name, pressed=Ref(b, "Image"))
    return b


def build(s, h):
    c = ui.canvas("touchControls", "TouchControls", sorting_order=1)

    c.child(spread(Obj("touchLook", name="TouchLook"), (0.4, 0), (1, 1))).add("TouchControl", kind="look")
    zone = c.child(spread(Obj("touchStick", name="TouchStick"), (0, 0), (0.4, 0.8)))
    at, r = (0, STICK_AT[1]), STICK / 2
    ring = zone.child(ui.span(Obj("touchStickBase"), at, at, (STICK_AT[0] - r, -r), (STICK_AT[0] + r, r))
                      .add("Image", sprite=Asset(f"{UI}TouchStick_Base.png"), color=[1, 1, 1, 1]))
    knob = ring.child(ui.image("touchStickKnob", f"{UI}TouchStick_Knob.png", size=(STICK, STICK)))
    zone.add("TouchControl", kind="stick", base=Ref(ring, "RectTransform"), knob=Ref(knob, "RectTransform"))

    buttons = c.child(ui.rect(Obj("touchButtons", name="TouchButtons"), "right", BUTTONS_AT, BUTTONS_SIZE,
                              pivot=(0.5, 0.5)))
    for id, name, icon, pos, size in BUTTONS:
        b = buttons.child(round_button(id, name, "bottom-right", pos, size))
        b.child(ui.image(f"{id}Icon", f"{UI}{icon}.png", stretch=True))
    # The item button shows the selected item's picture.
    id, name, pos, size = USE_ITEM
    use = buttons.child(round_button(id, name, "bottom-right", pos, size))
    picture = use.child(ui.raw_image(f"{id}Picture", f"{UI}NoItem.png", size=(size * 0.6, size * 0.6)))
    picture.add("ItemImageScript", sprite=Ref(picture, "RawImage"), noItemSprite=Asset(f"{UI}NoItem.png"),
                blankSprite=Asset(f"Textures/Items/{hud.ITEM_TEXTURES[0]}.png"), gs=Ref(s.gc, "GameControllerScript"))

    # Below the notebook count, left of the stick.
    pause = c.child(round_button("touchPause", "PauseOrCancel", "top-left", (16, -100), 110))
    pause.child(ui.image("touchPauseIcon", f"{UI}TouchIcon_Pause.png", stretch=True))
    h.half_raised += [Ref(ring, "RectTransform"), Ref(buttons, "RectTransform")]
    c.add("TouchPanel", scaled=[Ref(o, "RectTransform") for o in (ring, buttons, pause)], stick=Ref(ring, "RectTransform"),
          keepClear=[Ref(o, "RectTransform") for o in h.keep_clear])

    for i, slot in enumerate(h.slots):
        slot.add("TouchControl", kind="button", name=f"Slot{i}", reach=10)  # the slots' whole width
    s.add(c)
    return c


def portrait_prompt():
    """A screen that covers everything while the screen is taller than wide."""
    c = ui.canvas("portraitPrompt", "PortraitPrompt", sorting_order=100)
    cover = c.child(ui.rect(Obj("portraitCover", name="PortraitCover", active=False), stretch=True))
    cover.child(ui.image("portraitShade", None, stretch=True, color=(0.02, 0.02, 0.04, 1)))
    cover.child(ui.image("portraitIcon", f"{UI}TouchIcon_LookBehind.png", pos=(0, 120), size=(160, 160)))
    cover.child(ui.text("portraitText", "touch.turnDevice", pos=(0, -60), size=(620, 200), font_size=44))
    c.add("PortraitOnly", target=Ref(cover))
    return c
