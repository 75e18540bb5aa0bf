"""How the school's characters look and sound alive: mouths that move with their voices and the
sweeper's trail. Runs after the characters are built, on those the school has."""
from scene import Asset, Ref

CHAR = "Sprites/Characters/"
MOUTH_STEPS = 4


def _child(obj, id):
    return next((c for c in obj.children if c.id == id), None)


def _mouths(prefix):
    return [Asset(f"{CHAR}{prefix}{i}.json") for i in range(MOUTH_STEPS)]


def lip_sync(face, voice, prefix, angry_prefix=None):
    """Mouth sprites on `face` (its sprite renderer) driven by the loudness of `voice`'s source."""
    fields = dict(useSprites=True, audioDevice=Ref(voice, "AudioSource"), syncedSprites=_mouths(prefix))
    if angry_prefix:
        fields.update(altSprites=True, syncedAltSprites=_mouths(angry_prefix))
    face.add("LipSync", **fields)


def build(s):
    lip_sync(s.tutor, s.tutor, "Velko_Talk")
    # The hunting teacher speaks with his angry face.
    lip_sync(_child(s.velko, "velkoSprite"), s.velko, "Velko_Talk", angry_prefix="Velko_Angry")
    for character, prefix in ((s.principal, "Principal_Talk"), (s.playtime, "Playtime_Talk"),
                              (s.sweeper, "Sweeper_Talk")):
        lip_sync(character.sprite, character, prefix)
    lip_sync(_child(s.bully, "bullySprite"), s.bully, "Bully_Talk")
    # The sweeper is the fastest thing in the school: it leaves a trail.
    s.sweeper.sprite.add("SingleScriptGhostEffect", isGhosting=True)
