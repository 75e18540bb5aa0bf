"""The notice every scene carries for a window refused the whole display: the fullscreen option is
switched off and the player told so, over everything but the testers' tools, for a few seconds."""
import ui
from scene import Obj, Ref

ABOVE_THE_SCREENS = 90   # over the HUD and the menus, under the log console (100)


def build():
    root = ui.canvas("windowNotice", "WindowNotice", sorting_order=ABOVE_THE_SCREENS)
    box = root.child(ui.image("windowNoticeBack", None, "top", (0, -120), (900, 56), color=(0, 0, 0, 0.75),
                              active=False, pivot=(0.5, 1), hit=False))
    box.child(ui.text("windowNoticeText", "notice.fullscreenRefused", "center", (0, 0), (880, 50), 24,
                      hit=False))
    root.add("WindowModeNotice", notice=Ref(box))
    return root
