"""The school's machines and props: vending machines, the pay phone, the tape and recordings
players, the car, the notebook and the soda spray. Machines that stand against a wall are opaque
textures for a box face; props that stand free are sprites with alpha (their scale: sprites.py)."""
import math

from catalog import add
from faces import radial_spikes
from paper import INK, Sheet, darker, ellipse_points, finished, lighter

METAL = (170, 176, 188)


def vending(s, body, title, goods, title_ink=(250, 246, 230)):
    s.rrect(4, 4, 124, 254, 8, body, shade=0.35, width=2.0)
    s.rect(12, 14, 116, 46, darker(body, 0.6), width=1.2)
    s.fit_text(title, 64, 30, 96, 22, color=title_ink)
    s.rect(12, 54, 90, 200, (40, 50, 60), width=1.6)
    for row in range(4):
        for col in range(3):
            x, y = 18 + col * 24, 62 + row * 34
            goods(s, x, y, (row + col) % 3)
        s.stroke([(14, 90 + row * 34), (88, 90 + row * 34)], METAL, width=1.4)
    s.stroke([(20, 70), (44, 190)], (200, 220, 240), width=1.6, opacity=0.3)
    s.rect(96, 60, 116, 110, darker(body, 0.7), width=1.2)
    s.rect(102, 68, 110, 84, INK, width=0.8)
    s.text("25¢", 106, 98, 9, (250, 240, 200), font="sans")
    s.rect(18, 210, 110, 240, (30, 30, 36), width=1.4)
    s.stroke([(24, 220), (104, 220)], (80, 80, 90), width=1.0)


def can(s, x, y, k):
    colors = [(50, 110, 200), (40, 160, 210), (30, 80, 170)]
    s.rrect(x, y, x + 16, y + 24, 3, colors[k], width=1.0)
    s.rect(x, y + 8, x + 16, y + 14, (240, 240, 236), outline=None)


def bar(s, x, y, k):
    colors = [(150, 200, 60), (226, 190, 60), (120, 190, 90)]
    s.rect(x - 2, y + 6, x + 20, y + 20, colors[k], width=1.0)
    s.stroke([(x + 2, y + 13), (x + 16, y + 13)], (200, 40, 30), width=1.4, passes=1)


def pay_phone(s, used):
    s.rect(34, 40, 94, 160, (60, 70, 80), width=1.4)               # back plate
    s.rrect(40, 52, 88, 150, 6, METAL, shade=0.4, width=1.8)        # phone box
    s.rect(46, 60, 82, 76, (226, 230, 200), width=1.0)
    s.text("PHONE", 64, 68, 9, INK, font="sans")
    for r in range(4):
        for c in range(3):
            s.rrect(50 + c * 10, 86 + r * 12, 57 + c * 10, 94 + r * 12, 2, (236, 236, 236), width=0.8)
    s.rect(80, 84, 86, 100, INK, width=0.6)                          # coin slot
    s.stroke([(40, 168), (40, 250)], (60, 70, 80), width=6)          # pole
    if used:
        s.stroke([(44, 110), (30, 150), (44, 190), (60, 206)], INK, width=1.6)   # cord down to the hanging receiver
        s.rrect(52, 200, 70, 240, 6, (40, 40, 46), shade=0.3, width=1.4)
    else:
        s.stroke([(44, 110), (34, 130), (40, 140)], INK, width=1.6)
        s.rrect(26, 56, 40, 126, 6, (40, 40, 46), shade=0.3, width=1.4)


def tape_player(s, closed):
    s.rrect(10, 56, 118, 120, 8, (120, 110, 100), shade=0.4, width=2.0)
    s.rrect(24, 20, 104, 60, 10, (80, 76, 72), width=1.6)            # carrying handle
    s.rrect(32, 28, 96, 56, 8, (0, 0, 0, 0), outline=INK, width=1.2)
    for x in (26, 102):
        s.ellipse(x, 96, 12, 12, (60, 56, 52), width=1.4)
        for k in range(3):
            s.arc(x, 96, 4 + k * 3, 4 + k * 3, 0, 360, (90, 86, 80), width=0.7, passes=1)
    s.rect(42, 70, 86, 104, (40, 40, 44), width=1.4)                  # cassette door
    if closed:
        s.rect(46, 74, 82, 100, (54, 50, 56), width=1.0)
        s.rect(50, 76, 78, 86, (236, 226, 190), width=0.8)
        for x in (54, 74):
            s.ellipse(x, 93, 4, 4, (230, 230, 230), width=0.8)
        s.dot(96, 64, 3, (250, 60, 40))
    s.rect(44, 110, 86, 116, (200, 190, 170), outline=None)


def recordings_machine(s, playing):
    s.rrect(14, 60, 114, 254, 10, (146, 96, 60), shade=0.4, width=2.0)
    s.rect(22, 70, 106, 120, (226, 216, 180), width=1.4)
    s.text("RECORDINGS", 64, 80, 10, INK, font="sans")
    for x in (42, 86):
        s.ellipse(x, 102, 12, 12, (60, 56, 52), width=1.2)
        s.shape(radial_spikes(x, 102, 3, 7, 5, rot=0.4 if playing else 0.0), (200, 196, 190), outline=None)
    s.stroke([(42, 114), (64, 108), (86, 114)], (90, 60, 40), width=1.2)
    for i in range(5):
        lit = playing and i == 2
        s.rrect(24 + i * 17, 132, 36 + i * 17, 146, 3, (250, 210, 70) if lit else (220, 210, 190), width=1.0)
        s.text(str(i + 1), 30 + i * 17, 156, 9, INK, font="sans")
    s.ellipse(64, 206, 34, 34, (70, 50, 40), width=1.6)
    for k in range(4):
        s.arc(64, 206, 8 + k * 7, 8 + k * 7, 0, 360, (110, 80, 60), width=1.0, passes=1)
    s.rect(40, 20, 88, 60, (120, 120, 126), width=1.4)
    s.ellipse(64, 40, 18, 16, (50, 50, 56) if not playing else (250, 220, 80), width=1.2)
    if playing:
        for k in range(3):
            s.arc(64, 40, 24 + k * 8, 22 + k * 8, 200, 340, (250, 220, 80), width=1.4)


def car(s):
    """Araba: a little red hatchback, nose to the player, headlights staring."""
    for x in (52, 204):
        s.rrect(x - 20, 204, x + 20, 252, 8, (30, 30, 34), width=1.4)
    s.shape([(28, 150), (60, 90), (196, 90), (228, 150), (236, 222), (20, 222)], (196, 44, 40), shade=0.45, width=2.2)
    s.shape([(70, 98), (186, 98), (206, 146), (50, 146)], (60, 80, 110), width=1.6)
    s.stroke([(90, 104), (70, 140)], (170, 200, 230), width=2.4, opacity=0.5)
    for x in (56, 200):
        s.ellipse(x, 172, 20, 15, (250, 246, 200), width=1.8)
        s.ellipse(x, 172, 9, 8, (255, 255, 240), outline=None)
    s.rrect(86, 166, 170, 196, 6, (40, 40, 46), width=1.4)
    for k in range(4):
        s.stroke([(92, 172 + k * 6), (164, 172 + k * 6)], (110, 110, 120), width=1.0, passes=1)
    s.rect(100, 204, 156, 220, (240, 236, 210), width=1.2)
    s.text("ARABA", 128, 212, 11, INK, font="sans")
    s.rect(16, 222, 240, 234, (150, 152, 160), width=1.6)
    s.stroke([(150, 120), (170, 150), (160, 170)], (120, 20, 20), width=1.2, opacity=0.7)   # a dent


def notebook(s, color):
    s.shape([(22, 18), (108, 14), (112, 114), (26, 118)], color, shade=0.4, width=2.0)
    for k in range(8):
        y = 26 + k * 11
        s.ellipse(26, y, 6, 3.5, (0, 0, 0, 0), outline=(160, 160, 170), width=1.6)
    s.rect(42, 36, 96, 62, (246, 240, 220), width=1.2)
    s.fit_text("ZudavBook", 69, 46, 48, 11, font="hand")
    s.stroke([(48, 56), (90, 56)], (120, 120, 130), width=0.8, passes=1)
    s.text("MATH", 70, 90, 16, lighter(color, 0.7))


def soda_spray(s):
    for _ in range(16):
        cx, cy = s.rng.uniform(34, 94), s.rng.uniform(34, 94)
        r = s.rng.uniform(10, 22)
        s.ellipse(cx, cy, r, r * 0.9, (190, 224, 250, 200), outline=(110, 160, 210), width=1.0)
    for _ in range(20):
        s.dot(s.rng.uniform(20, 108), s.rng.uniform(20, 108), s.rng.uniform(1, 3), (255, 255, 255))


def hospital_bed(s):
    s.rect(20, 120, 236, 150, (240, 240, 236), shade=0.25, width=1.8)
    s.ellipse(54, 116, 30, 12, (250, 250, 250), width=1.4)
    s.shape([(90, 104), (236, 108), (236, 132), (90, 130)], (150, 190, 210), shade=0.3, width=1.6)
    for x in (24, 232):
        s.stroke([(x, 80 if x < 128 else 110), (x, 236)], METAL, width=5)
    s.stroke([(24, 84), (24, 120)], METAL, width=5)
    s.rect(20, 150, 236, 160, METAL, width=1.2)
    for x in (36, 220):
        s.ellipse(x, 240, 10, 10, (50, 50, 56), width=1.2)


def heart_monitor(s):
    s.stroke([(64, 140), (64, 250)], METAL, width=6)
    s.rrect(14, 40, 114, 140, 8, (70, 76, 86), shade=0.35, width=2.0)
    s.rect(24, 52, 104, 112, (20, 34, 28), width=1.2)
    s.stroke([(26, 84), (46, 84), (52, 66), (58, 100), (64, 78), (70, 84), (102, 84)], (110, 250, 140), width=1.6)
    s.text("72", 90, 124, 11, (110, 250, 140), font="mono")


def drawn(w, h, name, draw, background=None):
    s = Sheet(w, h, name, background=background)
    draw(s)
    return finished(s, opaque=background is not None)


def register():
    add("Textures/Machines/BSODAMachine.png", "Soda vending machine, blue, full of BSODA cans",
        "front face of the object named \"BSODAMachine\"",
        lambda: drawn(128, 256, "bsodamachine", lambda s: vending(s, (40, 90, 180), "BSODA", can), (60, 60, 66)))
    add("Textures/Machines/ZestyMachine.png", "Snack machine of Zesty energy bars, green-yellow",
        "front face of the object named \"ZestyMachine\"",
        lambda: drawn(128, 256, "zestymachine", lambda s: vending(s, (120, 170, 50), "ZESTY", bar, (250, 230, 80)), (60, 60, 66)))
    for used in (False, True):
        add(f"Sprites/Props/PayPhone{'_Used' if used else ''}.png",
            "Pay phone, receiver " + ("off the hook, dangling" if used else "on the hook"),
            "`TapePlayerScript.closedSprite` of \"PayPhone\"" if used else "SpriteRenderer `sprite` of \"PayPhone\"",
            lambda u=used: drawn(128, 256, f"payphone{u}", lambda s: pay_phone(s, u)))
        add(f"Sprites/Props/TapePlayer{'_Closed' if used else ''}.png",
            "Tape player " + ("with the tape in, playing" if used else "with its cassette door empty"),
            "`TapePlayerScript.closedSprite` of \"TapePlayer\"" if used else "SpriteRenderer `sprite` of \"TapePlayer\"",
            lambda u=used: drawn(128, 128, f"tapeplayer{u}", lambda s: tape_player(s, u)))
        add(f"Sprites/Props/RecordingsMachine{'_Playing' if used else ''}.png",
            "Recordings machine, " + ("a record playing, horn glowing" if used else "silent"),
            "`TapePlayerRecordingsScript.closedSprite`" if used else "SpriteRenderer `sprite` of the recordings machine",
            lambda u=used: drawn(128, 256, f"recordings{u}", lambda s: recordings_machine(s, u)))
    add("Sprites/Props/Araba.png", "The car Araba, facing the player", "SpriteRenderer of the object named \"Araba\"",
        lambda: drawn(256, 256, "araba", car))
    for name, color in (("Red", (190, 56, 50)), ("Blue", (60, 100, 180)), ("Green", (70, 140, 80))):
        add(f"Sprites/Props/Notebook_{name}.png", f"A ZudavBook notebook, {name.lower()} cover",
            "SpriteRenderer of each notebook (tag \"Notebook\"); mix the three colours",
            lambda n=name, c=color: drawn(128, 128, f"notebook{n}", lambda s: notebook(s, c)))
    add("Sprites/Props/HospitalBed.png", "Hospital bed", "set dressing of the hospital scenes",
        lambda: drawn(256, 256, "hospitalbed", hospital_bed))
    add("Sprites/Props/HeartMonitor.png", "Heart monitor on a stand", "set dressing of the hospital scenes",
        lambda: drawn(128, 256, "heartmonitor", heart_monitor))
    add("Sprites/Props/BsodaSpray.png", "A cloud of soda foam", "SpriteRenderer of the `bsodaSpray` template",
        lambda: drawn(128, 128, "bsodaspray", soda_spray))


register()
