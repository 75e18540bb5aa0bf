"""Interface art: the HUD pieces, the jump-rope overlay, menu pictures and the result screens.

Full-screen pictures are 512 x 288 (16:9), so they stretch over the screen without distortion.
"""
import math

from catalog import add
from characters import velko_head
from items import boots
from paper import CHALK, INK, PAPER, Sheet, darker, ellipse_points, finished, lighter, mix

SCREEN_W, SCREEN_H = 512, 288
BLOOD = (170, 24, 30)
NIGHT = (22, 18, 30)


def picture(w, h, name, draw, background=None, opaque=False):
    s = Sheet(w, h, name, background=background)
    draw(s)
    return finished(s, opaque=opaque)


# ---------------------------------------------------------------- HUD

def boots_image():
    """The item's boots drawing, output at twice its size for the full-screen stomp."""
    s = Sheet(128, 128, "bootsimage")
    boots(s)
    return finished(s, scale=2)


def stamina_frame(s):
    s.rrect(3, 5, 253, 27, 8, (0, 0, 0, 0), outline=INK, width=2.4)
    s.rrect(6, 8, 250, 24, 6, (0, 0, 0, 90), outline=None)


def stamina_fill(s):
    for i in range(25):
        x = 6 + i * 10
        c = mix((220, 70, 50), (90, 190, 80), i / 24)
        s.rect(x, 8, x + 11, 24, c, outline=None, wobble=0.5)
    s.stroke([(10, 12), (246, 12)], (255, 255, 255), width=1.4, opacity=0.35)


def item_slot(s):
    s.rrect(3, 3, 61, 61, 8, (232, 222, 196, 150), outline=INK, width=2.0)


def item_select(s):
    s.rrect(2, 2, 62, 62, 9, (0, 0, 0, 0), outline=(220, 40, 40), width=3.4)
    for x, y in ((6, 6), (58, 6), (6, 58), (58, 58)):
        s.dot(x, y, 2.6, (220, 40, 40))


def reticle_blocked(s):
    """Crossed out: something to use, but not from here (too far, or locked)."""
    red = (230, 80, 70)
    s.ellipse(16, 16, 9, 9, (0, 0, 0, 0), outline=red, width=2.2)
    s.stroke([(9.6, 22.4), (22.4, 9.6)], red, width=2.2)


def reticle(s, highlighted):
    if highlighted:
        s.ellipse(16, 16, 11, 11, (0, 0, 0, 0), outline=(250, 220, 60), width=2.4)
        s.dot(16, 16, 3, (250, 220, 60))
    else:
        s.dot(16, 16, 3.2, (240, 240, 240))
        s.ellipse(16, 16, 3.6, 3.6, (0, 0, 0, 0), outline=INK, width=1.0)


def notebook_icon(s):
    s.shape([(12, 8), (54, 6), (56, 58), (14, 60)], (190, 56, 50), shade=0.35, width=1.8)
    for k in range(5):
        s.ellipse(14, 14 + k * 10, 4, 2.5, (0, 0, 0, 0), outline=(170, 170, 180), width=1.2)
    s.rect(24, 16, 48, 30, (246, 240, 220), width=1.0)


def no_item(s):
    s.ellipse(64, 64, 48, 48, (232, 222, 196, 70), outline=(232, 222, 196), width=2.0)
    s.stroke([(34, 94), (94, 34)], (232, 222, 196), width=4.0)


def button(s, hover):
    fill = (250, 220, 90) if hover else (232, 222, 196)
    s.rrect(4, 6, 252, 58, 12, fill, shade=0.25, width=2.4)
    if hover:
        s.scribble(10, 10, 246, 54, (240, 160, 60), spacing=6, opacity=0.3)


def panel(s):
    s.rrect(4, 4, 252, 252, 18, (232, 222, 196, 235), shade=0.15, width=2.6)
    s.scribble(14, 14, 242, 242, (210, 196, 160), spacing=8, opacity=0.25)


def toggle(s, on):
    s.rrect(6, 6, 58, 58, 10, (246, 240, 224), width=2.2)
    if on:
        s.stroke([(16, 32), (28, 46), (50, 14)], (200, 40, 40), width=5.0)


def slider_handle(s):
    s.ellipse(16, 16, 12, 12, (250, 220, 90), shade=0.3, width=2.0)


def touch_stick(s, knob):
    if knob:
        s.ellipse(64, 64, 36, 36, (236, 230, 214, 200), shade=0.3, width=2.4)
    else:
        s.ellipse(64, 64, 60, 60, (30, 30, 36, 90), outline=(236, 230, 214), width=2.4)
        for a in range(4):
            x, y = 64 + 46 * math.cos(a * math.pi / 2), 64 + 46 * math.sin(a * math.pi / 2)
            s.dot(x, y, 3, (236, 230, 214))


def touch_button(s):
    s.ellipse(64, 64, 56, 56, (30, 30, 36, 110), outline=(236, 230, 214), width=3.0)


CHALK_WHITE = (236, 230, 214)


def touch_icon_take(s):
    """An open hand reaching forward: take, open."""
    s.shape([(46, 92), (42, 62), (30, 50), (34, 44), (48, 54), (46, 30), (52, 28), (56, 50), (58, 24), (64, 23),
             (66, 50), (70, 28), (76, 30), (76, 54), (82, 36), (88, 38), (86, 70), (78, 92)],
            CHALK_WHITE, outline=INK, width=2.2, shade=0.15)


def touch_icon_run(s):
    """Three chevrons pointing ahead: run."""
    for k in range(3):
        x = 40 + k * 16
        s.stroke([(x, 40), (x + 16, 64), (x, 88)], CHALK_WHITE, width=7.0)


def touch_icon_look_behind(s):
    """An arrow turning back on itself: look behind."""
    s.arc(64, 60, 26, 26, 180, 360, color=CHALK_WHITE, width=7.0)
    s.stroke([(90, 60), (90, 76)], CHALK_WHITE, width=7.0)
    s.stroke([(38, 60), (38, 86)], CHALK_WHITE, width=7.0)
    s.shape([(26, 84), (50, 84), (38, 102)], CHALK_WHITE, outline=None)


def touch_icon_pause(s):
    for x in (48, 80):
        s.rrect(x - 8, 38, x + 8, 90, 3, CHALK_WHITE, outline=INK, width=1.6)


def shield(s, on):
    """The invisible shield's status icon, shown beside its Turkish status text."""
    fill = (90, 180, 230) if on else (120, 120, 128)
    s.shape([(32, 6), (58, 14), (54, 40), (32, 60), (10, 40), (6, 14)], fill, shade=0.4, width=2.2)
    if on:
        s.shape([(32, 16), (46, 20), (44, 36), (32, 48)], lighter(fill, 0.5), outline=None)
    else:
        s.stroke([(12, 12), (52, 52)], (200, 40, 40), width=4.0)


def jump_rope(s, phase):
    """The rope seen from the skipper's eyes: an arc sweeping from overhead down to the floor."""
    t = phase / 3
    sag = -120 + t * 240
    if sag < 0:
        pts = ellipse_points(128, 128, 126, -sag, n=40, start=math.pi, end=2 * math.pi)
    else:
        pts = ellipse_points(128, 128, 126, sag, n=40, start=0, end=math.pi)[::-1]
    s.stroke(pts, (232, 196, 60), width=6 + 4 * t)
    s.stroke(pts, darker((232, 196, 60), 0.6), width=1.2, passes=1)


# ---------------------------------------------------------------- screens

def dark_backdrop(s, color=NIGHT):
    s.fill_all(color)
    s.scribble(0, 0, s.w, s.h, lighter(color, 0.12), spacing=7, opacity=0.35)


def menu_background(s):
    """A school hallway at night, lockers down both sides, a tall figure waiting at the far end."""
    s.fill_all((40, 36, 48))
    vx, vy = 256, 132
    s.shape([(0, 288), (512, 288), (vx + 30, vy + 30), (vx - 30, vy + 30)], (90, 92, 100), outline=None)
    for k in range(9):
        t = k / 8
        y = vy + 30 + (288 - vy - 30) * t ** 1.8
        s.stroke([(vx - 30 - (256 - 30) * t ** 1.8, y), (vx + 30 + (256 - 30) * t ** 1.8, y)], (70, 72, 80), width=1.0, opacity=0.6)
    for side in (-1, 1):
        for k in range(7):
            t0, t1 = k / 7, (k + 0.85) / 7
            x0 = vx + side * (30 + 226 * t0 ** 1.6)
            x1 = vx + side * (30 + 226 * t1 ** 1.6)
            top0, top1 = vy - 30 - 100 * t0 ** 1.6, vy - 30 - 100 * t1 ** 1.6
            bot0, bot1 = vy + 30 + 126 * t0 ** 1.6, vy + 30 + 126 * t1 ** 1.6
            s.shape([(x0, top0), (x1, top1), (x1, bot1), (x0, bot0)], (60, 100, 110) if k % 2 else (70, 112, 120),
                    width=1.2)
            for v in range(3):   # vent slots near the top, and the handle
                f = 0.1 + 0.05 * v
                s.stroke([(x0 + (x1 - x0) * 0.25, top0 + (bot0 - top0) * f), (x1 - (x1 - x0) * 0.25, top1 + (bot1 - top1) * f)],
                         (30, 50, 56), width=0.8 + 1.2 * t1, passes=1)
            s.dot(x0 + (x1 - x0) * 0.8, top0 + (bot0 - top0) * 0.5, 1 + 2 * t1, (180, 180, 170))
    for k in range(3):   # strip lights down the ceiling, the farthest one dead
        t = (k + 1) / 4
        y, half = vy - 30 - 100 * t ** 1.6 * 0.9, 8 + 60 * t ** 1.6
        lit = k != 0
        s.rect(vx - half, y - 3 - 6 * t, vx + half, y + 3 + 6 * t, (250, 240, 200) if lit else (80, 80, 80), outline=None)
    s.rect(vx - 30, vy - 30, vx + 30, vy + 30, (20, 16, 24), outline=None)
    s.shape([(vx - 5, vy + 28), (vx - 7, vy - 6), (vx - 3, vy - 14), (vx + 3, vy - 14), (vx + 7, vy - 6), (vx + 5, vy + 28)],
            (10, 8, 12), outline=None)
    s.dot(vx - 2, vy - 18, 4.5, (10, 8, 12))
    s.dot(vx - 3.5, vy - 18, 0.9, (240, 40, 40))
    s.dot(vx - 0.5, vy - 18, 0.9, (240, 40, 40))
    s.vignette(0.7)


def title(s):
    letters = "ZUDAV"
    for i, ch in enumerate(letters):
        x = 72 + i * 92
        for dx, dy in ((5, 5), (6, 3)):
            s.text(ch, x + dx, 56 + dy, 112, (20, 10, 12), font="hand", jitter=0.0)
        for dx, dy in ((0, 0), (2, 0), (0, 2), (2, 2)):
            s.text(ch, x + dx, 54 + dy, 112, BLOOD, font="hand", jitter=0.0)
        for d in range(2):
            dx = x - 16 + s.rng.uniform(0, 32)
            length = s.rng.uniform(10, 22)
            s.stroke([(dx, 92), (dx, 92 + length)], BLOOD, width=3.4, passes=1)
            s.dot(dx, 94 + length, 3.0, BLOOD)


def warning(s):
    """The backdrop of the warning screen; its words are the scene's texts, in the player's language."""
    dark_backdrop(s)


def game_over(variant):
    def draw(s):
        dark_backdrop(s, (30, 6, 10) if variant in (0, 3) else NIGHT)
        if variant == 0:
            velko_head(s, 256, 150, 3.6, level=3, angry=True)
        elif variant == 1:
            s.shape([(0, 288), (512, 288), (290, 150), (222, 150)], (60, 60, 70), outline=None)
            velko_head(s, 256, 110, 1.4, level=1, angry=True)
        elif variant == 2:
            velko_head(s, 470, 150, 3.2, level=0, angry=True)
            for k in range(3):
                s.stroke([(60 + k * 70, 110), (90 + k * 70, 190)], (230, 50, 40), width=5, passes=2)
        elif variant == 3:
            velko_head(s, 170, 150, 2.8, level=3, angry=True)
            for k in range(6):
                s.stroke([(300 + k * 26, 90), (300 + k * 26, 200)], (250, 220, 90), width=4, passes=2)
        else:
            s.fill_all((40, 62, 52))
            # Lines written over and over on the board, too small and smudged to read.
            for k in range(8):
                x0, y = 60 + s.rng.uniform(-20, 20), 24 + k * 34
                s.stroke([(x0 + i * 14, y + s.rng.uniform(-3, 3)) for i in range(24)], CHALK, width=1.6, passes=1)
            velko_head(s, 440, 200, 1.8, level=2, angry=True)
        s.vignette(0.8)
    return draw


def game_over_rare(s):
    dark_backdrop(s, (10, 30, 20))
    velko_head(s, 256, 150, 3.4, level=3, angry=True, eyes=3)
    for _ in range(18):
        x, y = s.rng.uniform(20, 492), s.rng.uniform(20, 268)
        s.text("?", x, y, s.rng.uniform(12, 30), (120, 200, 140), jitter=2)
    s.vignette(0.9)


def you_win(s):
    # The bands overlap, and the first band and the grass reach past the picture's edges, by more
    # than their wobble: a gap would leave clear pixels that show black (or sky under the grass).
    for i in range(36):
        s.rect(-4, i * 8 if i else -4, 516, i * 8 + 12, mix((250, 200, 120), (140, 190, 240), 1 - i / 35), outline=None,
               wobble=0.8)
    s.ellipse(256, 230, 60, 60, (255, 230, 140), outline=None)
    s.shape([(-4, 292), (-4, 220), (516, 220), (516, 292)], (90, 150, 80), outline=None)
    s.shape([(330, 220), (330, 120), (420, 90), (510, 120), (510, 220)], (160, 90, 70), width=1.8)
    s.rect(400, 160, 440, 220, (60, 40, 40), width=1.4)


def results(s):
    s.fill_all(PAPER)
    s.scribble(0, 0, 512, 288, (210, 196, 160), spacing=6, opacity=0.3)
    s.text("SCHOOL'S OUT", 256, 50, 44, (60, 90, 160))
    for k in range(6):
        x, y = 110 + k * 16, 210 - k * 14
        s.shape([(x - 40, y - 10), (x + 40, y - 14), (x + 42, y + 8), (x - 38, y + 12)],
                [(190, 56, 50), (60, 100, 180), (70, 140, 80)][k % 3], width=1.6)
    s.text("notebooks collected", 370, 240, 18, INK)


def register():
    ui = "Sprites/UI/"
    add(f"{ui}StaminaFrame.png", "Stamina bar frame", "`Slider` background of the player's `staminaBar`",
        lambda: picture(256, 32, "staminaframe", stamina_frame))
    add(f"{ui}StaminaFill.png", "Stamina bar fill, red to green", "`Slider` fill of `staminaBar`",
        lambda: picture(256, 32, "staminafill", stamina_fill))
    add(f"{ui}ItemSlot.png", "Inventory slot background", "behind each of `GameControllerScript.itemSlot`",
        lambda: picture(64, 64, "itemslot", item_slot))
    add(f"{ui}ItemSelect.png", "Red frame around the selected slot", "`GameControllerScript.itemSelect`",
        lambda: picture(64, 64, "itemselect", item_select))
    add(f"{ui}Reticle.png", "Aiming dot", "`GameControllerScript.reticle`",
        lambda: picture(32, 32, "reticle", lambda s: reticle(s, False)))
    add(f"{ui}Reticle_Highlight.png", "Aiming ring shown over something usable", "`ReticleScript.usable`",
        lambda: picture(32, 32, "reticlehi", lambda s: reticle(s, True)))
    add(f"{ui}Reticle_Blocked.png", "Crossed-out aiming ring over something out of reach or locked",
        "`ReticleScript.blocked`", lambda: picture(32, 32, "reticleblocked", reticle_blocked))
    add(f"{ui}NotebookIcon.png", "Notebook icon beside the count", "next to `GameControllerScript.notebookCount`",
        lambda: picture(64, 64, "notebookicon", notebook_icon))
    add(f"{ui}NoItem.png", "Touch item button with nothing selected", "`ItemImageScript.noItemSprite`",
        lambda: picture(128, 128, "noitem", no_item))
    add(f"{ui}Boots.png", "Big boots stomping across the screen", "`GameControllerScript.boots` image (`BootAnimation`)",
        lambda: boots_image())
    for phase in range(4):
        add(f"{ui}JumpRope_{phase}.png", f"Jump-rope overlay, rope position {phase} of 4 (0 overhead, 3 on the floor)",
            "the player's `jumpRopeScreen`, animator state \"ActivateJumpRope\"",
            lambda p=phase: picture(256, 256, f"jumprope{p}", lambda s: jump_rope(s, p)))
    add(f"{ui}Panel.png", "Paper panel behind menus and the pause menu", "`Image` under the pause menu, options and controls screens",
        lambda: picture(256, 256, "panel", panel))
    for on in (False, True):
        state = "On" if on else "Off"
        add(f"{ui}Toggle_{state}.png", f"Check box, {'ticked' if on else 'empty'}", "`Toggle` graphics of the options menu",
            lambda o=on: picture(64, 64, f"toggle{o}", lambda s: toggle(s, o)))
        add(f"{ui}Shield_{state}.png", f"Shield icon, {'raised' if on else 'down'}",
            f"beside `TehlikeKoruyucu.dedektor` while it reads \"Kalkan: {'Açık' if on else 'Kapalı'}\"",
            lambda o=on: picture(64, 64, f"shield{o}", lambda s: shield(s, o)))
    add(f"{ui}SliderHandle.png", "Slider knob", "`Slider` handle of the options menu (track: `StaminaFrame.png`)",
        lambda: picture(32, 32, "sliderhandle", slider_handle))
    add(f"{ui}TouchStick_Base.png", "Touch joystick ring", "on-screen movement stick, base",
        lambda: picture(128, 128, "stickbase", lambda s: touch_stick(s, False)))
    add(f"{ui}TouchStick_Knob.png", "Touch joystick knob", "on-screen movement stick, knob",
        lambda: picture(128, 128, "stickknob", lambda s: touch_stick(s, True)))
    add(f"{ui}TouchButton.png", "Round touch button", "on-screen buttons (run, use item, pause)",
        lambda: picture(128, 128, "touchbutton", touch_button))
    for name, draw, what in (("Take", touch_icon_take, "take and open (Fire1)"), ("Run", touch_icon_run, "run"),
                             ("LookBehind", touch_icon_look_behind, "look behind"), ("Pause", touch_icon_pause, "pause")):
        add(f"{ui}TouchIcon_{name}.png", f"Touch button icon: {what}", "on the round on-screen button of that name",
            lambda d=draw, n=name: picture(128, 128, f"touchicon{n.lower()}", d))
    add(f"{ui}Button.png", "Menu button", "`Image` of menu `Button`s", lambda: picture(256, 64, "button", lambda s: button(s, False)))
    add(f"{ui}Button_Hover.png", "Menu button under the pointer", "hover picture of menu buttons",
        lambda: picture(256, 64, "buttonhover", lambda s: button(s, True)))
    add(f"{ui}Title.png", "The title ZUDAV in dripping red crayon", "`Image` on the main menu",
        lambda: picture(512, 128, "title", title))
    add(f"{ui}MenuBackground.png", "Night hallway with a figure at the far end", "`RawImage` behind \"MainMenu\"",
        lambda: picture(SCREEN_W, SCREEN_H, "menubg", menu_background, opaque=True))
    add(f"{ui}Warning.png", "Backdrop of the warning screen (its words are the scene's texts)", "the warning screen before \"MainMenu\"",
        lambda: picture(SCREEN_W, SCREEN_H, "warning", warning, opaque=True))
    for v in range(5):
        add(f"{ui}GameOver_{v}.png", f"Game-over picture {v}", f"`GameOverScript.images[{v}]`",
            lambda v=v: picture(SCREEN_W, SCREEN_H, f"gameover{v}", game_over(v), opaque=True))
    add(f"{ui}GameOver_Rare.png", "The rare game-over picture: three red eyes", "`GameOverScript.rare`",
        lambda: picture(SCREEN_W, SCREEN_H, "gameoverrare", game_over_rare, opaque=True))
    add(f"{ui}YouWin.png", "Win picture: out of the school at sunrise, room for the words at the top left", "the win screen with `YouWonScript`",
        lambda: picture(SCREEN_W, SCREEN_H, "youwin", you_win, opaque=True))
    add(f"{ui}Results.png", "Results picture with a pile of notebooks; room for the score text", "the results scene (`ResultsScene`) with `ScoreScript`",
        lambda: picture(SCREEN_W, SCREEN_H, "results", results, opaque=True))


register()
