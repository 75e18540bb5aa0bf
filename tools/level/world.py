"""The school's furniture: doors, swinging doors, exits, room volumes, notebooks, machines,
pickups and the pictures on the walls. Each function adds objects to the school `s` (make_school)."""
import math

import geometry
import prefabs
from plan import CELL, OPPOSITE, STEP, YAW
from scene import Asset, Call, Obj, Ref

MAT = "Materials/"
TRIGGER_LAYER = 2   # volumes the aiming ray passes through
ROOM_PLATES = [f"Room{n}" for n in range(101, 109)]
RIGHT = {"n": "e", "e": "s", "s": "w", "w": "n"}   # the right hand of someone looking that way


def vec(side):
    """The world (x, z) step of a direction."""
    dr, dc = STEP[side]
    return (dc, -dr)


def offset(point, side, distance, y=None):
    dx, dz = vec(side)
    return [point[0] + dx * distance, point[1] if y is None else y, point[2] + dz * distance]


def trigger_box(id, name, position, yaw, size, layer=TRIGGER_LAYER):
    return Obj(id, name=name, layer=layer, position=position, rotation=[0, yaw, 0]) \
        .add("BoxCollider", isTrigger=True, size=list(size))


def doors(s):
    p = s.plan
    kinds = {"classroom": s.prefab_door["Classroom"], "office": s.prefab_door["Office"],
             "faculty": s.prefab_door["Faculty"], "closet": s.prefab_door["Classroom"]}
    s.room_doors = {}
    for i, d in enumerate(p.doors):
        mx, mz = p.edge_midpoint(d.cell, d.side)
        prefab = kinds[p.room_kind(d.room)]
        door = s.add(Obj(f"door_{d.room}", prefab=prefab, position=[mx, 0, mz], rotation=[0, YAW[d.side], 0]))
        door.add("DoorScript", player=Ref(s.player), velko=Ref(s.velko, "VelkoScript"))
        s.room_doors[d.room] = (door, d)


def swinging_doors(s):
    p = s.plan
    for i, sd in enumerate(p.swinging):
        mx, mz = p.edge_midpoint(sd.cell, sd.side)
        s.add(Obj(f"swing{i}", prefab=s.prefab_swinging, position=[mx, 0, mz], rotation=[0, YAW[sd.side], 0])) \
            .add("SwingingDoorScript", gc=Ref(s.gc, "GameControllerScript"), velko=Ref(s.velko, "VelkoScript"),
                 player=Ref(s.player))


def exits(s):
    """Each exit: a vestibule 10 deep behind the school wall. Its shutter (the entrance) waits
    above the ceiling at its middle and comes down at the chase; the near-exit volume fills the
    front half, the exit volume and the door voice the back half, before the exit doors."""
    p = s.plan
    s.entrances = []
    for i, x in enumerate(p.exits):
        out = OPPOSITE[x.side]                 # from the hallway into the vestibule
        mx, mz = p.edge_midpoint(x.cell, x.side)
        mouth = [mx, 0, mz]
        yaw = YAW[out]
        group = s.add(Obj(f"exit{i}", name=f"Exit{i}"))
        shutter = group.child(Obj(f"entrance{i}", name=f"Entrance{i}", position=offset(mouth, out, 5, 15),
                                  rotation=[0, yaw, 0]))
        face = shutter.child(Obj(f"entrance{i}Face", scale=[10, 10, 1])
                             .add("MeshRenderer", mesh="box", material=Asset(f"{MAT}EntranceWall.json")))
        shutter.add("BoxCollider", size=[10, 10, 1])
        shutter.add("EntranceScript", gc=Ref(s.gc, "GameControllerScript"), map=Asset(f"{MAT}EntranceMap.json"),
                    wall=Ref(face, "MeshRenderer"))
        s.entrances.append(shutter)
        near = group.child(trigger_box(f"nearExit{i}", f"NearExit{i}", offset(mouth, out, 2.5, 5), yaw, (10, 10, 4.5)))
        near.add("NearExitTriggerScript", gc=Ref(s.gc, "GameControllerScript"), es=Ref(shutter, "EntranceScript"))
        group.child(trigger_box(f"exitTrigger{i}", f"ExitTrigger{i}", offset(mouth, out, 8.5, 5), yaw, (10, 10, 3))) \
            .add("ExitTriggerScript", gc=Ref(s.gc, "GameControllerScript"), ResultsScene="Results", SecretScene="Secret")
        voice = group.child(trigger_box(f"doorVoice{i}", f"DoorVoice{i}", offset(mouth, out, 7.5, 5), yaw, (10, 10, 4)))
        voice.add("AudioSource").add("NeedMoreScript", gc=Ref(s.gc, "GameControllerScript"),
                                     audioDevice=Ref(voice, "AudioSource"),
                                     velkoDoor=Asset("Sounds/Voices/Velko/NeedMore.wav"))


def room_volumes(s):
    """The office volume (detention, escapes) and the faculty volumes (trespassing)."""
    p = s.plan
    for room, cells in sorted(p.rooms().items()):
        kind = p.room_kind(room)
        if kind not in ("office", "faculty"):
            continue
        (r0, c0, r1, c1), = geometry.rectangles(cells)   # both kinds of room are rectangles
        x0, z0, x1, z1 = geometry.rect_bounds(p, (r0, c0, r1, c1))
        centre = [(x0 + x1) / 2, 5, (z0 + z1) / 2]
        size = (x1 - x0 - 1, 10, z1 - z0 - 1)
        if kind == "office":
            s.office_trigger = s.add(trigger_box("officeTrigger", "Office Trigger", centre, 0, size))
        else:
            vol = s.add(trigger_box(f"faculty_{room}", "FacultyTrigger", centre, 0, size))
            vol.add("FacultyTriggerScript", ps=Ref(s.player, "PlayerScript"))


def _spread(cells, avoid, count):
    """`count` cells far from `avoid` and from each other (deterministic)."""
    chosen = []
    for _ in range(count):
        best = max((c for c in cells if c not in chosen),
                   key=lambda c: (min([math.dist(c, a) for a in chosen + [avoid]]), -c[0], -c[1]))
        chosen.append(best)
    return chosen


# Cells from its door a notebook lies at most, where the room has room for that: far enough in that
# it is taken from inside the room, near enough that a large room is no trap. At the far wall of the
# largest rooms (seven cells in) the way in and out took the time the teacher, called by the door,
# needed to come, and more catches came there than anywhere else.
NOTEBOOK_DEPTH = 4.5


def notebooks(s):
    p = s.plan
    rooms = p.rooms()
    colours = ["Blue", "Red", "Green"]
    n = 0
    s.notebook_cells = set()
    for entry in p.list("notebooks"):
        room, count = entry[0], int(entry[1])
        if p.room_kind(room) != "classroom":
            raise ValueError(f"notebooks in {room}, which is no classroom")
        door = s.room_doors[room][1].cell
        near = [c for c in rooms[room] if math.dist(c, door) <= NOTEBOOK_DEPTH]
        for cell in _spread(near if len(near) >= 2 * count else rooms[room], door, count):
            # Until pictures turn to the camera by themselves, each is turned to be read from the
            # door: a sprite reads right looked at along its forward, which points into the room.
            yaw = math.degrees(math.atan2(cell[1] - door[1], door[0] - cell[0]))
            nb = s.add(Obj(f"notebook{n}", prefab=s.prefab_notebook, position=p.world(*cell, 4),
                           rotation=[0, yaw, 0]))
            nb.add("SpriteRenderer", sprite=Asset(f"Sprites/Props/Notebook_{colours[n % 3]}.json"))
            nb.add("NotebookScript", gc=Ref(s.gc, "GameControllerScript"), bsc=Ref(s.velko, "VelkoScript"),
                   player=Ref(s.player))
            s.notebook_cells.add(cell)
            n += 1
    return n


def room_centre(p, cells):
    cr = sum(c[0] for c in cells) / len(cells)
    cc = sum(c[1] for c in cells) / len(cells)
    return min(cells, key=lambda c: (math.dist(c, (cr, cc)), c))


def against_wall(s, row, col, facing, depth):
    """The floor point of something `depth` deep standing with its back to the wall behind it."""
    centre = s.plan.world(row, col)
    return offset(centre, OPPOSITE[facing], CELL / 2 - 0.5 - depth / 2)


def machines(s):
    """The machines stand still: marked static, they are part of the navigation mesh."""
    for name, material in (("BSODAMachine", "BSODAMachine"), ("ZestyMachine", "ZestyMachine")):
        row, col, facing = s.place(name)
        pos = against_wall(s, row, col, facing, 3)
        m = s.add(Obj(name.lower(), name=name, static=True, position=pos, rotation=[0, YAW[facing] + 180, 0]))
        m.add("BoxCollider", center=[0, 4, 0], size=[4.5, 8, 3])
        m.child(Obj(f"{name.lower()}Body", static=True, position=[0, 4, 0], scale=[4.5, 8, 3])
                .add("MeshRenderer", mesh="box", material=Asset(f"{MAT}Machines/{material}.json")))

    row, col, facing = s.place("PayPhone")
    s.pay_phone = s.add(Obj("payPhone", name="PayPhone", static=True, position=against_wall(s, row, col, facing, 1),
                            rotation=[0, YAW[facing] + 180, 0]))
    s.pay_phone.add("BoxCollider", center=[0, 4, 0], size=[3, 8, 1])
    s.pay_phone.add("SpriteRenderer", sprite=Asset("Sprites/Props/PayPhone.json"))
    s.pay_phone.add("AudioSource", clip=Asset("Sounds/Music/PayPhone.ogg"), playOnAwake=False)
    s.pay_phone.add("TapePlayerScript", closedSprite=Asset("Sprites/Props/PayPhone_Used.json"),
                    sprite=Ref(s.pay_phone, "SpriteRenderer"), velko=Ref(s.velko, "VelkoScript"))

    row, col, facing = s.place("TapePlayer")
    tape = s.add(Obj("tapePlayer", name="TapePlayer", static=True, position=against_wall(s, row, col, facing, 1.5),
                     rotation=[0, YAW[facing] + 180, 0]))
    tape.add("BoxCollider", center=[0, 4, 0], size=[4, 4, 1.5])
    art = tape.child(Obj("tapePlayerArt", position=[0, 2, 0]).add("SpriteRenderer", sprite=Asset("Sprites/Props/TapePlayer.json")))
    tape.add("AudioSource", clip=Asset("Sounds/Music/Tape.ogg"), playOnAwake=False)
    tape.add("TapePlayerScript", closedSprite=Asset("Sprites/Props/TapePlayer_Closed.json"),
             sprite=Ref(art, "SpriteRenderer"), velko=Ref(s.velko, "VelkoScript"))

    row, col, facing = s.place("RecordingsMachine")
    s.recordings = s.add(Obj("recordings", name="RecordingsMachine", static=True,
                             position=against_wall(s, row, col, facing, 1.5),
                             rotation=[0, YAW[facing] + 180, 0]))
    s.recordings.add("BoxCollider", center=[0, 4, 0], size=[3.5, 8, 1.5])
    s.recordings.add("SpriteRenderer", sprite=Asset("Sprites/Props/RecordingsMachine.json"))
    s.recordings.add("AudioSource")
    s.recordings.add("TapePlayerRecordingsScript", closedSprite=Asset("Sprites/Props/RecordingsMachine_Playing.json"),
                     sprite=Ref(s.recordings, "SpriteRenderer"), velko=Ref(s.velko, "VelkoScript"),
                     recordings=[Asset(f"Sounds/Voices/Recording/Recording{i}.wav") for i in range(5)])

    row, col, facing = s.place("Araba")
    car = s.add(Obj("araba", name="Araba", position=s.plan.world(row, col, 0), rotation=[0, YAW[facing], 0]))
    car.add("BoxCollider", isTrigger=True, center=[0, 3, 0], size=[7, 6, 7])   # the player walks into it
    prefabs.billboard_sprite(car.child(Obj("arabaSprite")), "Sprites/Props/Araba.json")


PICKUP_SPRITES = {
    "Pickup_EnergyFlavoredZestyBar": "ZestyBar", "Pickup_YellowDoorLock": "YellowDoorLock",
    "Pickup_Key": "PrincipalsKeys", "Pickup_BSODA": "BSODA", "Pickup_Quarter": "Quarter",
    "Pickup_Tape": "Tape", "Pickup_AlarmClock": "AlarmClock", "Pickup_WD-3D": "NoSquee",
    "Pickup_SafetyScissors": "SafetyScissors", "Pickup_BigBoots": "BigBoots",
    "Pickup_Teleporter": "Teleporter", "Pickup_Lokum": "Lokum",
}


def _pickup(s, id, name, holder):
    item = holder.child(Obj(id, name=name, prefab=s.prefab_pickup))
    item.add("SpriteRenderer", sprite=Asset(f"Sprites/Pickups/{PICKUP_SPRITES[name]}.json"))
    item.add("PickupScript", gc=Ref(s.gc, "GameControllerScript"), player=Ref(s.player))
    return item


def pickups(s):
    n = 0
    for kind, spots in s.places().items():
        if not kind.startswith("Pickup_"):
            continue
        for row, col, facing in spots:
            holder = s.add(Obj(f"pickupSpot{n}", name="PickupSpot", position=s.plan.world(row, col, 3),
                               rotation=[0, YAW[facing], 0]))
            _pickup(s, f"pickup{n}", kind, holder)
            n += 1
    # The quarter the tutor gives for the first notebook: it waits inactive and, when shown, puts
    # itself on a hallway location.
    s.prize_quarter = s.add(Obj("prizeQuarter", name="PrizeQuarter", active=False))
    s.prize_quarter.add("QuarterSpawnScript", wanderer=Ref(s.selector, "AILocationSelectorScript"),
                        location=Ref(s.selector))
    # When the quarter appears, after the first notebook, an old recording starts somewhere in the
    # school: the first sign that it is not as empty as it looks.
    s.prize_quarter.add("OnAwakeTrigger", OnEnableEvent=[Call(s.recordings, "TapePlayerRecordingsScript.Play")])
    _pickup(s, "prizeQuarterItem", "Pickup_Quarter", s.prize_quarter)


def desks(s, material):
    """Pupils' desks in the classrooms, every other cell of the room's inside in a checker, so
    that aisles stay open; not where a notebook, the room's wander location or the door is. They
    are low: the eye and every sight ray pass over them, the feet and the agents go round."""
    p = s.plan
    n = 0
    for room, cells in sorted(p.rooms().items()):
        if p.room_kind(room) != "classroom":
            continue
        door_cell = s.room_doors[room][1].cell
        middle = room_centre(p, cells)
        inside = [c for c in cells if all(p.region.get(p.neighbour(c, side)) == room for side in STEP)]
        across = s.room_doors[room][1].side in ("n", "s")   # desks face the wall opposite the door
        for cell in inside:
            if (cell[0] + cell[1]) % 2 or cell in s.notebook_cells or cell in (middle, door_cell):
                continue
            x, _, z = p.world(*cell)
            desk = s.add(Obj(f"desk{n}", name="Desk", static=True, position=[x, 0, z],
                             rotation=[0, 0 if across else 90, 0]).add("BoxCollider", center=[0, 1.25, 0], size=[4, 2.5, 2.5]))
            for i, (pos, size) in enumerate((([0, 2.35, 0], [4, 0.3, 2.5]),              # the top
                                             ([-1.8, 1.1, 0], [0.3, 2.2, 2.3]), ([1.8, 1.1, 0], [0.3, 2.2, 2.3]))):
                desk.child(Obj(f"desk{n}Part{i}", static=True, position=pos, scale=size)
                           .add("MeshRenderer", mesh="box", material=Asset(material)))
            n += 1
    return n


def decorations(s):
    """Blackboards in the classrooms, number plates by their doors, posters and windows in the
    hallways: enough that a player can tell one part of the school from another."""
    p = s.plan
    plates = iter(ROOM_PLATES)
    for room, cells in sorted(p.rooms().items()):
        door_obj, d = s.room_doors[room]
        if p.room_kind(room) != "classroom":
            continue
        back = OPPOSITE[d.side]           # the wall facing the door
        wall_cells = [c for c in cells if p.region.get(p.neighbour(c, back)) != room]
        cell = room_centre(p, wall_cells)
        x, _, z = p.world(*cell)
        pos = offset([x, 5, z], back, CELL / 2 - 0.52)
        s.add(prefabs.quad(f"blackboard_{room}", f"{MAT}Blackboard.json", (8, 4), pos, YAW[back]))
        plate = next(plates, None)
        if plate:
            mx, mz = p.edge_midpoint(d.cell, d.side)
            along = RIGHT[OPPOSITE[d.side]]   # to the right, seen from the hall
            pos = offset(offset([mx, 7.5, mz], along, 4.2), d.side, 0.52)
            s.add(prefabs.quad(f"plate_{room}", f"{MAT}Signs/{plate}.json", (2, 1), pos, YAW[OPPOSITE[d.side]]))
    posters = ["NoRunning", "ReadBooks"]
    n = 0
    for cell in p.cells():
        if p.region.get(cell) != "hall":
            continue
        for side in ("n", "w", "s", "e"):
            other = p.neighbour(cell, side)
            if p.walkable(other):
                continue
            x, _, z = p.world(*cell)
            pos = offset([x, 5, z], side, CELL / 2 - 0.52)
            if (cell[0] * 7 + cell[1] * 3 + "nwse".index(side)) % 5 == 0:
                s.add(prefabs.quad(f"window{n}", f"{MAT}Window.json", (4, 4), pos, YAW[side]))
                n += 1
    for i, cell in enumerate(c for c in p.cells() if p.region.get(c) == "hall" and (c[0] * 5 + c[1]) % 11 == 3):
        for side in ("n", "s", "w", "e"):
            other = p.neighbour(cell, side)
            if p.region.get(other) not in (None, "hall") and other not in [d.cell for d in p.doors]:
                x, _, z = p.world(*cell)
                pos = offset([x, 5.5, z], side, CELL / 2 - 0.52)
                s.add(prefabs.quad(f"poster{i}", f"{MAT}Signs/{posters[i % 2]}.json", (3, 3), pos, YAW[side]))
                break
