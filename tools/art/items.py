"""Pictures of the thirteen item ids: inventory slot images, and the pickups lying in the halls."""
import math

from catalog import add
from faces import radial_spikes
from paper import INK, Sheet, darker, ellipse_points, finished, lighter

SIZE = 128


def nothing(s):
    s.rrect(14, 14, 114, 114, 16, (232, 222, 196, 60), outline=(232, 222, 196), width=1.4)


def zesty_bar(s):
    body = [(22, 50), (106, 40), (110, 80), (26, 90)]
    s.shape(body, (150, 200, 60), shade=0.35, width=1.8)
    for (x, y, d) in ((22, 70, -1), (108, 60, 1)):
        s.shape([(x, y - 22), (x + d * 14, y - 26), (x + d * 10, y - 12), (x + d * 16, y), (x + d * 10, y + 12),
                 (x + d * 14, y + 24), (x, y + 20)], (226, 214, 80), width=1.4)
    s.text("ZESTY", 66, 62, 22, (200, 40, 30), tilt=-7)
    s.text("energy", 68, 80, 11, INK, tilt=-7)


def door_lock(s):
    s.arc(64, 56, 24, 28, 180, 360, (160, 160, 170), width=7)
    s.arc(64, 56, 24, 28, 180, 360, INK, width=1.2, passes=1)
    s.rrect(28, 54, 100, 112, 10, (246, 204, 40), shade=0.45, width=2.0)
    s.ellipse(64, 78, 7, 7, INK, outline=None)
    s.shape([(60, 80), (68, 80), (70, 98), (58, 98)], INK, outline=None)


def key(s, x, y, angle, color):
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    s.ellipse(x, y, 13, 13, color, shade=0.3, width=1.5)
    s.ellipse(x, y, 4, 4, (0, 0, 0, 0), outline=INK, width=1.0)
    tip = (x + dx * 58, y + dy * 58)
    s.stroke([(x + dx * 12, y + dy * 12), tip], color, width=6)
    s.stroke([(x + dx * 12, y + dy * 12), tip], INK, width=1.0, passes=1)
    for k in (40, 50):
        bx, by = x + dx * k, y + dy * k
        s.stroke([(bx, by), (bx - dy * 10, by + dx * 10)], color, width=4)


def keys(s):
    s.ellipse(34, 34, 16, 16, (0, 0, 0, 0), outline=(170, 170, 180), width=3)
    key(s, 44, 44, 40, (214, 170, 60))
    key(s, 40, 48, 75, (190, 194, 204))
    s.rrect(10, 50, 36, 70, 4, (240, 236, 220), width=1.2)
    s.text("P", 23, 60, 14, (180, 30, 30))


def soda(s):
    s.shape([(38, 22), (90, 22), (94, 30), (94, 104), (90, 112), (38, 112), (34, 104), (34, 30)],
            (50, 110, 200), shade=0.45, width=2.0)
    s.ellipse(64, 22, 26, 6, (200, 204, 214), width=1.4)
    s.rect(34, 48, 94, 84, (240, 240, 236), width=1.0)
    s.fit_text("BSODA", 64, 66, 56, 20, color=(30, 60, 150))
    for x, y in ((48, 96), (76, 36), (60, 100)):
        s.ellipse(x, y, 3, 3, (220, 240, 255, 180), outline=None)


def quarter(s):
    s.ellipse(64, 64, 44, 44, (196, 200, 206), shade=0.4, width=2.0)
    s.ellipse(64, 64, 36, 36, (0, 0, 0, 0), outline=(140, 146, 156), width=1.2)
    s.text("25", 64, 60, 30, (90, 96, 110), font="serif")
    s.text("CENTS", 64, 86, 10, (90, 96, 110), font="sans")


def tape(s):
    s.rrect(14, 32, 114, 98, 6, (54, 50, 56), shade=0.3, width=2.0)
    s.rect(24, 38, 104, 66, (236, 226, 190), width=1.0)
    s.fit_text("VELKO - DO NOT PLAY", 64, 46, 74, 9, font="sans", color=(160, 30, 30))
    s.stroke([(28, 58), (100, 58)], (120, 110, 100), width=0.8, passes=1)
    for x in (42, 86):
        s.ellipse(x, 80, 9, 9, (230, 230, 230), width=1.2)
        s.shape(radial_spikes(x, 80, 3, 6, 6), (60, 60, 60), outline=None)
    s.rect(50, 74, 78, 88, (120, 90, 60), width=1.0)


def alarm_clock(s):
    for x in (38, 90):
        s.ellipse(x, 30, 14, 10, (200, 200, 208), shade=0.3, width=1.6, rot=0.5 if x > 64 else -0.5)
    s.stroke([(34, 108), (40, 96)], INK, width=3)
    s.stroke([(94, 108), (88, 96)], INK, width=3)
    s.ellipse(64, 66, 40, 40, (210, 50, 46), shade=0.45, width=2.0)
    s.ellipse(64, 66, 30, 30, (246, 240, 224), width=1.2)
    for i in range(12):
        a = math.radians(i * 30)
        s.dot(64 + 25 * math.cos(a), 66 + 25 * math.sin(a), 1.4, INK)
    s.stroke([(64, 66), (64, 46)], INK, width=2.4)
    s.stroke([(64, 66), (78, 72)], INK, width=2.0)


def spray(s):
    s.shape([(44, 34), (84, 34), (86, 112), (42, 112)], (40, 90, 170), shade=0.45, width=2.0)
    s.rect(44, 60, 86, 92, (246, 210, 60), width=1.0)
    s.fit_text("NO", 64, 69, 36, 13, color=(30, 40, 90), font="sans")
    s.fit_text("SQUEE", 64, 84, 38, 11, color=(30, 40, 90), font="sans")
    s.rect(54, 20, 74, 34, (220, 220, 226), width=1.4)
    s.rect(60, 12, 70, 20, (200, 40, 40), width=1.0)
    s.stroke([(70, 16), (96, 8)], (220, 40, 40), width=2)
    for i in range(6):
        s.dot(100 + i * 3, 6 + (i % 3) * 3, 1.5, (150, 190, 230))


def scissors(s):
    s.shape([(48, 36), (58, 32), (122, 94), (116, 102)], (200, 206, 214), shade=0.3, width=1.4)
    s.shape([(48, 92), (58, 96), (122, 34), (116, 26)], (214, 218, 226), shade=0.3, width=1.4)
    for y in (30, 98):
        s.ellipse(36, y, 22, 16, (50, 120, 220), shade=0.35, width=1.8)
        s.ellipse(36, y, 12, 7, (0, 0, 0, 0), outline=INK, width=1.2)
    s.dot(64, 66, 4, INK)


def boots(s):
    for dx, c in ((0, (120, 78, 44)), (40, (138, 90, 52))):
        s.shape([(22 + dx, 20), (56 + dx, 20), (58 + dx, 78), (82 + dx, 86), (84 + dx, 108), (18 + dx, 108)],
                c, shade=0.45, width=2.0)
        s.rect(16 + dx, 104, 86 + dx, 114, (50, 40, 36), width=1.4)
        for y in (36, 50, 64):
            s.stroke([(28 + dx, y), (50 + dx, y + 4)], (230, 220, 200), width=1.6, passes=1)


def teleporter(s):
    s.rrect(26, 44, 102, 108, 12, (120, 70, 170), shade=0.45, width=2.0)
    s.ellipse(64, 76, 22, 22, (40, 20, 60), width=1.4)
    for k in range(3):
        s.arc(64, 76, 18 - k * 5, 18 - k * 5, k * 90, k * 90 + 250, (120, 240, 230), width=2.0)
    s.stroke([(90, 44), (104, 14)], INK, width=2.5)
    s.dot(104, 12, 5, (250, 230, 80))
    s.rect(32, 96, 44, 104, (250, 80, 80), width=1.0)
    s.rect(84, 96, 96, 104, (80, 220, 80), width=1.0)


def lokum(s):
    s.ellipse(64, 92, 54, 18, (236, 236, 240), shade=0.3, width=1.8)
    for (x, y, c) in ((40, 70, (236, 120, 150)), (66, 74, (246, 246, 236)), (90, 70, (236, 120, 150)),
                      (52, 50, (246, 246, 236)), (78, 50, (236, 120, 150))):
        s.shape([(x - 14, y - 10), (x + 12, y - 12), (x + 14, y + 12), (x - 12, y + 14)], c, shade=0.35, width=1.5)
        for i in range(5):
            s.dot(x - 8 + (i * 37) % 16, y - 6 + (i * 23) % 14, 1.3, (255, 255, 255))


# (id, file name, drawing, the item's name, the scene object name of its pickup)
ITEMS = [
    (0, "Nothing", nothing, "the empty slot", None),
    (1, "ZestyBar", zesty_bar, "\"Energy flavored Zesty Bar\"", "Pickup_EnergyFlavoredZestyBar"),
    (2, "YellowDoorLock", door_lock, "\"Yellow Door Lock\"", "Pickup_YellowDoorLock"),
    (3, "PrincipalsKeys", keys, "\"Principal's Keys\"", "Pickup_Key"),
    (4, "BSODA", soda, "\"BSODA\"", "Pickup_BSODA"),
    (5, "Quarter", quarter, "\"Quarter\"", "Pickup_Quarter"),
    (6, "Tape", tape, "\"Velko Anti Hearing and Disorienting Tape\"", "Pickup_Tape"),
    (7, "AlarmClock", alarm_clock, "\"Alarm Clock\"", "Pickup_AlarmClock"),
    (8, "NoSquee", spray, "\"WD-NoSquee (Door Type)\"", "Pickup_WD-3D"),
    (9, "SafetyScissors", scissors, "\"Safety Scissors\"", "Pickup_SafetyScissors"),
    (10, "BigBoots", boots, "\"Big Ol' Boots\"", "Pickup_BigBoots"),
    (11, "Teleporter", teleporter, "\"Teleportation Teleporter\"", "Pickup_Teleporter"),
    (12, "Lokum", lokum, "the speed sweet (lokum)", "Pickup_Lokum"),
]


def texture_path(item_id, name):
    return f"Textures/Items/Item{item_id:02d}_{name}.png"


def picture(name, draw):
    s = Sheet(SIZE, SIZE, name)
    draw(s)
    return finished(s)


def register():
    for item_id, name, draw, label, _ in ITEMS:
        wiring = f"`GameControllerScript.itemTextures[{item_id}]`"
        if item_id == 0:
            wiring += "; `ItemImageScript.blankSprite`"
        add(texture_path(item_id, name), f"Item picture of {label}", wiring,
            lambda n=name, d=draw: picture(f"item{n}", d))


register()
