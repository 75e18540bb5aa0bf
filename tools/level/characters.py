"""The teacher, its tutorial form and the six school characters, at their homes and inactive
until the chase begins (the bully waits below the floor until it first shows up)."""
import animations
import prefabs
from plan import YAW
from scene import Asset, Obj, Ref

CHAR = "Sprites/Characters/"
VOICE = "Sounds/Voices/"
SFX = "Sounds/Effects/"
CENTRE = 4.0           # characters stand with their centre this high, like the player
CHARACTER_LAYER = 10   # the characters' sight rays look through each other
BULLY_LAYER = 9        # the bully blocks the view like a wall
# A character's volume meets the player where the two touch. Through a wall they stand at least
# its thickness (1), the character's standoff (its agent's radius, 1) and the player's (1.5 and a
# skin of 0.01) apart, 3.51 in all, so its reach and the player's radius (1.5) must stay below that.
CATCH_REACH = 1.5
# First Prize carries the player 3 units ahead of it on each axis it faces along, 4.24 away when it
# faces a diagonal, so its volume must reach further than through a wall: its contacts count only
# with no wall between (its own code and the player's test the line).
FIRST_PRIZE_REACH = 3.0


def character(s, id, name, place, speed, tag="NPC", sprite=None, layer=CHARACTER_LAYER, reach=CATCH_REACH, y=CENTRE):
    """A navigation-agent character: agent, a trigger volume (what it touches and what touches it:
    the player, doors, pushes), a kinematic body so that the volume meets the doors' and the
    player's, a voice and a picture. It has no solid body: one volume means one report a contact."""
    row, col, facing = place
    o = Obj(id, name=name, tag=tag, layer=layer, active=False, position=s.plan.world(row, col, y),
            rotation=[0, YAW[facing], 0])
    o.add("NavAgent", speed=speed, acceleration=200, angularSpeed=720, stoppingDistance=0, autoBraking=True,
          baseOffset=CENTRE, radius=1.0, height=8)
    o.add("SphereCollider", isTrigger=True, radius=reach)
    o.add("Rigidbody", isKinematic=True, useGravity=False)
    o.add("AudioSource")
    if sprite:
        body = o.child(Obj(f"{id}Sprite", position=[0, -CENTRE, 0], layer=layer))
        prefabs.billboard_sprite(body, sprite)
        o.sprite = body
    return s.add(o)


def wander(s):
    return dict(wanderTarget=Ref(s.selector), wanderer=Ref(s.selector, "AILocationSelectorScript"))


def clips(folder, *names):
    return [Asset(f"{VOICE}{folder}/{n}.wav") for n in names]


def build(s, pace):
    p = s.plan
    # The tutor greets the player at the start and gives the prize for the first notebook.
    row, col, facing = s.place("Tutor")
    s.tutor = s.add(Obj("tutor", name="VelkoTutor", position=p.world(row, col, 0), rotation=[0, YAW[facing], 0]))
    s.tutor.add("AudioSource", clip=Asset(f"{VOICE}Velko/Welcome.wav"), playOnAwake=True)
    prefabs.billboard_sprite(s.tutor, f"{CHAR}Velko_Talk0.json")

    v = s.velko   # made early: everything that hears noises refers to it
    # Braking: without it the agent coasts past the end of its path, so the teacher never stands
    # still at a noise or wander target, and it only picks a new target once it stands where it
    # stood at the previous pulse.
    v.add("NavAgent", speed=0, acceleration=400, angularSpeed=720, stoppingDistance=0, autoBraking=True,
          baseOffset=CENTRE, radius=1.0, height=8)
    v.add("SphereCollider", isTrigger=True, radius=CATCH_REACH)
    v.add("Rigidbody", isKinematic=True, useGravity=False)
    v.add("AudioSource")
    music = v.child(Obj("chaseMusic", name="ChaseMusic").add("AudioSource", clip=Asset("Sounds/Music/Chase.ogg"), loop=True,
                                                                   playOnAwake=False))
    v.add("VelkoScript", speed=pace.VELKO_SPEED, player=Ref(s.player), slap=Asset(f"{SFX}Slap.wav"),
          music=Ref(music, "AudioSource"), waitTime=pace.VELKO_WAIT, **wander(s))
    v.add("BsodaEffectScript")
    prefabs.billboard_sprite(v.child(Obj("velkoSprite", position=[0, -CENTRE, 0], layer=CHARACTER_LAYER)),
                             f"{CHAR}Velko_Angry0.json")
    s.add(v)

    pr = character(s, "principal", "Principal of the Thing", s.place("Principal"), pace.PRINCIPAL_SPEED,
                   sprite=f"{CHAR}Principal_Walk0.json")
    pr.add("Animator", controller=Asset(animations.PRINCIPAL))
    quiet = pr.child(Obj("principalWhistle", name="Whistle").add("AudioSource", volume=0.6))
    pr.add("AudioQueueScript")
    pr.add("PrincipalScript", player=Ref(s.player), bully=Ref(s.bully), playerScript=Ref(s.player, "PlayerScript"),
           bullyScript=Ref(s.bully, "BullyScript"), velkoScript=Ref(s.velko, "VelkoScript"),
           officeDoor=Ref(s.room_doors["p"][0], "DoorScript"),
           principalDetentionPoint=Ref(s.point("PrincipalDetention")),
           playerDetentionPoint=Ref(s.point("PlayerDetention")),
           audTimes=clips("Principal", "Time15", "Time30", "Time45", "Time60", "Time99"),
           audScolds=clips("Principal", "Scold0", "Scold1", "Scold2"),
           audDetention=Asset(f"{VOICE}Principal/Detention.wav"),
           audNoDrinking=Asset(f"{VOICE}Principal/NoDrinking.wav"),
           audNoBullying=Asset(f"{VOICE}Principal/NoBullying.wav"),
           audNoFaculty=Asset(f"{VOICE}Principal/NoFaculty.wav"),
           audNoRunning=Asset(f"{VOICE}Principal/NoRunning.wav"),
           audNoEscaping=Asset(f"{VOICE}Principal/NoEscaping.wav"),
           aud_Whistle=Asset(f"{SFX}Whistle.wav"), aud_Delay=Asset(f"{VOICE}Principal/Delay.wav"),
           quietAudioDevice=Ref(quiet, "AudioSource"), **wander(s))
    pr.add("BsodaEffectScript")
    s.principal = pr

    pt = character(s, "playtime", "Playtime", s.place("Playtime"), pace.PLAYTIME_SPEED,
                   sprite=f"{CHAR}Playtime_Talk0.json")
    pt.add("Animator", controller=Asset(animations.PLAYTIME))
    pt.add("PlaytimeScript", animator=Ref(pt, "Animator"), player=Ref(s.player), ps=Ref(s.player, "PlayerScript"),
           aud_Random=clips("Playtime", "Random0", "Random1"), aud_Oops=Asset(f"{VOICE}Playtime/Oops.wav"),
           aud_LetsPlay=Asset(f"{VOICE}Playtime/LetsPlay.wav"), aud_Congrats=Asset(f"{VOICE}Playtime/Congrats.wav"),
           aud_ReadyGo=Asset(f"{VOICE}Playtime/ReadyGo.wav"), aud_Sad=Asset(f"{VOICE}Playtime/Sad.wav"),
           walkSpeed=pace.PLAYTIME_SPEED, runSpeed=pace.PLAYTIME_RUN, **wander(s))
    pt.add("BsodaEffectScript")
    s.playtime = pt

    sw = character(s, "gottaSweep", "Gotta Sweep", s.place("GottaSweep"), pace.SWEEPER_SPEED,
                   sprite=f"{CHAR}Sweeper_Talk0.json")
    sw.add("SweepScript", aud_Sweep=Asset(f"{SFX}Sweep.wav"), aud_Intro=Asset(f"{VOICE}Sweeper/Intro.wav"), **wander(s))
    s.sweeper = sw

    # The bully has no agent: it is put down in a hallway, where its body blocks the way.
    b = s.bully
    # Its body stands on the floor (y 0 to 8 about a centre 5 up) and ends below its eyes, 4 above
    # the centre, so its own look at the player starts outside it.
    b.add("CapsuleCollider", center=[0, -1, 0], radius=3.5, height=8)
    b.add("SphereCollider", isTrigger=True, radius=5)
    b.add("Rigidbody", isKinematic=True, useGravity=False)
    b.add("AudioSource")
    b.add("BullyScript", player=Ref(s.player), gc=Ref(s.gc, "GameControllerScript"),
          aud_Taunts=clips("Bully", "Taunt0", "Taunt1"), aud_Thanks=clips("Bully", "Thanks0", "Thanks1"),
          aud_Denied=Asset(f"{VOICE}Bully/Denied.wav"), **wander(s))
    prefabs.billboard_sprite(b.child(Obj("bullySprite", position=[0, -5, 0], layer=BULLY_LAYER)),
                             f"{CHAR}Bully_Talk0.json")
    s.add(b)

    cr = character(s, "crafters", "Crafters", s.place("Crafters"), pace.CRAFTERS_SPEED)
    figure = cr.child(Obj("craftersSprite", name="CraftersFigure", position=[0, -CENTRE, 0], layer=CHARACTER_LAYER))
    prefabs.billboard_sprite(figure, f"{CHAR}Crafters.json")
    cr.add("CraftersScript", player=Ref(s.player), cc=Ref(s.player, "CharacterController"),
           velkoTeleportPoint=Ref(s.point("CraftersVelkoPoint")),
           playerTeleportPoint=Ref(s.point("CraftersPlayerPoint")),
           velkoAgent=Ref(s.velko, "NavAgent"), sprite=Ref(figure), gc=Ref(s.gc, "GameControllerScript"),
           craftersRenderer=Ref(figure, "SpriteRenderer"), spriteImage=Ref(figure, "SpriteRenderer"),
           angrySprite=Asset(f"{CHAR}Crafters_Angry.json"), aud_Intro=Asset(f"{SFX}CraftersIntro.wav"),
           aud_Loop=Asset(f"{SFX}CraftersLoop.wav"))
    cr.add("BsodaEffectScript")
    s.crafters = cr
    row, col, facing = s.place("CraftersTrigger")
    s.add(Obj("craftersTrigger", name="CraftersTrigger", layer=2, position=p.world(row, col, 5))
          .add("BoxCollider", isTrigger=True, size=[9, 10, 9])
          .add("CraftersTriggerScript", goTarget=Ref(s.point("CraftersMeeting")),
               fleeTarget=Ref(s.point("CraftersFlee")), crafters=Ref(cr, "CraftersScript")))

    fp = character(s, "firstPrize", "1st Prize", s.place("FirstPrize"), pace.FIRST_PRIZE_NORMAL,
                   reach=FIRST_PRIZE_REACH)
    # The motor is heard near the robot only: a whine at half volume all over the school would tell
    # nothing of where it is.
    motor = fp.child(Obj("firstPrizeMotor", name="Motor")
                     .add("AudioSource", clip=Asset(f"{SFX}Motor.wav"), loop=True, playOnAwake=True, volume=0.5,
                          spatialBlend=1, minDistance=10))
    fp.add("FirstPrizeScript", turnSpeed=pace.FIRST_PRIZE_TURN, normSpeed=pace.FIRST_PRIZE_NORMAL,
           runSpeed=pace.FIRST_PRIZE_RUN, player=Ref(s.player),
           aud_Found=clips("FirstPrize", "Found0", "Found1"), aud_Lost=clips("FirstPrize", "Lost0", "Lost1"),
           aud_Hug=clips("FirstPrize", "Hug0", "Hug1"), aud_Random=clips("FirstPrize", "Random0", "Random1"),
           audioDevice=Ref(fp, "AudioSource"), motorAudio=Ref(motor, "AudioSource"), **wander(s))
    fp.add("BsodaEffectScript")
    view = fp.child(Obj("firstPrizeSprite", position=[0, -CENTRE, 0], layer=CHARACTER_LAYER))
    prefabs.billboard_sprite(view, f"{CHAR}FirstPrize_00.json")
    view.add("FirstPrizeSpriteScript", cam=Ref(s.camera), body=Ref(fp),
             sprites=[Asset(f"{CHAR}FirstPrize_{i:02d}.json") for i in range(16)])
    s.first_prize = fp

    # The test agent tries out the navigation: it is never let loose by the game, only switched on by
    # hand (the runner's `set TestAgent.active true`). A pale copy of the teacher, so it can be seen.
    # Like every walking character it opens the doors on its way (the tag and the volume): the
    # paths go through closed doors, and without them it would walk through the barrier.
    row, col, facing = s.place("Velko")
    at = s.add(Obj("agentTest", name="TestAgent", tag="NPC", active=False, layer=CHARACTER_LAYER,
                   position=p.world(row, col, CENTRE), rotation=[0, YAW[facing], 0]))
    at.add("NavAgent", speed=pace.VELKO_SPEED, acceleration=200, angularSpeed=720, stoppingDistance=0,
           autoBraking=True, baseOffset=CENTRE, radius=1.0, height=8)
    at.add("SphereCollider", isTrigger=True, radius=CATCH_REACH)
    at.add("Rigidbody", isKinematic=True, useGravity=False)
    at.add("AgentTest", player=Ref(s.player), **wander(s))
    prefabs.billboard_sprite(at.child(Obj("agentTestSprite", position=[0, -CENTRE, 0], layer=CHARACTER_LAYER)),
                             f"{CHAR}Velko_Talk0.json", color=[0.5, 1, 0.6, 0.5])
