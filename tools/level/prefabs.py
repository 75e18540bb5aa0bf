"""The prefabs the school copies: notebooks, doors, pickups and the templates that items and
notebooks create at run time (the learning game, the soda spray, the alarm clock)."""
from scene import Asset, Obj, Prefab, Ref

MAT = "Materials/"
DOOR_WIDTH = 5.0
DOOR_TRIGGER_DEPTH = 1.4     # just deeper than the door, so the aiming ray meets it first
SWING_TRIGGER_DEPTH = 4.0    # anything within 2 units of a swinging door swings it open


def quad(id, material, size, pos, yaw=0.0, layer=None):
    """A flat picture facing -Z of its object (turned by `yaw`)."""
    return Obj(id, position=pos, rotation=[0, yaw, 0], scale=[size[0], size[1], 1], layer=layer) \
        .add("MeshRenderer", mesh="quad", material=Asset(material))


def billboard_sprite(obj, sprite, color=None):
    fields = {"sprite": Asset(sprite)}
    if color:
        fields["color"] = color
    return obj.add("SpriteRenderer", **fields).add("Billboard")


def math_game():
    return Prefab("Prefabs/MathGame.json", Obj("mathGame", name="LearningGame").add("MathGameScript"))


def notebook(math_game_prefab, reach):
    root = Obj("notebook", name="Notebook", tag="Notebook")
    root.add("BoxCollider", isTrigger=True, size=[2.5, 4, 2.5])
    root.add("AudioSource", clip=Asset("Sounds/Effects/NotebookRespawn.wav"), playOnAwake=False)
    billboard_sprite(root, "Sprites/Props/Notebook_Blue.json")
    root.add("NotebookScript", openingDistance=reach, learningGame=Ref(math_game_prefab),
             audioDevice=Ref(root, "AudioSource"))
    return Prefab("Prefabs/Notebook.json", root)


def door(kind, reach):
    """A classroom door (kind "Classroom", "Office" or "Faculty"): its object stands on the gap in
    the wall, looking from the room into the hallway."""
    outside = {"Classroom": "Classroom_Outside", "Office": "Office", "Faculty": "Faculty"}[kind]
    root = Obj("door", name=f"{kind}Door", tag="Door")
    barrier = root.child(Obj("barrier", position=[0, 5, 0]).add("BoxCollider", size=[DOOR_WIDTH, 10, 1]))
    # The second barrier is out of the rays' way, so it never takes the aim from the trigger.
    invisible = root.child(Obj("invisibleBarrier", position=[0, 5, 0], layer=2)
                           .add("BoxCollider", size=[DOOR_WIDTH + 0.4, 10, 1.2]))
    # Locked, the door keeps the characters' paths out; the navigation mesh knows only static walls.
    obstacle = root.child(Obj("obstacle", position=[0, 5, 0], active=False)
                          .add("NavObstacle", shape="box", size=[DOOR_WIDTH, 10, 1]))
    inside = root.child(quad("inside", f"{MAT}Doors/Classroom_Inside_Closed.json", (DOOR_WIDTH, 10), [0, 5, -0.52]))
    out = root.child(quad("outside", f"{MAT}Doors/{outside}_Closed.json", (DOOR_WIDTH, 10), [0, 5, 0.52], 180))
    root.add("BoxCollider", isTrigger=True, center=[0, 5, 0], size=[DOOR_WIDTH, 10, DOOR_TRIGGER_DEPTH])
    root.add("AudioSource")
    root.add("DoorScript", openingDistance=reach,
             barrier=Ref(barrier, "BoxCollider"), trigger=Ref(root, "BoxCollider"),
             invisibleBarrier=Ref(invisible, "BoxCollider"),
             inside=Ref(inside, "MeshRenderer"), outside=Ref(out, "MeshRenderer"), obstacle=Ref(obstacle),
             doorOpen=Asset("Sounds/Effects/DoorOpen.wav"), doorClose=Asset("Sounds/Effects/DoorClose.wav"),
             doorLocked=Asset("Sounds/Effects/DoorLocked.wav"),
             closed=Asset(f"{MAT}Doors/Classroom_Inside_Closed.json"),
             open=Asset(f"{MAT}Doors/Classroom_Inside_Open.json"),
             closedOutside=Asset(f"{MAT}Doors/{outside}_Closed.json"),
             openOutside=Asset(f"{MAT}Doors/{outside}_Open.json"))
    return Prefab(f"Prefabs/{kind}Door.json", root)


def swinging_door(reach):
    """A hallway door 10 wide, authored locked: barrier on, obstacle out, locked faces. Clicked
    while locked from within `reach`, it rattles as a classroom door does."""
    root = Obj("swingingDoor", name="SwingingDoor", tag="SwingingDoor")
    barrier = root.child(Obj("barrier", position=[0, 5, 0]).add("BoxCollider", size=[10, 10, 1]))
    obstacle = root.child(Obj("obstacle", position=[0, 5, 0])
                          .add("NavObstacle", shape="box", size=[10, 10, 2]))
    locked = f"{MAT}Doors/Swinging_Locked.json"
    inside = root.child(quad("inside", locked, (10, 10), [0, 5, -0.05]))
    out = root.child(quad("outside", locked, (10, 10), [0, 5, 0.05], 180))
    root.add("BoxCollider", isTrigger=True, center=[0, 5, 0], size=[10, 10, SWING_TRIGGER_DEPTH])
    root.add("AudioSource")
    fields = {}
    for state in ("closed", "open", "locked"):
        fields[state] = Asset(f"{MAT}Doors/Swinging_{state.capitalize()}.json")
        fields[state + "Outside"] = Asset(f"{MAT}Doors/Swinging_{state.capitalize()}.json")
    root.add("SwingingDoorScript", barrier=Ref(barrier, "BoxCollider"), obstacle=Ref(obstacle),
             openingDistance=reach, trigger=Ref(root, "BoxCollider"),
             inside=Ref(inside, "MeshRenderer"), outside=Ref(out, "MeshRenderer"),
             doorOpen=Asset("Sounds/Effects/SwingDoor.wav"), doorLocked=Asset("Sounds/Effects/DoorLocked.wav"),
             **fields)
    return Prefab("Prefabs/SwingingDoor.json", root)


def pickup():
    """An item lying in the school; an instance names it ("Pickup_Key" …) and gives its picture.
    It bobs above its parent, a holder standing where the item lies."""
    root = Obj("pickup", name="Pickup")
    root.add("BoxCollider", isTrigger=True, size=[2.5, 3, 2.5])
    billboard_sprite(root, "Sprites/Pickups/Quarter.json")
    root.add("PickupScript")
    root.add("PickupAnimationScript")
    return Prefab("Prefabs/Pickup.json", root)


def bsoda_spray():
    root = Obj("bsodaSpray", name="BSODASpray", tag="BSODA")
    root.add("Rigidbody", useGravity=False)
    root.add("SphereCollider", isTrigger=True, radius=2.5)
    billboard_sprite(root, "Sprites/Props/BsodaSpray.json")
    root.add("BsodaSparyScript", speed=40)
    return Prefab("Prefabs/BsodaSpray.json", root)


def alarm_clock():
    root = Obj("alarmClock", name="AlarmClock")
    root.add("AudioSource", clip=Asset("Sounds/Effects/AlarmTick.wav"), loop=True, playOnAwake=True)
    billboard_sprite(root, "Sprites/Pickups/AlarmClock.json")
    root.add("AlarmClockScript", ring=Asset("Sounds/Effects/AlarmRing.wav"), audioDevice=Ref(root, "AudioSource"))
    return Prefab("Prefabs/AlarmClock.json", root)
