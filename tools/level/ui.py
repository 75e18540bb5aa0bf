"""Screen-overlay interface elements for scene files: canvases, texts, pictures and buttons.

Positions are in the canvas's reference pixels (1280 x 720), y up, measured from the anchor.
"""
import json

from scene import ASSETS, Asset, Call, Obj, Ref

REFERENCE = [1280, 720]
FONT_COLOR = [1, 1, 1, 1]
# The tint of the control a keyboard or gamepad player has selected.
SELECTED_COLOR = [1, 0.72, 0.3, 1]

# Anchor points by name: where on the parent an element is pinned.
ANCHORS = {
    "center": (0.5, 0.5), "top": (0.5, 1), "bottom": (0.5, 0), "left": (0, 0.5), "right": (1, 0.5),
    "top-left": (0, 1), "top-right": (1, 1), "bottom-left": (0, 0), "bottom-right": (1, 0),
}
# Edges by name: an element pinned there spans the parent's width, less the size's (negative) x.
EDGES = {"bottom-wide": ((0, 0), (1, 0))}


def rect(obj, anchor="center", pos=(0, 0), size=(100, 100), pivot=None, scale=None, stretch=False):
    """Gives an element its rectangle: pinned at `anchor`, along an edge or stretched over the parent."""
    if stretch:
        fields = dict(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0], size=[0, 0])
    else:
        low, high = EDGES[anchor] if anchor in EDGES else (ANCHORS[anchor], ANCHORS[anchor])
        middle = [(l + h) / 2 for l, h in zip(low, high)]
        fields = dict(anchorMin=list(low), anchorMax=list(high), pivot=list(pivot or middle), anchoredPosition=list(pos),
                      size=list(size))
    if scale:
        fields["localScale"] = list(scale)
    obj.add("RectTransform", **fields)
    return obj


def canvas(id, name=None, active=True, sorting_order=0):
    o = Obj(id, name=name or id, active=active)
    o.add("Canvas", **({"sortingOrder": sorting_order} if sorting_order else {}))
    # The whole reference rectangle shows on any screen shape, from a long phone to a tablet.
    o.add("CanvasScaler", referenceResolution=REFERENCE, expand=True)
    return rect(o, stretch=True)


def event_system(id="eventSystem"):
    return Obj(id, name="EventSystem").add("EventSystem")


_ENGLISH = None


def english(key):
    """The English entry of the game's text table for `key`; an unknown key stops the build."""
    global _ENGLISH
    if _ENGLISH is None:
        _ENGLISH = json.loads((ASSETS / "Texts" / "en.json").read_text(encoding="utf-8"))
    if key not in _ENGLISH:
        raise ValueError(f"no text {key!r} in Assets/Texts/en.json")
    return _ENGLISH[key]


def text(id, key, anchor="center", pos=(0, 0), size=(600, 60), font_size=32, color=FONT_COLOR,
         alignment="MiddleCenter", style=None, name=None, active=True, pivot=None, rich=True):
    """A text shown from the text table's entry `key` in the player's language. A value without
    letters ("", "0/31") is shown as it stands, for texts the game writes itself.
    `rich=False` shows the text as written, tags and all."""
    o = rect(Obj(id, name=name or id, active=active), anchor, pos, size, pivot=pivot)
    keyed = any(ch.isalpha() for ch in key)
    fields = dict(text=english(key) if keyed else key, fontSize=font_size, color=list(color), alignment=alignment)
    if not rich:
        fields["richText"] = False
    if style:
        fields["fontStyle"] = style
    o.add("Text", **fields)
    if keyed:
        o.add("LocalizedText", key=key)
    return o


def image(id, sprite, anchor="center", pos=(0, 0), size=(100, 100), color=(1, 1, 1, 1), name=None,
          active=True, stretch=False, pivot=None):
    o = rect(Obj(id, name=name or id, active=active), anchor, pos, size, pivot=pivot, stretch=stretch)
    fields = dict(color=list(color))
    if sprite:
        fields["sprite"] = Asset(sprite)
    return o.add("Image", **fields)


def raw_image(id, texture, anchor="center", pos=(0, 0), size=(100, 100), color=(1, 1, 1, 1), name=None,
              active=True, stretch=False):
    o = rect(Obj(id, name=name or id, active=active), anchor, pos, size, stretch=stretch)
    fields = dict(color=list(color))
    if texture:
        fields["texture"] = Asset(texture)
    return o.add("RawImage", **fields)


def button(id, label, on_click=(), anchor="center", pos=(0, 0), size=(320, 64), font_size=30, name=None,
           sprite="Sprites/UI/Button.png", own=()):
    """A button with its picture and label. A click runs the Calls of `on_click`, then the
    operation of each (type, fields, operation) of `own`: components put on the button itself.
    Pointing at it, or selecting it, underlines the label."""
    o = image(id, sprite, anchor, pos, size, name=name)
    calls = list(on_click)
    for type_name, fields, operation in own:
        o.add(type_name, **fields)
        calls.append(Call(o, f"{type_name}.{operation}"))
    o.add("Button", interactable=True, onClick=calls, selectedColor=SELECTED_COLOR)
    label_obj = o.child(text(f"{id}Label", label, "center", (0, 0), size, font_size, color=(0.1, 0.05, 0.05, 1)))
    o.add("TextUnderliner", text=Ref(label_obj, "Text"))
    o.add("MouseoverScript",
          mouseOver=[Call(o, "TextUnderliner.Underline")],
          mouseLeave=[Call(o, "TextUnderliner.Ununderline")])
    return o
