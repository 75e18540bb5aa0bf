"""The testers' tools: the log console every scene carries (F3 or --console shows it) and the
school's debug panel (Tab, only when the game was started with --debug)."""
import math

import ui
from scene import Asset, Obj, Ref

SFX = "Sounds/Effects/"
ABOVE_ALL = 100   # the console's and the panel's canvases draw over every other one
PANEL_BUTTONS = [("debugSoda", "debug.soda", "CollectBsode"),
                 ("debugEndlessSodas", "debug.endlessSodas", "InfinityBsode"),
                 ("debugEndlessStamina", "debug.endlessStamina", "InfinityStamina"),
                 ("debugRemoveVelko", "debug.removeVelko", "DeleteZimrotan"),
                 ("debugFinale", "debug.finale", "StartFinaleBtn")]


def console():
    """The frame rate and the last key at the bottom right, the last error down the left. The
    component stays on while the texts are hidden, so an error shows when the console is opened;
    its warning sound sits with the texts, so a hidden console is silent. The texts let the pointer
    through: drawn over every screen, they would otherwise take the clicks and the key navigation
    from whatever lies below them."""
    root = Obj("logConsole", name="LogConsole")
    texts = root.child(ui.canvas("logConsoleTexts", "LogConsoleTexts", sorting_order=ABOVE_ALL))
    texts.add("AudioSource", clip=Asset(f"{SFX}ErrorBeep.wav"), playOnAwake=False, volume=0.6)
    fps = texts.child(ui.text("consoleFps", "", "bottom-right", (-16, 40), (240, 26), 18,
                              color=(0.6, 1, 0.6, 1), alignment="LowerRight", pivot=(1, 0), hit=False))
    key = texts.child(ui.text("consoleKey", "", "bottom-right", (-16, 14), (240, 26), 18,
                              color=(0.6, 1, 0.6, 1), alignment="LowerRight", pivot=(1, 0), hit=False))
    error = texts.child(ui.text("consoleError", "", "left", (16, 0), (900, 300), 15,
                                color=(1, 0.22, 0.18, 0), alignment="UpperLeft", pivot=(0, 0.5), style="Bold",
                                rich=False, hit=False))
    root.add("DebugScript", limitFramerate=False, fpsText=Ref(fps, "Text"), keyText=Ref(key, "Text"),
             errorText=Ref(error, "Text"), errorSource=Ref(texts, "AudioSource"))
    root.add("LogConsoleSwitch", console=Ref(texts))
    return root


def build(s):
    """The debug menu of the school: kept inactive unless the game was started with --debug."""
    root = s.add(Obj("debugTools", name="DebugTools"))
    menu = root.child(Obj("debugMenu", name="DebugMenu", active=False))
    root.add("DebugEditorEnabler", DebugMenu=Ref(menu))
    panel = menu.child(_panel(menu))
    menu.add("DebugModeEnabler", menuPanel=Ref(panel), gc=Ref(s.gc, "GameControllerScript"))
    menu.add("InfBsode", DB=Ref(menu, "DebugModeEnabler"))
    menu.child(Obj("firstPrizeMarker", name="FirstPrizeMarker")
               .add("MeshRenderer", mesh="box", material=Asset("Materials/DebugMarker.json"))
               .add("DebugFirstPrizeScript", first=Ref(s.first_prize)))
    _test_objects(s, menu)


def _panel(menu):
    panel = ui.canvas("debugPanel", "DebugPanel", sorting_order=ABOVE_ALL)
    box = panel.child(ui.image("debugPanelBack", "Sprites/UI/Panel.png", "right", (-24, 0), (380, 470),
                               color=(0, 0, 0, 0.85), pivot=(1, 0.5)))
    box.child(ui.text("debugTitle", "debug.title", "top", (0, -14), (360, 40), 26, pivot=(0.5, 1), fit=16))
    for i, (id, label, operation) in enumerate(PANEL_BUTTONS):
        box.child(ui.button(id, label, pos=(0, 120 - i * 72), size=(340, 60), font_size=22,
                            own=[("DebugModeButton", dict(DB=Ref(menu, "DebugModeEnabler")), operation)]))
    return panel


def _test_objects(s, menu):
    """A cube beside the notebook nearest the start, which vanishes with a sound when a notebook is
    clicked near it, and one that slides off east from the start."""
    start = s.player.position
    notebooks = [o for o in s.objects if o.id.startswith("notebook") and o.position]
    nearest = min(notebooks, key=lambda o: math.dist(o.position, start))
    x, y, z = nearest.position
    sound = menu.child(Obj("debugTestSound", name="DebugTestSound").add("AudioSource", playOnAwake=False))
    menu.child(Obj("clickableTest", name="ClickableTest", position=[x + 2, y - 1, z], scale=[0.6, 0.6, 0.6])
               .add("MeshRenderer", mesh="box", material=Asset("Materials/DebugMarker.json"))
               .add("ClickableTest", test=Ref(sound, "AudioSource"), testHit=Asset(f"{SFX}TestHit.wav")))
    menu.child(Obj("moveTest", name="MoveTest", position=[start[0], start[1] + 3, start[2] + 6],
                   scale=[0.4, 0.4, 0.4])
               .add("MeshRenderer", mesh="box", material=Asset("Materials/DebugMarker.json"))
               .add("MoveTest"))
