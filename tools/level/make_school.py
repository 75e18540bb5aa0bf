#!/usr/bin/python3
"""Writes the school: Assets/Scenes/School.json, its level meshes under Assets/Levels/School/ and
the prefabs it copies (Assets/Prefabs/). The floor plan is School.plan beside this file.

Usage: tools/level/make_school.py [--strict] [--working-tree]
  Components, fields and assets the project lacks so far (in HEAD, or with --working-tree in the
  files as they are) are left out and listed; --strict fails instead.
"""
import copy
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import animations  # noqa: E402
import characters  # noqa: E402
import debug  # noqa: E402
import hud  # noqa: E402
import level  # noqa: E402
import pictures  # noqa: E402
import prefabs  # noqa: E402
import presentation  # noqa: E402
import touch  # noqa: E402
import window_notice  # noqa: E402
import world  # noqa: E402
from plan import YAW, Plan  # noqa: E402
from scene import command_line, Asset, Obj, Ref, Writer, write_prefab, write_scene  # noqa: E402


class Pace:
    """How fast everything moves, and why: the chase has to be winnable and never safe. These are
    Normal's values; Easy and Hard change some of them (DIFFICULTIES below).

    Walking is 10 units a second and running 16; a full bar of 150 stamina runs for 7.5 s and
    refills in 7.5 s. The teacher moves at 8 once it may chase: slower than a walk, so it catches
    a player who comes its way, stands in a room it was called to or is held, not one who keeps
    moving away; a player who walks into it, or dawdles in rooms, is caught within a minute or two.
    It waits 15 s after the chase begins (the countdown shows the same 15): time to leave the room
    and get round a corner or two. Every hand-opened door and swinging door tells it where the
    player is, so the rooms, where the notebooks are, are where it finds you. At 8.5 the last
    notebooks, in the far rooms, cost five times the risk of the ones before them.
    The principal (9.5) walks a little slower than the player, so a detention comes to a player
    who stops or comes towards him while he is angry; Playtime walks at 10 and runs at 12, so a
    player who runs from her view gets away; First Prize cruises at 8 and charges at 12 after
    turning on the spot, so its turn is time enough to run; the sweeper drives at 25 on its outings.
    Faster hunters, as in Hard, catch the careful bot in nearly every game (docs/SCHOOL.md).
    """
    WALK_SPEED, RUN_SPEED, MAX_STAMINA = 10.0, 16.0, 150.0
    VELKO_SPEED, VELKO_WAIT = 8.0, 15.0
    PRINCIPAL_SPEED = 9.5
    PLAYTIME_SPEED, PLAYTIME_RUN = 10.0, 12.0
    FIRST_PRIZE_NORMAL, FIRST_PRIZE_RUN, FIRST_PRIZE_TURN = 8.0, 12.0, 120.0
    SWEEPER_SPEED = 25.0
    CRAFTERS_SPEED = 10.0
    NOTEBOOK_REACH = 10.0    # notebooks are taken from closer than this
    DOOR_REACH = 15.0        # doors are opened from closer than this (centre to centre)
    # The camera's jump in the jump-rope game: up at 7.5 units a second against 28 of gravity, so
    # a jump lasts about half a second and stays above the judging height of 0.2 for 0.48 s.
    JUMP_VELOCITY, JUMP_GRAVITY = 7.5, 28.0


# Where each value of the pace lives in the scene, for the difficulty presets: paths as the
# runner's `set` takes them (object name, component, field).
PACE_PATHS = {
    "WALK_SPEED": ["Player/PlayerScript.walkSpeed"],
    "RUN_SPEED": ["Player/PlayerScript.runSpeed"],
    "MAX_STAMINA": ["Player/PlayerScript.maxStamina"],
    "VELKO_SPEED": ["Velko/VelkoScript.speed"],
    "VELKO_WAIT": ["Velko/VelkoScript.waitTime", "countdown/Zamanlayici.zaman"],
    "PRINCIPAL_SPEED": ["Principal of the Thing/NavAgent.speed"],
    "PLAYTIME_SPEED": ["Playtime/NavAgent.speed", "Playtime/PlaytimeScript.walkSpeed"],
    "PLAYTIME_RUN": ["Playtime/PlaytimeScript.runSpeed"],
    "FIRST_PRIZE_NORMAL": ["1st Prize/NavAgent.speed", "1st Prize/FirstPrizeScript.normSpeed"],
    "FIRST_PRIZE_RUN": ["1st Prize/FirstPrizeScript.runSpeed"],
    "SWEEPER_SPEED": ["Gotta Sweep/NavAgent.speed"],
}

# The difficulties: Normal is the pace above, which the scene holds; Easy and Hard change these of
# its values (the reasons are in docs/SCHOOL.md, with the bot's measures of each).
DIFFICULTIES = {
    # Every hunter slower still and a longer bar: a player who flees, without items, gets away.
    "easy": {"MAX_STAMINA": 200.0, "VELKO_SPEED": 6.5, "PRINCIPAL_SPEED": 8.5, "PLAYTIME_SPEED": 8.0,
             "PLAYTIME_RUN": 10.0, "FIRST_PRIZE_NORMAL": 7.0, "FIRST_PRIZE_RUN": 10.0},
    "normal": {},
    # The school as it was first tuned: every hunter but Crafters faster than a walk, Playtime,
    # the principal and First Prize faster than a run.
    "hard": {"MAX_STAMINA": 100.0, "VELKO_SPEED": 11.5, "PRINCIPAL_SPEED": 18.0, "PLAYTIME_SPEED": 15.0,
             "PLAYTIME_RUN": 20.0, "FIRST_PRIZE_NORMAL": 12.0, "FIRST_PRIZE_RUN": 30.0},
}


def difficulty_presets():
    """The DifficultyScript's fields: every level lists every value, so any one can be applied over
    any other."""
    return {level: {path: changes.get(name, getattr(Pace, name)) for name, paths in PACE_PATHS.items()
                    for path in paths}
            for level, changes in DIFFICULTIES.items()}


PLAYER_HEIGHT = 4.0   # the player's centre, and the eye: the camera follows it without an offset
SCENE_NAME = "School"
LEVEL_DIR = "Levels/School"
SFX = "Sounds/Effects/"
MUSIC = "Sounds/Music/"


class School:
    """The objects of the scene under construction, and the ones others refer to by attribute."""

    def __init__(self, plan):
        self.plan = plan
        self.objects = []
        self._points = {}
        self._places = {}
        for entry in plan.list("places"):
            self._places.setdefault(entry[0], []).append((float(entry[1]), float(entry[2]), entry[3]))

    def add(self, obj):
        self.objects.append(obj)
        return obj

    def places(self):
        return self._places

    def place(self, kind):
        return self._places[kind][0]

    def point(self, kind):
        """An empty object standing at a place of the plan (teleport and detention points …)."""
        if kind not in self._points:
            row, col, _ = self.place(kind)
            self._points[kind] = self.add(Obj(f"point{kind}", name=kind, position=self.plan.world(row, col, 0)))
        return self._points[kind]


def build(plan):
    s = School(plan)
    pace = Pace
    # Objects that many others refer to come first, so that every builder can name them.
    row, col, facing = s.place("PlayerStart")
    s.gc = Obj("gc", name="Game Controller")
    s.player = Obj("player", name="Player", tag="Player", position=plan.world(row, col, PLAYER_HEIGHT),
                   rotation=[0, YAW[facing], 0])
    s.camera = Obj("camera", name="MainCamera", tag="MainCamera",
                   position=plan.world(row, col, PLAYER_HEIGHT), rotation=[0, YAW[facing], 0])
    row, col, facing = s.place("Velko")
    s.velko = Obj("velko", name="Velko", tag="NPC", layer=characters.CHARACTER_LAYER, active=False,
                  position=plan.world(row, col, characters.CENTRE), rotation=[0, YAW[facing], 0])
    row, col, _ = s.place("Bully")
    s.bully = Obj("bully", name="Its a Bully", layer=characters.BULLY_LAYER, active=False,
                  position=plan.world(row, col, -20))
    s.selector = Obj("wanderer", name="WanderTarget")

    level_root, _ = level.build(plan, LEVEL_DIR)
    s.add(level_root)
    s.prefab_mathgame = prefabs.math_game()
    s.prefab_notebook = prefabs.notebook(s.prefab_mathgame, pace.NOTEBOOK_REACH)
    s.prefab_door = {k: prefabs.door(k, pace.DOOR_REACH) for k in ("Classroom", "Office", "Faculty")}
    s.prefab_swinging = prefabs.swinging_door(pace.DOOR_REACH)
    s.prefab_pickup = prefabs.pickup()
    s.prefab_bsoda = prefabs.bsoda_spray()
    s.prefab_alarm = prefabs.alarm_clock()

    world.doors(s)
    world.swinging_doors(s)
    world.exits(s)
    world.room_volumes(s)
    count = world.notebooks(s)
    world.machines(s)
    wander_locations(s)
    characters.build(s, pace)
    presentation.build(s)
    world.pickups(s)
    world.desks(s, pictures.desk_material())
    world.decorations(s)
    s.hud = hud.build(s, pace)
    player(s, pace)
    camera(s, pace)
    sounds(s)
    game_controller(s, pace)
    touch.build(s, s.hud)
    s.add(touch.portrait_prompt())
    debug.build(s)
    s.add(window_notice.build())
    s.add(debug.console())
    return s, count


def wander_locations(s):
    p = s.plan
    locations = {}
    for entry in p.list("hallway-locations"):
        index, row, col = int(entry[0]), float(entry[1]), float(entry[2])
        if p.region.get(p.cell_of(row, col)) != "hall":
            raise ValueError(f"hallway location {index} at {row} {col} is not in a hallway")
        locations[index] = (row, col)
    rooms = p.rooms()
    room_names = [name for line in p.list("room-locations") for name in line]
    for i, room in enumerate(room_names):
        locations[16 + i] = world.room_centre(p, rooms[room])
    if sorted(locations) != list(range(29)):
        raise ValueError("the plan must give wander locations 0..15 in hallways and 13 rooms for 16..28")
    refs = []
    for i in range(29):
        loc = s.add(Obj(f"location{i}", name=f"WanderLocation{i}", position=p.world(*locations[i], 0)))
        refs.append(Ref(loc))
    s.ambience = s.add(Obj("ambience", name="Ambience").add("AudioSource", volume=0.5))
    s.ambience.add("AmbienceScript", aiLocation=Ref(s.selector), audioDevice=Ref(s.ambience, "AudioSource"),
                   sounds=[Asset(f"Sounds/Ambience/{n}.wav") for n in
                           ("DoorSlam", "Pipes", "Steps", "Wind", "LightBuzz", "DistantBell", "Creak", "Giggle", "Whisper")])
    s.selector.add("AILocationSelectorScript", newLocation=refs, ambience=Ref(s.ambience, "AmbienceScript"))
    s.add(s.selector)


def player(s, pace):
    pl = s.player
    # The capsule floats clear of the floor (y 0.75 to 8.75 about a centre at 4): the player is held
    # at its height and never stands on anything, and a sight ray from a character's eyes still
    # meets it at any distance. It is the player's only collider, so every volume the player walks
    # into hears of it once (an exit counted twice would open it).
    pl.add("CharacterController", center=[0, 0.75, 0], radius=1.5, height=8)
    pl.add("PlayerScript", gc=Ref(s.gc, "GameControllerScript"), door=Ref(s.room_doors["p"][0], "DoorScript"),
           playtime=Ref(s.playtime, "PlaytimeScript"), walkSpeed=pace.WALK_SPEED, runSpeed=pace.RUN_SPEED,
           maxStamina=pace.MAX_STAMINA, cc=Ref(pl, "CharacterController"),
           gottaSweep=Ref(s.sweeper, "NavAgent"), firstPrize=Ref(s.first_prize, "NavAgent"),
           firstPrizeTransform=Ref(s.first_prize), staminaBar=Ref(s.hud.stamina, "Slider"),
           jumpRopeScreen=Ref(s.hud.jump_rope), blackSky=Asset("Materials/BlackSky.json"),
           hud=Ref(s.hud.canvas, "Canvas"), BlackScreen=Ref(s.hud.black))
    # The invisible shield the countdown speaks of goes with the player; characters steer round it
    # while it is on.
    shield = pl.child(Obj("shield", name="Shield"))
    shield.add("NavObstacle", shape="cylinder", size=[8, 8, 8], enabled=False)
    shield.add("TehlikeKoruyucu", kalkan=Ref(shield, "NavObstacle"), dedektor=Ref(s.hud.shield_text, "Text"))
    s.add(pl)


CHASE_LIGHT = [0.95, 0.32, 0.28, 1]


def camera(s, pace):
    c = s.camera
    c.add("Camera", fieldOfView=60, nearClipPlane=0.1, farClipPlane=500, clear="skybox")
    c.add("AudioListener")
    c.add("CameraScript", player=Ref(s.player), ps=Ref(s.player, "PlayerScript"), velko=Ref(s.velko),
          VelkoOffset=[0, 0.8, 3.5], initVelocity=pace.JUMP_VELOCITY, gravity=pace.JUMP_GRAVITY)
    # The grading before the blur: the surfaces grade as they are drawn straight onto the screen,
    # and the blur, worked out at half resolution, is laid over the view's outskirts only. Six taps:
    # at the chase's strength they stand at most three pixels apart, and each costs.
    c.add("PostProcessLayer")
    c.add("ZoomBlurEffect", blurMaterial=Asset("Materials/ZoomBlur.json"), samples=6, enabled=False)
    c.add("PulsingScript", playerCamera=Ref(c, "Camera"), velko=Ref(s.velko, "VelkoScript"),
          zoomBlur=Ref(c, "ZoomBlurEffect"), defaultFOV=75, pulseFOV=68)
    transition = c.child(Obj("chaseTransition", name="ChaseTransition")
                         .add("AudioSource", clip=Asset(f"{MUSIC}ChaseStart.ogg"), playOnAwake=False))
    # The chase's light: dark red, yet bright enough that walls, doors and characters still read.
    transition.add("TransitionController", music=Ref(transition, "AudioSource"), gc=Ref(s.gc, "GameControllerScript"),
                   pCam=Ref(c, "Camera"), fovCurve=[[0, 0, 0, 0], [1, 1, 0, 0]], baseTargetColor=CHASE_LIGHT)
    cue = c.child(Obj("chaseCue", name="ChaseCue")
                  .add("AudioSource", clip=Asset(f"{SFX}Heartbeat.wav"), loop=True, playOnAwake=False))
    cue.add("ChaseCue", velko=Ref(s.velko, "VelkoScript"), player=Ref(s.player), heartbeat=Ref(cue, "AudioSource"),
            grading=Ref(c, "PostProcessLayer"))
    s.add(c)


def sounds(s):
    s.school_music = s.add(Obj("schoolMusic", name="SchoolMusic")
                           .add("AudioSource", clip=Asset(f"{MUSIC}SchoolMusic.ogg"), loop=True, volume=0.6,
                                          playOnAwake=False))
    s.learn_music = s.add(Obj("learnMusic", name="LearningMusic")
                          .add("AudioSource", clip=Asset(f"{MUSIC}LearnMusic.ogg"), loop=True, volume=0.6,
                                         playOnAwake=False))
    s.notebook_sound = s.add(Obj("notebookSound", name="NotebookSound")
                             .add("AudioSource", clip=Asset(f"{SFX}NotebookCollect.wav"), playOnAwake=False))


def game_controller(s, pace):
    gc, h = s.gc, s.hud
    gc.add("AudioSource")
    # First on the controller, so that the chosen level's pace is in place before anything starts.
    gc.add("DifficultyScript", **difficulty_presets())
    gc.add("CursorControllerScript")
    gc.add("DefterHizArttirici", ps=Ref(s.player, "PlayerScript"), velko=Ref(s.velko, "VelkoScript"),
           arttirabilirmi=False)
    gc.add("ScenePresenceUpdater", newDetails="In the school", newState="Collecting notebooks")
    fields = dict(
        cursorController=Ref(gc, "CursorControllerScript"), player=Ref(s.player, "PlayerScript"),
        playerTransform=Ref(s.player), playerCharacter=Ref(s.player, "CharacterController"),
        playerCollider=Ref(s.player, "CharacterController"),
        AILocationSelector=Ref(s.selector, "AILocationSelectorScript"),
        cameraTransform=Ref(s.camera), playerCamera=Ref(s.camera, "Camera"),
        velkoTutor=[Ref(s.tutor)], velko=[Ref(s.velko)], velkoScrpt=Ref(s.velko, "VelkoScript"),
        aud_Prize=Asset("Sounds/Voices/Velko/Prize.wav"), aud_AllNotebooks=Asset("Sounds/Voices/Velko/AllNotebooks.wav"),
        aud_Teleport=Asset(f"{SFX}Teleport.wav"),
        principal=Ref(s.principal), crafters=Ref(s.crafters), playtime=Ref(s.playtime),
        playtimeScript=Ref(s.playtime, "PlaytimeScript"), gottaSweep=Ref(s.sweeper), bully=Ref(s.bully),
        firstPrize=Ref(s.first_prize), firstPrizeScript=Ref(s.first_prize, "FirstPrizeScript"),
        quarter=Ref(s.prize_quarter), tutorVelko=Ref(s.tutor, "AudioSource"),
        boots=Ref(h.boots, "RectTransform"),
        itemSlot=[Ref(slot, "RawImage") for slot in h.slots], itemNames=hud.ITEM_NAMES,
        itemText=Ref(h.item_text, "Text"),
        itemTextures=[Asset(f"Textures/Items/{t}.png") for t in hud.ITEM_TEXTURES],
        bsodaSpray=Ref(s.prefab_bsoda), alarmClock=Ref(s.prefab_alarm),
        notebookCount=Ref(h.count, "Text"), pauseMenu=Ref(h.pause), pauseOptions=Ref(h.pause_options), highScoreText=Ref(h.high_score),
        warning=Ref(h.warning), reticle=Ref(h.reticle), itemSelect=Ref(h.select, "RectTransform"),
        itemSelectOffset=hud.ITEM_OFFSETS, GameOverScene="GameOver",
        aud_Soda=Asset(f"{SFX}Soda.wav"), aud_Spray=Asset(f"{SFX}Spray.wav"), aud_buzz=Asset(f"{SFX}Buzz.wav"),
        aud_Hang=Asset(f"{SFX}Hang.wav"), aud_MachineLoop=Asset(f"{SFX}MachineLoop.wav"),
        aud_Switch=Asset(f"{SFX}Switch.wav"),
        schoolMusic=Ref(s.school_music, "AudioSource"), learnMusic=Ref(s.learn_music, "AudioSource"),
        soundSource=Ref(s.notebook_sound, "AudioSource"), fade=Ref(h.message, "TextFadeOut"),
        PostEfectLayer=Ref(s.camera, "PostProcessLayer"), hizArttirici=Ref(gc, "DefterHizArttirici"),
        karakterGelsinmi=True)
    for i, entrance in enumerate(s.entrances):
        fields[f"entrance_{i}"] = Ref(entrance, "EntranceScript")
    gc.add("GameControllerScript", **fields)
    s.add(gc)


# ---------------------------------------------------------------- the 55-notebook school

NOTEBOOKS_55_SCENE = "55Defter"
NOTEBOOKS_55_HIGH_SCORE = "HighBooks55"


def plan_55(plan):
    """The same school with 55 notebooks: every classroom but the two off the starting corridor
    (whose one each opens its swinging doors) gets one more, the larger ones two."""
    variant = copy.deepcopy(plan)
    start_rooms = {"j", "s"}
    rows = variant.sections["notebooks"]
    extra = 55 - sum(int(count) for _, count in rows)
    for row in rows:
        if row[0] not in start_rooms and extra > 0:
            row[1], extra = str(int(row[1]) + 1), extra - 1
    for row in rows:
        if row[0] not in start_rooms and int(row[1]) >= 3 and extra > 0:
            row[1], extra = str(int(row[1]) + 1), extra - 1
    return variant


def write_55(strict):
    """An endless game in the school variant, with a high score of its own; the game controller
    knows the scene by name and cheers at the 55th notebook."""
    s, count = build(plan_55(Plan(HERE / "School.plan")))
    gc_fields = next(f for t, f in s.gc.components if t == "GameControllerScript")
    gc_fields["highScoreKey"] = NOTEBOOKS_55_HIGH_SCORE
    header = [f"The school with {count} notebooks, written by tools/level/make_school.py: edit that, not this."]
    write_scene(NOTEBOOKS_55_SCENE, s.objects, SETTINGS, NAVIGATION, header, writer=Writer(strict=strict))
    print(f"Scenes/{NOTEBOOKS_55_SCENE}.json: {count} notebooks")


# Night: a dim, cold ambient light (the glowing signs, machines and windows ignore it, so they stand
# out as the lit spots a player steers by) and fog that swallows a long hallway's far end.
SETTINGS = {"ambientLight": [0.3, 0.33, 0.48, 1], "skybox": Asset("Materials/Sky.json"), "fog": True,
            "fogColor": [0.02, 0.02, 0.05, 1], "fogDensity": 0.016}
NAVIGATION = {"agentRadius": 1.0, "agentHeight": 8.0, "cellSize": 0.5}

HEADER = [
    "The school. Written by tools/level/make_school.py from tools/level/School.plan: edit those, not this.",
    "",
] + [line.strip() for line in Pace.__doc__.strip().splitlines()]


def main():
    args = command_line(__doc__)
    plan = Plan(HERE / "School.plan")
    s, count = build(plan)
    writer = Writer(strict=args.strict)
    animations.write(s.principal.sprite.id, s.playtime.sprite.id)
    for prefab in (s.prefab_mathgame, s.prefab_notebook, *s.prefab_door.values(), s.prefab_swinging,
                   s.prefab_pickup, s.prefab_bsoda, s.prefab_alarm):
        write_prefab(prefab.path, prefab.root, ["Written by tools/level/make_school.py."], writer=Writer(strict=args.strict))
    data = write_scene(SCENE_NAME, s.objects, SETTINGS, NAVIGATION, HEADER, writer=writer)
    total = sum(1 for _ in _walk(data["objects"]))
    print(f"Scenes/{SCENE_NAME}.json: {total} objects, {count} notebooks")
    write_55(args.strict)


def _walk(entries):
    for e in entries:
        yield e
        yield from _walk(e.get("children", []))


if __name__ == "__main__":
    main()
