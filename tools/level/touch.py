"""The school's on-screen touch controls, and the prompt every scene shows on an upright screen.

The controls sit on a canvas of their own that shows only while the game is played by touch: a
stick in the lower left, a look area over the right part of the screen, round buttons in the lower
right (take and open, use the item, run, look behind) and a pause button at the top left. The
HUD's item slots are touch buttons too: tapping one selects it. Sizes are in the canvas's reference
pixels, a thumb's width or more on a phone."""
import hud
import ui
from scene import Asset, Obj, Ref

UI = "Sprites/UI/"
STICK = 230          # the ring's diameter; the knob is half as wide
# Buttons: (id, what they hold, icon, position from the lower-right corner, diameter).
BUTTONS = [("touchTake", "Fire1", "TouchIcon_Take", (-140, 150), 170),
           ("touchRun", "Run", "TouchIcon_Run", (-140, 340), 130),
           ("touchLookBehind", "LookBehind", "TouchIcon_LookBehind", (-320, 270), 120)]
USE_ITEM = ("touchUseItem", "Fire2", (-330, 105), 140)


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
    scaled = []

    c.child(spread(Obj("touchLook", name="TouchLook"), (0.4, 0), (1, 1))).add("TouchControl", kind="look")
    zone = c.child(spread(Obj("touchStick", name="TouchStick"), (0, 0), (0.4, 0.8)))
    ring = zone.child(ui.image("touchStickBase", f"{UI}TouchStick_Base.png", "bottom-left", (210, 250), (STICK, STICK)))
    knob = ring.child(ui.image("touchStickKnob", f"{UI}TouchStick_Knob.png", size=(STICK, STICK)))
    zone.add("TouchControl", kind="stick", base=Ref(ring, "RectTransform"), knob=Ref(knob, "RectTransform"))
    scaled.append(ring)

    for id, name, icon, pos, size in BUTTONS:
        b = c.child(round_button(id, name, "bottom-right", pos, size))
        b.child(ui.image(f"{id}Icon", f"{UI}{icon}.png", stretch=True))
        scaled.append(b)
    # The item button shows the selected item's picture.
    id, name, pos, size = USE_ITEM
    use = c.child(round_button(id, name, "bottom-right", pos, size))
    picture = use.child(ui.raw_image(f"{id}Picture", f"{UI}NoItem.png", size=(size * 0.6, size * 0.6)))
    picture.add("ItemImageScript", sprite=Ref(picture, "RawImage"), noItemSprite=Asset(f"{UI}NoItem.png"),
                blankSprite=Asset(f"Textures/Items/{hud.ITEM_TEXTURES[0]}.png"), gs=Ref(s.gc, "GameControllerScript"))
    scaled.append(use)

    pause = c.child(round_button("touchPause", "PauseOrCancel", "top-left", (66, -126), 110))
    pause.child(ui.image("touchPauseIcon", f"{UI}TouchIcon_Pause.png", stretch=True))
    scaled.append(pause)
    c.add("TouchPanel", scaled=[Ref(o, "RectTransform") for o in scaled])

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
